/*
 * Builds each step's list of touch events by comparing what touches now with what touched before.
 * BeginStep advances the step number; ProcessPair then runs for broadphase pairs and, through Note
 * or Keep, stamps touching entries with that number. Resolve removes the entries whose stamp is
 * older, turns them into exits and puts the waiting enters behind them. Contact points are copied
 * while pairs are processed, and events refer to them by index. The order must be BeginStep, the
 * world step, then Resolve.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <utility>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeOverlap.h"

namespace zv {
namespace {

// A manifold can hold points whose shapes are still apart, so having points is not enough; one
// within the tolerance settles it.
bool Touching(const btPersistentManifold& m) {
  for (int i = 0; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() <= ContactTracker::kTouchDistance) return true;
  return false;
}

Vector3 VelocityOf(const PhysicsBody& b) {
  const btRigidBody* body = b.body();
  return body ? ToVec(body->getLinearVelocity()) : Vector3(0, 0, 0);
}

}  // namespace

// The user index of a Bullet object is its slot in the body table, which is how a Bullet pair
// leads back to records.
bool ContactTracker::WantsPair(const btCollisionObject& a, const btCollisionObject& b) const {
  return bodies_.at(a.getUserIndex()).MayMeet(bodies_.at(b.getUserIndex()), layers_);
}

void ContactTracker::BeginStep() {
  // The new number makes cached bounds and touch stamps out of date at once, without visiting
  // them. The touch table itself is kept, because Resolve needs the previous step's entries to
  // find exits.
  ++step_;
  enters_.clear();
  events_.clear();
  contacts_.clear();
}

const PhysicsBody& ContactTracker::Bounds(PhysicsBody& b) {
  // A collider in many trigger pairs gets its bounds computed once per step. A fresh record has
  // aabbStep 0, and the first BeginStep makes step_ 1, so its empty bounds are not mistaken for
  // cached ones.
  if (b.aabbStep != step_) {
    b.shape->getAabb(b.object->getWorldTransform(), b.aabbMin, b.aabbMax);
    b.aabbStep = step_;
  }
  return b;
}

bool ContactTracker::TriggerTouch(PhysicsBody& a, PhysicsBody& b) {
  const PhysicsBody& ba = Bounds(a);
  const PhysicsBody& bb = Bounds(b);
  // Broadphase boxes are looser than these bounds, so a reported pair may still be apart; this
  // cheap test comes before the exact one.
  if (!BoundsOverlap(ba.aabbMin, ba.aabbMax, bb.aabbMin, bb.aabbMax)) return false;
  if ((a.isTrigger && a.alignedBox) || (b.isTrigger && b.alignedBox)) return true;
  return ShapesOverlap(a, b);
}

void ContactTracker::ProcessPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info) {
  const auto* oa = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* ob = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const int32_t slotA = oa->getUserIndex(), slotB = ob->getUserIndex();
  PhysicsBody& a = bodies_.at(slotA);
  PhysicsBody& b = bodies_.at(slotB);
  if (!a.MayMeet(b, layers_)) {
    BulletWorld::DropContacts(pair, dispatcher);
    return;
  }
  // Both asleep (statics sleep too, except in the step after they were made or
  // moved): nothing can have changed, so whatever touched still touches.
  if (!oa->isActive() && !ob->isActive()) {
    // Without a new stamp here, Resolve would report an exit for two bodies that merely fell
    // asleep while touching.
    Keep(slotA, slotB);
    return;
  }
  if (a.isTrigger || b.isTrigger) {
    // A miss needs no action: the old stamp stays behind and Resolve ends the touch.
    if (TriggerTouch(a, b)) Note(slotA, slotB, kTrigger, nullptr);
    return;
  }
  if (a.kind != BodyKind::Dynamic && b.kind != BodyKind::Dynamic) {
    BulletWorld::DropContacts(pair, dispatcher);
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  // The default callback creates the algorithm on demand, and it can still be null when the pair
  // was refused.
  if (!pair.m_algorithm) return;
  manifolds_.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds_);
  for (int i = 0; i < manifolds_.size(); ++i) {
    // The first touching manifold is enough, since a pair has one table entry and one event;
    // contact points come from that manifold alone.
    if (Touching(*manifolds_[i])) {
      Note(slotA, slotB, kCollision, manifolds_[i]);
      return;
    }
  }
}

uint64_t ContactTracker::KeyOf(int32_t& slot0, int32_t& slot1) const {
  uint32_t s0 = bodies_.at(slot0).serial, s1 = bodies_.at(slot1).serial;
  if (s0 > s1) {
    std::swap(s0, s1);
    std::swap(slot0, slot1);
  }
  // The older serial goes in the high half, so both orders of a pair give one key. Serials 7 and 3
  // are swapped, and the key is 3 * 2^32 + 7 = 12884901895.
  return (uint64_t{s0} << 32) | s1;
}

void ContactTracker::Keep(int32_t slot0, int32_t slot1) {
  // Looks up without inserting: a sleeping pair that did not touch before must not start touching
  // here.
  if (TouchTable::Entry* t = touching_.Find(KeyOf(slot0, slot1))) t->stamp = step_;
}

void ContactTracker::Note(int32_t slot0, int32_t slot1, Kind kind, const btPersistentManifold* manifold) {
  bool inserted;
  TouchTable::Entry& t = touching_.FindOrInsert(KeyOf(slot0, slot1), inserted);
  if (!inserted && t.kind == kind) {
    t.stamp = step_;
    return;
  }
  // This must run before the fields below are overwritten, because the exit is built from the
  // entry's old kind and slots.
  if (!inserted) AddExit(t);  // a trigger became solid or the other way round
  t.stamp = step_;
  t.kind = kind;
  t.slotA = slot0;
  t.slotB = slot1;
  AddEnter(t, manifold);
}

void ContactTracker::AddExit(const TouchTable::Entry& t) {
  // The serials are unpacked from the key, not read from the slots, because a slot may by now be
  // held by another collider.
  const uint32_t serialA = static_cast<uint32_t>(t.key >> 32), serialB = static_cast<uint32_t>(t.key);
  // A partner that left the world ends its contacts silently.
  if (!bodies_.IsCurrent(t.slotA, serialA) || !bodies_.IsCurrent(t.slotB, serialB)) return;
  const auto type = t.kind == kTrigger ? PhysicsEventType::TriggerExit : PhysicsEventType::CollisionExit;
  events_.push_back({type, t.slotA, t.slotB, serialA, serialB});
}

void ContactTracker::AddEnter(const TouchTable::Entry& t, const btPersistentManifold* manifold) {
  const PhysicsBody& a = bodies_.at(t.slotA);
  const PhysicsBody& b = bodies_.at(t.slotB);
  PhysicsEvent e{t.kind == kTrigger ? PhysicsEventType::TriggerEnter : PhysicsEventType::CollisionEnter, t.slotA,
                 t.slotB, a.serial, b.serial};
  if (manifold) {
    // Bullet's normal points from its body 1 towards its body 0; turn it towards A.
    const btPersistentManifold& m = *manifold;
    const float towardsA = m.getBody0() == a.object.get() ? 1.f : -1.f;
    // An index stays valid when contacts_ grows and reallocates later in the step; a pointer would
    // not.
    e.firstContact = static_cast<uint32_t>(contacts_.size());
    for (int i = 0; i < m.getNumContacts(); ++i) {
      const btManifoldPoint& p = m.getContactPoint(i);
      if (p.getDistance() > kTouchDistance) continue;
      contacts_.push_back({ToVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5)),
                           ToVec(p.m_normalWorldOnB) * towardsA, p.getDistance()});
    }
    e.contactCount = static_cast<uint32_t>(contacts_.size()) - e.firstContact;
    // Before the solver answers the contact: the speed of the impact.
    e.velocityOfBRelativeToA = VelocityOf(b) - VelocityOf(a);
  }
  enters_.push_back(e);
}

void ContactTracker::Resolve() {
  // Exits (already holding those of pairs that changed kind), then enters.
  touching_.RemoveIf([&](const TouchTable::Entry& t) {
    // At step 8, an entry stamped 8 was seen touching and stays; one stamped 7 was not, so it
    // exits and is removed.
    if (t.stamp == step_) return false;
    AddExit(t);
    return true;
  });
  events_.insert(events_.end(), enters_.begin(), enters_.end());
}

}  // namespace zv
