#include "engine/physics/internal/BulletWorld.h"

#include "engine/physics/internal/BulletAllocator.h"
#include "engine/physics/internal/RoundBoxAlgorithm.h"

namespace zv {
namespace {

// Two touching surfaces use the average of their values (the usual rule of
// game engines), where Bullet would multiply them.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar LargerRollingFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return btMax(a->getRollingFriction(), b->getRollingFriction());
}

// A body that stays below the sleeping speeds this long falls asleep (Bullet's
// own 2 s keeps dropped items awake and costly for too long).
constexpr btScalar kTimeToSleep = 0.4f;

// Contact solver passes per step (Bullet's 10 buys nothing visible for
// characters, floors and loose items).
constexpr int kSolverIterations = 6;
// Bounds of moving objects reach this far ahead (a fraction of their size) in
// the broadphase, so that a walking character is re-filed every few steps
// rather than at each one.
constexpr btScalar kBoundsPrediction = 0.5f;

// Marks objects that are leaving (user index 3) during a batch removal.
constexpr int kLeavingMark = 0x4c56;
bool Leaving(const btBroadphaseProxy* p) {
  return static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex3() == kLeavingMark;
}

}  // namespace

class BulletWorld::Dispatcher : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration* config, PairPolicy& policy) : btCollisionDispatcher(config), policy_(policy) {
    setNearCallback(&Near);
  }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && policy_.WantsPair(*a, *b);
  }

 private:
  static void Near(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    static_cast<Dispatcher&>(d).policy_.ProcessPair(pair, d, info);
  }
  PairPolicy& policy_;
};

class BulletWorld::Filter : public btOverlapFilterCallback {
 public:
  explicit Filter(PairPolicy& policy) : policy_(policy) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    return policy_.WantsPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                             *static_cast<const btCollisionObject*>(p1->m_clientObject));
  }

 private:
  PairPolicy& policy_;
};

// The hashed pair cache, with the per-object scans switched off while a batch
// removal has already taken the leaving objects' pairs out in one pass.
class BulletWorld::PairCache : public btHashedOverlappingPairCache {
 public:
  bool skipScans = false;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
    if (!skipScans) btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
  }
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
    if (!skipScans) btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
  }
};

// Bullet integrates sleeping bodies too (to where they already are), at a cost
// that grows with every item lying on the ground; this world skips them.
class BulletWorld::Dynamics : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
      body->applyDamping(timeStep);
      body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
  }

  // Bullet sweeps every body past its CCD threshold; here only those that
  // could pass through something (see kLookAheadShare), in the same order.
  void integrateTransforms(btScalar timeStep) override {
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      const btScalar tunnel = body->getCcdMotionThreshold() / kLookAheadShare;
      body->setHitFraction(1.f);
      if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
      body->predictIntegratedTransform(timeStep, predicted);
      if ((predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2() > tunnel * tunnel)
        integrateTransformsInternal(&m_nonStaticRigidBodies[i], 1, timeStep);
      else
        body->proceedToTransform(predicted);
    }
  }
};

BulletWorld::BulletWorld(PairPolicy& policy)
    : allocatorInstalled_((InstallBulletAllocator(), true)),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      roundBox_(std::make_unique<RoundBoxAlgorithm::CreateFunc>()),
      dispatcher_(std::make_unique<Dispatcher>(config_.get(), policy)),
      filter_(std::make_unique<Filter>(policy)),
      pairCache_(std::make_unique<PairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairCache_.get())),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<Dynamics>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
  RoundBoxAlgorithm::Register(*dispatcher_, *roundBox_);
  pairCache_->setOverlapFilterCallback(filter_.get());
  world_->setForceUpdateAllAabbs(false);
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  broadphase_->setVelocityPrediction(kBoundsPrediction);
  // Process-wide Bullet settings; every world sets them the same way.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gCalculateCombinedRollingFrictionCallback = &LargerRollingFriction;
  gDeactivationTime = kTimeToSleep;
}

BulletWorld::~BulletWorld() {
  // Whatever is still in the world belongs to the owner; only let go of it here.
  // (An empty world has no first element to take the address of.)
  const btCollisionObjectArray& all = world_->getCollisionObjectArray();
  std::vector<btCollisionObject*> objects;
  objects.reserve(static_cast<size_t>(all.size()));
  for (int i = 0; i < all.size(); ++i) objects.push_back(all[i]);
  Remove(objects);
}

btDiscreteDynamicsWorld& BulletWorld::world() { return *world_; }
const btDiscreteDynamicsWorld& BulletWorld::world() const { return *world_; }
void BulletWorld::Step(float dt) { world_->stepSimulation(dt, 0); }
void BulletWorld::UpdateBounds(btCollisionObject& object) { world_->updateSingleAabb(&object); }

void BulletWorld::Add(btCollisionObject& object, bool isStatic) {
  const int group = isStatic ? kStaticGroup : kMovingGroup;
  const int mask = isStatic ? (btBroadphaseProxy::AllFilter ^ kStaticGroup) : btBroadphaseProxy::AllFilter;
  if (btRigidBody* body = btRigidBody::upcast(&object))
    world_->addRigidBody(body, group, mask);
  else
    world_->addCollisionObject(&object, group, mask);
}

void BulletWorld::Remove(const std::vector<btCollisionObject*>& objects) {
  if (objects.empty()) return;
  if (objects.size() == 1) {
    world_->removeCollisionObject(objects.front());
    return;
  }
  struct DropLeaving : btOverlapCallback {
    bool processOverlap(btBroadphasePair& pair) override { return Leaving(pair.m_pProxy0) || Leaving(pair.m_pProxy1); }
  } drop;
  for (btCollisionObject* o : objects) o->setUserIndex3(kLeavingMark);
  pairCache_->processAllOverlappingPairs(&drop, dispatcher_.get());
  pairCache_->skipScans = true;
  for (btCollisionObject* o : objects) {
    world_->removeCollisionObject(o);
    o->setUserIndex3(0);
  }
  pairCache_->skipScans = false;
}

void BulletWorld::WakeAround(const btVector3& min, const btVector3& max) {
  struct Wake : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!o->isStaticOrKinematicObject() && o->getActivationState() == ISLAND_SLEEPING) o->activate(true);
      return true;
    }
  } wake;
  broadphase_->aabbTest(min, max, wake);
}

void BulletWorld::DropContacts(btBroadphasePair& pair, btDispatcher& dispatcher) {
  if (!pair.m_algorithm) return;
  pair.m_algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
  pair.m_algorithm = nullptr;
}

int BulletWorld::pairCount() const { return pairCache_->getNumOverlappingPairs(); }

}  // namespace zv
