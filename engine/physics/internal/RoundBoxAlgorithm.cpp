#include "engine/physics/internal/RoundBoxAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include <new>

namespace zv {
namespace {

bool IsRound(const btCollisionObjectWrapper* w) {
  const int type = w->getCollisionShape()->getShapeType();
  return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// Below this squared distance (m²) the core touches the box: GJK decides.
constexpr btScalar kCoreTouch = btScalar(1e-10);
// Golden-section steps along a capsule's core: its length times 0.618^24
// (about 1e-5) is far below anything visible.
constexpr int kSearchSteps = 24;
// Ends of the core this close to the nearest point (as a fraction of its
// length) add no contact of their own.
constexpr btScalar kDistinctEnd = btScalar(1e-3);

// Squared distance from `p` to the box of half extents `he`, and the nearest box point.
btScalar BoxDistance2(const btVector3& p, const btVector3& he, btVector3& nearest) {
  nearest = p;
  nearest.setMax(-he);
  nearest.setMin(he);
  return (p - nearest).length2();
}

}  // namespace

RoundBoxAlgorithm::RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                     const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(ci, body0, body1), manifold_(ci.m_manifold) {
  const btCollisionObjectWrapper* round = IsRound(body0) ? body0 : body1;
  const btCollisionObjectWrapper* box = round == body0 ? body1 : body0;
  if (!manifold_ && m_dispatcher->needsCollision(round->getCollisionObject(), box->getCollisionObject())) {
    manifold_ = m_dispatcher->getNewManifold(round->getCollisionObject(), box->getCollisionObject());
    ownManifold_ = true;
  }
}

RoundBoxAlgorithm::~RoundBoxAlgorithm() {
  if (deep_) {
    deep_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(deep_);
  }
  if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void RoundBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         const btDispatcherInfo& info, btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* round = IsRound(body0) ? body0 : body1;
  const btCollisionObjectWrapper* box = round == body0 ? body1 : body0;
  result->setPersistentManifold(manifold_);

  // The core in the box's frame: a point for a sphere, a segment for a capsule.
  const btTransform& boxPlace = box->getWorldTransform();
  const btTransform& roundPlace = round->getWorldTransform();
  const btVector3 he = static_cast<const btBoxShape*>(box->getCollisionShape())->getHalfExtentsWithMargin();
  btVector3 p0, p1;
  btScalar radius;
  if (round->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    radius = static_cast<const btSphereShape*>(round->getCollisionShape())->getRadius();
    p0 = p1 = boxPlace.invXform(roundPlace.getOrigin());
  } else {
    const auto* capsule = static_cast<const btCapsuleShape*>(round->getCollisionShape());
    radius = capsule->getRadius();
    const btVector3 half = roundPlace.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    p0 = boxPlace.invXform(roundPlace.getOrigin() - half);
    p1 = boxPlace.invXform(roundPlace.getOrigin() + half);
  }

  // Nearest point of the core: the distance to a box is convex along a line.
  btVector3 nearest;
  btScalar lo = 0, hi = 1, t = 0;
  if (p0 != p1) {
    const btScalar g = btScalar(0.6180339887);
    btScalar a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    btScalar fa = BoxDistance2(p0.lerp(p1, a), he, nearest), fb = BoxDistance2(p0.lerp(p1, b), he, nearest);
    for (int i = 0; i < kSearchSteps; ++i) {
      if (fa <= fb) {
        hi = b;
        b = a;
        fb = fa;
        a = hi - g * (hi - lo);
        fa = BoxDistance2(p0.lerp(p1, a), he, nearest);
      } else {
        lo = a;
        a = b;
        fa = fb;
        b = lo + g * (hi - lo);
        fb = BoxDistance2(p0.lerp(p1, b), he, nearest);
      }
    }
    t = (lo + hi) * btScalar(0.5);
  }
  const btVector3 core = p0.lerp(p1, t);
  if (BoxDistance2(core, he, nearest) < kCoreTouch) {
    ProcessDeep(round, box, info, result);
    return;
  }

  // A contact from a core point, with the normal on the box towards the shape.
  const btScalar reach = radius + manifold_->getContactBreakingThreshold();
  auto addContact = [&](const btVector3& point) {
    btVector3 onBox;
    const btScalar d2 = BoxDistance2(point, he, onBox);
    if (d2 >= reach * reach || d2 < kCoreTouch) return;
    const btScalar d = btSqrt(d2);
    result->addContactPoint(boxPlace.getBasis() * ((point - onBox) / d), boxPlace(onBox), d - radius);
  };
  addContact(core);
  // A capsule lying along a face touches along its length: its ends hold it steady.
  if (p0 != p1) {
    if (t > kDistinctEnd) addContact(p0);
    if (t < 1 - kDistinctEnd) addContact(p1);
  }
  if (ownManifold_) result->refreshContactPoints();
}

void RoundBoxAlgorithm::ProcessDeep(const btCollisionObjectWrapper* round, const btCollisionObjectWrapper* box,
                                    const btDispatcherInfo& info, btManifoldResult* result) {
  if (!deep_) {
    static btGjkEpaPenetrationDepthSolver penetration;  // stateless
    btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 1);
    ci.m_manifold = manifold_;
    void* mem = m_dispatcher->allocateCollisionAlgorithm(sizeof(btConvexConvexAlgorithm));
    deep_ = new (mem) btConvexConvexAlgorithm(manifold_, ci, round, box, &penetration, 0, 3);
  }
  // In the manifold's order (shape, box), so that its normals keep meaning "on the box".
  deep_->processCollision(round, box, info, result);
  if (ownManifold_) result->refreshContactPoints();
}

btCollisionAlgorithm* RoundBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                              const btCollisionObjectWrapper* body0,
                                                                              const btCollisionObjectWrapper* body1) {
  static_assert(sizeof(RoundBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm),
                "Bullet's algorithm pool is sized for its own algorithms");
  void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxAlgorithm));
  return new (mem) RoundBoxAlgorithm(ci, body0, body1);
}

void RoundBoxAlgorithm::Register(btCollisionDispatcher& dispatcher, CreateFunc& create) {
  for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &create);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &create);
  }
}

}  // namespace zv
