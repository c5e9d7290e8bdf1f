#pragma once
// Keeps the Bullet world in step with the scene (private to engine/physics):
// makes the Bullet objects of joined colliders where they stand, takes left
// ones out in one batch, moves what the game moved and writes the placements
// of moving bodies back to their transforms.
//
// Joins and rebuilds wait for the next flush (the start of a fixed step or a
// query), so an object whose colliders and body wake up one after the other
// is made once, with its final role. A collider that leaves stops counting at
// once; its Bullet object is taken out at the flush.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/internal/BodyTable.h"
#include "engine/physics/internal/BulletWorld.h"

namespace zv {

class PhysicsWorld;
class RigidBody;

class WorldSync {
 public:
  WorldSync(BodyTable& bodies, BulletWorld& bullet, PhysicsWorld& owner)
      : bodies_(bodies), bullet_(bullet), owner_(owner) {}

  // The collider in `slot` wants (new) Bullet objects at the next flush.
  void MarkBuild(int32_t slot);
  // The collider in `slot` has left (already unheld): free its objects at the next flush.
  void MarkLeft(int32_t slot);
  // Unlinks the record of a body whose RigidBody goes away now.
  void DetachNow(int32_t slot) {
    if (bodies_.at(slot).rigidBody) DetachBody(bodies_.at(slot));
  }
  // Forces of `rb` wait for the next flush.
  void QueueImpulse(RigidBody& rb) { impulses_.emplace_back(&rb); }
  // Every held collider is made again (the layer matrix allowed new pairs).
  void RebuildAll();

  // Brings Bullet up to date: moves, removals, builds, then queued forces.
  void Flush(const Vector3& gravity);
  // After a step: awake dynamic bodies write their placement to their
  // transforms; statics made or moved before the step fall asleep.
  void AfterStep();
  // Gives every body the world's gravity (or none).
  void ApplyGravity(const Vector3& gravity);

 private:
  void SyncMoved();
  void Move(PhysicsBody& b);
  void RemoveQueued();
  // Unlinks a body record from its RigidBody, keeping its velocity there.
  void DetachBody(PhysicsBody& b);
  void Build(int32_t slot, const Vector3& gravity);
  void ApplyImpulses();
  void WriteBack();
  // Keeps a static awake for the next step only.
  void Settle(int32_t slot);

  BodyTable& bodies_;
  BulletWorld& bullet_;
  PhysicsWorld& owner_;
  std::vector<int32_t> toBuild_;
  std::vector<int32_t> toRemove_;                        // slots whose Bullet objects must go (left or rebuilt)
  std::vector<btCollisionObject*> removing_;             // scratch
  std::vector<std::pair<btVector3, btVector3>> around_;  // scratch: bounds of what leaves
  std::vector<Ref<RigidBody>> impulses_;
  std::vector<std::pair<int32_t, btCollisionObject*>> settling_;  // statics awake for one step
  uint64_t seenLayerChanges_ = 0;                                 // GameObject::layerChanges() at the last sync
};

// Settings shared by every body from its RigidBody (damping, sleeping, spin, gravity).
void ApplyBodySettings(btRigidBody& body, const RigidBody& rb, const PhysicsBody& b, const Vector3& gravity);

}  // namespace zv
