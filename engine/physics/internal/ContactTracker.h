#pragma once
// Finds which colliders touch at each step and turns the differences from the
// step before into enter and exit events (private to engine/physics).
//
// Pairs come from the broadphase. A trigger pair never runs Bullet's
// narrowphase: an axis-aligned box trigger is settled by the two bounding
// boxes, other trigger shapes by an exact test of their own. A pair of solid
// colliders is handed to the narrowphase only when one of them is a dynamic
// body (nothing else can report or answer a contact).
//
// Touching pairs are remembered by the serials of the two stays, so a collider
// that left the world simply drops out of the list: its contacts end without
// exit events, and coming back gives fresh enters.
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/internal/BodyTable.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/TouchTable.h"

namespace zv {

enum class PhysicsEventType : uint8_t { TriggerExit, CollisionExit, TriggerEnter, CollisionEnter };

struct PhysicsEvent {
  PhysicsEventType type;
  int32_t slotA, slotB;  // A holds the older stay
  uint32_t serialA, serialB;
  uint32_t firstContact = 0, contactCount = 0;  // CollisionEnter: in contacts(), normals towards A
  Vector3 velocityOfBRelativeToA{0, 0, 0};
};

class ContactTracker : public PairPolicy {
 public:
  // A contact point counts as touching up to this gap, in metres (Bullet keeps
  // points a little beyond contact to stay stable).
  static constexpr float kTouchDistance = 0.01f;

  ContactTracker(BodyTable& bodies, const LayerMatrix& layers) : bodies_(bodies), layers_(layers) {}

  bool WantsPair(const btCollisionObject& a, const btCollisionObject& b) const override;
  void ProcessPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) override;

  // Call before each step.
  void BeginStep();
  // Call right after the step, before any game code runs: lists the exits, then
  // the enters (whose contact points were copied out as they were found).
  void Resolve();

  const std::vector<PhysicsEvent>& events() const { return events_; }
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  // Pairs touching after the last step.
  size_t touchingCount() const { return touching_.size(); }

 private:
  enum Kind : uint8_t { kTrigger, kCollision };

  bool TriggerTouch(PhysicsBody& a, PhysicsBody& b);
  const PhysicsBody& Bounds(PhysicsBody& b);
  // The pair's key; orders the slots so that slot0 holds the older stay.
  uint64_t KeyOf(int32_t& slot0, int32_t& slot1) const;
  void Note(int32_t slot0, int32_t slot1, Kind kind, const btPersistentManifold* manifold);
  // A pair that cannot have changed keeps touching if it touched.
  void Keep(int32_t slot0, int32_t slot1);
  void AddExit(const TouchTable::Entry& t);
  void AddEnter(const TouchTable::Entry& t, const btPersistentManifold* manifold);

  BodyTable& bodies_;
  const LayerMatrix& layers_;
  uint32_t step_ = 0;
  TouchTable touching_;
  std::vector<PhysicsEvent> events_, enters_;
  std::vector<ContactPoint> contacts_;
  btManifoldArray manifolds_;  // scratch, kept to avoid allocating per pair
};

}  // namespace zv
