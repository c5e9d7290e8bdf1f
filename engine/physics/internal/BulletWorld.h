#pragma once
// The Bullet side of the physics world (private to engine/physics): the
// broadphase, dispatcher, solver and dynamics world, set up the way the game
// needs them, with a say for the owner on every pair.
//
// Set-up that matters for cost:
// - bounding boxes are recomputed only for awake bodies (statics are put to
//   sleep and updated by hand when they move);
// - every broadphase pair goes through PairPolicy::ProcessPair, which decides
//   whether Bullet's narrowphase runs at all (trigger pairs never need it);
// - many objects leave in one pass over the pair list (Bullet alone would scan
//   the whole list twice per object).
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/RoundBoxAlgorithm.h"

namespace zv {

class PairPolicy {
 public:
  // May the two objects form a pair (layers)? Asked by the broadphase, the
  // narrowphase and the sweeps of fast bodies.
  virtual bool WantsPair(const btCollisionObject& a, const btCollisionObject& b) const = 0;
  // Handles one broadphase pair during a step; may run the default narrowphase.
  virtual void ProcessPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) = 0;

 protected:
  ~PairPolicy() = default;
};

class BulletWorld {
 public:
  // Collision groups: statics never pair with statics; everything else pairs.
  static constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
  static constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
  // A body whose motion in a step exceeds this share of its smallest
  // half-size gets contacts in advance (its CCD threshold); one that moves
  // more than the whole half-size also has its motion clamped by a sweep. A
  // slower body overlaps whatever it meets, however thin, at some step, and by
  // less than its half-size, so it is pushed back out the side it came from:
  // it cannot pass through, and the sweep is saved.
  static constexpr float kLookAheadShare = 0.5f;

  explicit BulletWorld(PairPolicy& policy);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world();
  const btDiscreteDynamicsWorld& world() const;

  // Adds an object at the placement it already has (its bounds are made there).
  void Add(btCollisionObject& object, bool isStatic);
  // Removes objects with one pass over the pair list.
  void Remove(const std::vector<btCollisionObject*>& objects);
  // Wakes the sleeping bodies whose bounds touch the box (something they rest on went away).
  void WakeAround(const btVector3& min, const btVector3& max);
  // Refreshes the bounds of an object that is not updated by the step (statics, sleepers).
  void UpdateBounds(btCollisionObject& object);

  // One step of `dt` seconds.
  void Step(float dt);

  // Frees the pair's contact state when its narrowphase is skipped, so that old
  // contacts neither linger nor push.
  static void DropContacts(btBroadphasePair& pair, btDispatcher& dispatcher);

  int pairCount() const;

 private:
  class Dispatcher;
  class Filter;
  class PairCache;
  class Dynamics;

  bool allocatorInstalled_;  // first member: Bullet's allocations go to the pools from the start
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<RoundBoxAlgorithm::CreateFunc> roundBox_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<PairCache> pairCache_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<Dynamics> world_;
};

}  // namespace zv
