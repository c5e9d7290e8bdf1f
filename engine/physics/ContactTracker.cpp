/*
 * Turns the pairs Bullet visits during a step into enter and exit events. BeginStep must run
 * before Bullet's step, ProcessPair then notes each touching pair in current_, and Resolve
 * afterwards compares that list with the previous step's. Enter events refer to ranges in the
 * shared contacts_ list, so events and contacts hold good only until the next Resolve.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeOverlap.h"

namespace zv {
namespace {

// A manifold can hold points whose surfaces are still apart, so having points is not enough; one
// must be within kTouchDistance.
bool Touching(const btPersistentManifold& m) {
  for (int i = 0; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() <= ContactTracker::kTouchDistance) return true;
  return false;
}

// A collider without a Bullet rigid body counts as standing still.
Vector3 VelocityOf(const PhysicsBody& b) {
  const btRigidBody* body = b.body();
  return body ? ToVec(body->getLinearVelocity()) : Vector3(0, 0, 0);
}

}  // namespace

bool ContactTracker::WantsPair(const btCollisionObject& a, const btCollisionObject& b) const {
  return layers_.Collide(a.getUserIndex2(), b.getUserIndex2());
}

void ContactTracker::BeginStep() {
  ++step_;
  current_.clear();
}

// A body can appear in many pairs, so its box is computed once per step; the new step_ from
// BeginStep makes the cached one stale.
const PhysicsBody& ContactTracker::Bounds(PhysicsBody& b) {
  if (b.aabbStep != step_) {
    b.shape->getAabb(b.object->getWorldTransform(), b.aabbMin, b.aabbMax);
    b.aabbStep = step_;
  }
  return b;
}

bool ContactTracker::TriggerTouch(PhysicsBody& a, PhysicsBody& b) {
  const PhysicsBody& ba = Bounds(a);
  const PhysicsBody& bb = Bounds(b);
  if (!BoundsOverlap(ba.aabbMin, ba.aabbMax, bb.aabbMin, bb.aabbMax)) return false;
  // For these triggers overlapping bounds already count as a touch; only the others pay for the
  // exact shape test.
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
  // Checked again here because a pair may outlive a layer change or a collider's departure.
  if (!a.collider || !b.collider || !layers_.Collide(a.layer, b.layer)) {
    BulletWorld::DropContacts(pair, dispatcher);
    return;
  }
  // Returning before the narrowphase means a trigger pair gets no contact points and so blocks
  // nothing.
  if (a.isTrigger || b.isTrigger) {
    if (TriggerTouch(a, b)) Note(slotA, slotB, Kind::Trigger, nullptr);
    return;
  }
  if (a.kind != BodyKind::Dynamic && b.kind != BodyKind::Dynamic) {
    BulletWorld::DropContacts(pair, dispatcher);
    return;
  }
  // Sleeping pairs skip the narrowphase inside but keep their contacts, so
  // they still read as touching below.
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  if (!pair.m_algorithm) return;
  manifolds_.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds_);
  for (int i = 0; i < manifolds_.size(); ++i) {
    if (Touching(*manifolds_[i])) {
      // One touching manifold is enough: the pair is noted once, and only this manifold's points
      // reach the enter event.
      Note(slotA, slotB, Kind::Collision, manifolds_[i]);
      return;
    }
  }
}

// Puts the lower serial first, so a pair has the same key whichever way round Bullet gives it.
// Serials 7 and 3 become (3 << 32) | 7, and the slots swap along with them.
void ContactTracker::Note(int32_t slot0, int32_t slot1, Kind kind, const btPersistentManifold* manifold) {
  uint32_t s0 = bodies_.at(slot0).serial, s1 = bodies_.at(slot1).serial;
  if (s0 > s1) {
    std::swap(s0, s1);
    std::swap(slot0, slot1);
  }
  current_.push_back({(uint64_t{s0} << 32) | s1, kind, slot0, slot1, manifold});
}

void ContactTracker::AddExit(const Touch& t) {
  const uint32_t serialA = static_cast<uint32_t>(t.key >> 32), serialB = static_cast<uint32_t>(t.key);
  // A partner that left the world ends its contacts silently.
  if (!bodies_.IsCurrent(t.slotA, serialA) || !bodies_.IsCurrent(t.slotB, serialB)) return;
  const auto type = t.kind == Kind::Trigger ? PhysicsEventType::TriggerExit : PhysicsEventType::CollisionExit;
  events_.push_back({type, t.slotA, t.slotB, serialA, serialB});
}

void ContactTracker::AddEnter(const Touch& t) {
  const PhysicsBody& a = bodies_.at(t.slotA);
  const PhysicsBody& b = bodies_.at(t.slotB);
  PhysicsEvent e{t.kind == Kind::Trigger ? PhysicsEventType::TriggerEnter : PhysicsEventType::CollisionEnter, t.slotA,
                 t.slotB, a.serial, b.serial};
  if (t.kind == Kind::Collision) {
    // Bullet's normal points from its body 1 towards its body 0; turn it towards A.
    const btPersistentManifold& m = *t.manifold;
    const float towardsA = m.getBody0() == a.object.get() ? 1.f : -1.f;
    // The event stores a range, not the points: with 4 contacts already listed and 2 added,
    // firstContact is 4 and contactCount is 2.
    e.firstContact = static_cast<uint32_t>(contacts_.size());
    for (int i = 0; i < m.getNumContacts(); ++i) {
      const btManifoldPoint& p = m.getContactPoint(i);
      if (p.getDistance() > kTouchDistance) continue;
      contacts_.push_back({ToVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5)),
                           ToVec(p.m_normalWorldOnB) * towardsA, p.getDistance()});
    }
    e.contactCount = static_cast<uint32_t>(contacts_.size()) - e.firstContact;
    e.velocityOfBRelativeToA = VelocityOf(b) - VelocityOf(a);
  }
  enters_.push_back(e);
}

// Walks both sorted lists together. If pairs 1 and 2 touched before and 2 and 3 touch now, 1
// exits, 3 enters and 2 reports nothing.
void ContactTracker::Resolve() {
  events_.clear();
  enters_.clear();
  contacts_.clear();
  std::sort(current_.begin(), current_.end());
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
      AddExit(previous_[i++]);
    } else if (i == previous_.size() || current_[j] < previous_[i]) {
      AddEnter(current_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  // Enters go last, so exits are delivered before any new contact.
  events_.insert(events_.end(), enters_.begin(), enters_.end());
  // This step's touches become the baseline for the next; the old list stays in current_ until
  // BeginStep clears it.
  previous_.swap(current_);
  for (Touch& t : previous_) t.manifold = nullptr;  // only this step's manifolds are safe to read
}

}  // namespace zv
