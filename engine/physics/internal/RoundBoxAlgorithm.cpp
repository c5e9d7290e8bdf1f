#include "engine/physics/internal/RoundBoxAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include <new>
#include <utility>

namespace zv {
namespace {

bool IsRound(const btCollisionObjectWrapper* w) {
  const int type = w->getCollisionShape()->getShapeType();
  return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// Below this squared distance (m²) the core touches the box: GJK decides.
constexpr btScalar kCoreTouch = btScalar(1e-10);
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

// The point of segment p0..p1 nearest to the box, as a fraction of the way.
// Between the places where the segment crosses the box's six face planes the
// squared distance is a quadratic in t, so each piece has a closed-form minimum.
btScalar NearestOnSegment(const btVector3& p0, const btVector3& p1, const btVector3& he) {
  const btVector3 d = p1 - p0;
  btScalar cuts[8] = {0, 1};
  int n = 2;
  for (int i = 0; i < 3; ++i) {
    if (btFabs(d[i]) < SIMD_EPSILON) continue;
    for (const btScalar plane : {-he[i], he[i]}) {
      const btScalar c = (plane - p0[i]) / d[i];
      if (c > 0 && c < 1) cuts[n++] = c;
    }
  }
  for (int k = 1; k < n; ++k)  // at most eight: insertion sort
    for (int j = k; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  btScalar bestT = 0, best = BT_LARGE_FLOAT;
  btVector3 unused;
  for (int k = 0; k + 1 < n; ++k) {
    const btScalar t0 = cuts[k], t1 = cuts[k + 1];
    // On this piece each axis is below, inside or above the box throughout.
    const btVector3 mid = p0 + d * ((t0 + t1) * btScalar(0.5));
    btScalar a = 0, b = 0;
    for (int i = 0; i < 3; ++i) {
      if (mid[i] > he[i] || mid[i] < -he[i]) {
        const btScalar face = mid[i] > he[i] ? he[i] : -he[i];
        a += d[i] * d[i];
        b += d[i] * (p0[i] - face);
      }
    }
    const btScalar t = a > 0 ? btMax(t0, btMin(t1, -b / a)) : t0;
    const btScalar f = BoxDistance2(p0 + d * t, he, unused);
    if (f < best) {
      best = f;
      bestT = t;
    }
  }
  return bestT;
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

  const btScalar t = p0 == p1 ? btScalar(0) : NearestOnSegment(p0, p1, he);
  btVector3 nearest;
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
