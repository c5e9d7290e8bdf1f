#include "engine/physics/PhysicsWorld.h"

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zv {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // The runtime destroys every object before its systems, so no collider should
  // be left; any that is (an object outside the scenes) forgets this world.
  for (int32_t slot : impl_->bodies.held()) {
    PhysicsBody& b = impl_->bodies.at(slot);
    b.collider->world_ = nullptr;
    b.collider->slot_ = -1;
    if (b.rigidBody) b.rigidBody->slot_ = -1;
  }
}

PhysicsWorld& PhysicsWorld::Current() {
  Runtime* rt = Runtime::Current();
  assert(rt && "physics needs a Runtime: make one before adding colliders");
  PhysicsWorld* world = rt->GetSystem<PhysicsWorld>();
  return world ? *world : rt->AddSystem<PhysicsWorld>();
}

// --- colliders and bodies -----------------------------------------------------------

namespace {
// Other colliders of the object that carries `c`'s body: which of them carries
// it may change when `c` comes or goes.
template <class F>
void ForEachSibling(const Collider& c, F&& visit) {
  const RigidBody* rb = c.attachedRigidbody();
  if (!rb || rb->gameObject() != c.gameObject()) return;
  for (const auto& comp : c.gameObject()->components())
    if (auto* other = dynamic_cast<Collider*>(comp.get()); other && other != &c && other->inWorld()) visit(*other);
}
}  // namespace

void PhysicsWorld::Join(Collider& c) {
  if (c.slot_ >= 0) return;
  c.world_ = this;
  c.slot_ = impl_->bodies.Hold(c);
  impl_->sync.MarkBuild(c.slot_);
  ForEachSibling(c, [&](Collider& other) { impl_->sync.MarkBuild(other.slot_); });
}

void PhysicsWorld::Leave(Collider& c) {
  const int32_t slot = c.slot_;
  if (slot < 0) return;
  c.slot_ = -1;
  impl_->sync.DetachNow(slot);
  impl_->bodies.Unhold(slot);
  impl_->sync.MarkLeft(slot);
  ForEachSibling(c, [&](Collider& other) { impl_->sync.MarkBuild(other.slot_); });
}

void PhysicsWorld::Rebuild(Collider& c) {
  if (c.slot_ >= 0) impl_->sync.MarkBuild(c.slot_);
}

void PhysicsWorld::BodyChanged(RigidBody& rb, bool remake) {
  if (rb.slot_ < 0) return;  // not made yet: it will read the new settings
  if (remake) {
    impl_->sync.MarkBuild(rb.slot_);
    return;
  }
  PhysicsBody& b = impl_->bodies.at(rb.slot_);
  if (btRigidBody* body = b.body()) {
    ApplyBodySettings(*body, rb, b, gravity_);
    body->activate(true);
  }
}

void PhysicsWorld::RebuildCollidersOf(RigidBody& rb) {
  // The record lets go of the RigidBody at once: it may be on its way out.
  if (rb.slot_ >= 0) impl_->sync.DetachNow(rb.slot_);
  // Visited in place: a mine's body is torn down here each time one is destroyed.
  rb.gameObject()->ForEachComponentInChildren<Collider>(true, [this](Collider& c) {
    if (c.world_ == this && c.slot_ >= 0) impl_->sync.MarkBuild(c.slot_);
  });
}

void PhysicsWorld::QueueImpulse(RigidBody& rb) { impl_->sync.QueueImpulse(rb); }

// --- the step --------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() { impl_->sync.Flush(gravity_); }

void PhysicsWorld::FixedStep(float dt) {
  Impl& m = *impl_;
  m.sync.Flush(gravity_);
  m.tracker.BeginStep();
  m.bullet.Step(dt);
  m.tracker.Resolve();
  m.sync.AfterStep();
  Deliver();
}

namespace {
// Calls `call` on each enabled component of `go` while `stillValid()` holds
// (handlers may deactivate or destroy either side).
template <class Call, class Valid>
bool SendToObject(GameObject* go, Call&& call, Valid&& stillValid) {
  const ObjectHandle handle = go->handle();
  for (size_t i = 0;; ++i) {
    if (!Object::IsAlive(handle) || !stillValid() || i >= go->components().size()) return Object::IsAlive(handle);
    Component& comp = *go->components()[i];
    if (comp.isActiveAndEnabled()) call(comp);
  }
}
}  // namespace

void PhysicsWorld::Deliver() {
  Impl& m = *impl_;
  m.deliveredEvents = 0;
  const std::vector<PhysicsEvent>& events = m.tracker.events();
  for (size_t i = 0; i < events.size(); ++i) {
    const PhysicsEvent e = events[i];
    auto live = [&] { return m.bodies.IsCurrent(e.slotA, e.serialA) && m.bodies.IsCurrent(e.slotB, e.serialB); };
    if (!live()) continue;
    ++m.deliveredEvents;
    const bool enter = e.type == PhysicsEventType::TriggerEnter || e.type == PhysicsEventType::CollisionEnter;
    const bool trigger = e.type == PhysicsEventType::TriggerEnter || e.type == PhysicsEventType::TriggerExit;
    // The trigger's object hears first (the site learns of its visitor, then
    // the visitor of the site); otherwise the collider that joined first.
    const bool bFirst = trigger && m.bodies.at(e.slotB).isTrigger && !m.bodies.at(e.slotA).isTrigger;
    for (int turn = 0; turn < 2 && live(); ++turn) {
      const bool toA = (turn == 0) != bFirst;
      Collider& receiver = *m.bodies.at(toA ? e.slotA : e.slotB).collider;
      Collider& other = *m.bodies.at(toA ? e.slotB : e.slotA).collider;
      if (!trigger) FillCollision(e, toA, other);
      auto call = [&](Component& comp) {
        if (trigger)
          enter ? comp.OnTriggerEnter(other) : comp.OnTriggerExit(other);
        else
          enter ? comp.OnCollisionEnter(m.collision) : comp.OnCollisionExit(m.collision);
      };
      // The body's object hears about its colliders' contacts too.
      RigidBody* rb = receiver.attachedRigidbody();
      Ref<GameObject> bodyObject(rb && rb->gameObject() != receiver.gameObject() ? rb->gameObject() : nullptr);
      if (SendToObject(receiver.gameObject(), call, live) && bodyObject) SendToObject(bodyObject.get(), call, live);
    }
  }
}

void PhysicsWorld::FillCollision(const PhysicsEvent& e, bool toA, Collider& other) {
  Collision& c = impl_->collision;
  c.collider = &other;
  c.gameObject = other.gameObject();
  c.rigidbody = other.attachedRigidbody();
  c.relativeVelocity = toA ? e.velocityOfBRelativeToA : -e.velocityOfBRelativeToA;
  c.contacts.clear();
  const std::vector<ContactPoint>& points = impl_->tracker.contacts();
  for (uint32_t i = 0; i < e.contactCount; ++i) {
    ContactPoint p = points[e.firstContact + i];
    if (!toA) p.normal = -p.normal;
    c.contacts.push_back(p);
  }
}

// --- queries and settings -----------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit) {
  SyncTransforms();
  return impl_->queries.Raycast(ray, maxDistance, mask, triggers, hit);
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                              std::vector<RaycastHit>& out) {
  SyncTransforms();
  impl_->queries.RaycastAll(ray, maxDistance, mask, triggers, out);
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                                 std::vector<Collider*>& out) {
  SyncTransforms();
  impl_->queries.OverlapSphere(center, radius, mask, triggers, out);
}

namespace {
bool ValidLayer(int layer) {
  if (layer >= 0 && layer < LayerMatrix::kLayers) return true;
  Debug::LogError("Physics: layer ", layer, " is outside 0..31");
  return false;
}
}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  // Pairs that were never formed must be looked for again.
  if (impl_->layers.Set(layerA, layerB, ignore)) impl_->sync.RebuildAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return !impl_->layers.Collide(layerA, layerB);
}

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  impl_->sync.ApplyGravity(g);
}

int PhysicsWorld::eventsLastStep() const { return impl_->deliveredEvents; }

PhysicsWorld::Stats PhysicsWorld::stats() const {
  Stats s;
  const Impl& m = *impl_;
  s.colliders = static_cast<int>(m.bodies.held().size());
  s.inSimulation = m.bullet.world().getNumCollisionObjects();
  s.dynamicBodies = static_cast<int>(m.bodies.dynamicBodies().size());
  for (int32_t slot : m.bodies.dynamicBodies())
    if (m.bodies.at(slot).object->isActive()) ++s.awakeBodies;
  s.pairs = m.bullet.pairCount();
  s.touching = static_cast<int>(m.tracker.touchingCount());
  s.events = m.deliveredEvents;
  return s;
}

}  // namespace zv
