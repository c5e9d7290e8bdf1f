#include "engine/physics/internal/WorldSync.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/LayerMatrix.h"

namespace zv {
namespace {

// A dynamic body slower than these for a short while falls asleep (m/s, rad/s).
// Bullet's own values (0.8, 1.0) put slow rolling items to sleep in mid-roll.
constexpr float kSleepLinearSpeed = 0.15f;
constexpr float kSleepAngularSpeed = 0.3f;
// Round shapes lose their roll on a floor instead of rolling for ever (metres of
// lever arm per unit of pressing force).
constexpr float kRollingFriction = 0.01f;

float SmallestHalfSize(const PhysicsBody& b) {
  if (b.type == ColliderShape::Box) return std::min({b.halfExtents.x, b.halfExtents.y, b.halfExtents.z});
  return b.radius;
}

// Bounds of an object in the broadphase (what a body resting on it was paired with).
void ProxyBounds(const btCollisionObject& o, btVector3& min, btVector3& max) {
  const btBroadphaseProxy* p = o.getBroadphaseHandle();
  min = p->m_aabbMin;
  max = p->m_aabbMax;
}

// The enabled collider that carries `rb`'s body: the first solid collider on
// its object, else its first trigger.
const Collider* CarrierOf(const RigidBody& rb) {
  const Collider* firstTrigger = nullptr;
  for (const auto& comp : rb.gameObject()->components()) {
    const auto* c = dynamic_cast<const Collider*>(comp.get());
    if (!c || !c->inWorld()) continue;
    if (!c->isTrigger()) return c;
    if (!firstTrigger) firstTrigger = c;
  }
  return firstTrigger;
}

// The object's layer; a layer outside 0..31 counts as 0.
int SafeLayer(const GameObject& go) {
  const int layer = go.layer();
  return layer >= 0 && layer < LayerMatrix::kLayers ? layer : 0;
}

}  // namespace

void ApplyBodySettings(btRigidBody& body, const RigidBody& rb, const PhysicsBody& b, const Vector3& gravity) {
  // Drag d loses about d of the velocity per second; Bullet's damping is the
  // fraction lost per second.
  body.setDamping(1.f - std::exp(-std::max(0.f, rb.drag())), 1.f - std::exp(-std::max(0.f, rb.angularDrag())));
  body.setAngularFactor(rb.freezeRotation() ? 0.f : 1.f);
  // Only round bodies that can turn need it (it costs solver work per contact).
  body.setRollingFriction(b.type != ColliderShape::Box && !rb.freezeRotation() ? kRollingFriction : 0.f);
  body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  body.setGravity(rb.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
  // Fast bodies look ahead along their path: contacts made in advance keep
  // a dropped item from sinking into the floor for a step. (The world clamps
  // a step's motion only for bodies fast enough to pass through something.)
  const float half = SmallestHalfSize(b);
  body.setCcdMotionThreshold(half * BulletWorld::kLookAheadShare);
  body.setCcdSweptSphereRadius(half * 0.8f);
}

void WorldSync::MarkBuild(int32_t slot) {
  PhysicsBody& b = bodies_.at(slot);
  if (b.needsBuild) return;
  b.needsBuild = true;
  toBuild_.push_back(slot);
}

void WorldSync::MarkLeft(int32_t slot) {
  PhysicsBody& b = bodies_.at(slot);
  b.needsBuild = false;
  if (!b.inBullet) {
    bodies_.Release(slot);
    return;
  }
  if (b.removing) return;
  b.removing = true;
  toRemove_.push_back(slot);
}

void WorldSync::RebuildAll() {
  for (int32_t slot : bodies_.held()) MarkBuild(slot);
}

void WorldSync::Flush(const Vector3& gravity) {
  SyncMoved();
  // Records made again leave Bullet first, in the same batch as those that left.
  for (int32_t slot : toBuild_) {
    PhysicsBody& b = bodies_.at(slot);
    if (b.needsBuild && b.inBullet && !b.removing) {
      b.removing = true;
      toRemove_.push_back(slot);
    }
  }
  RemoveQueued();
  for (size_t i = 0; i < toBuild_.size(); ++i) {
    const int32_t slot = toBuild_[i];
    if (bodies_.at(slot).needsBuild && bodies_.at(slot).collider) Build(slot, gravity);
  }
  toBuild_.clear();
  ApplyImpulses();
}

void WorldSync::SyncMoved() {
  // Layers change rarely; the objects are looked at only when one did.
  const uint64_t layerChanges = GameObject::layerChanges();
  const bool layersChanged = layerChanges != seenLayerChanges_;
  seenLayerChanges_ = layerChanges;
  for (int32_t slot : bodies_.held()) {
    PhysicsBody& b = bodies_.at(slot);
    if (!b.inBullet || b.needsBuild) continue;
    if (b.transform->changeCount() != b.lastChange) Move(b);
    if (layersChanged && SafeLayer(*b.gameObject) != b.layer) MarkBuild(slot);
  }
}

void WorldSync::Move(PhysicsBody& b) {
  const int32_t slot = b.object->getUserIndex();
  if (b.transform->lossyScale() != b.scale) {  // a new size needs a new shape
    MarkBuild(slot);
    return;
  }
  const btTransform placement = ColliderPlacement(b);
  b.lastChange = b.transform->changeCount();
  btCollisionObject& o = *b.object;
  switch (b.kind) {
    case BodyKind::Static:
    case BodyKind::Follower: {
      // Whatever slept on it at the old place, or sleeps at the new one, must
      // react (nothing rests on a trigger; its pairs are looked at anyway, as
      // it stays awake for one step).
      btVector3 oldMin, oldMax;
      ProxyBounds(o, oldMin, oldMax);
      o.setWorldTransform(placement);
      bullet_.UpdateBounds(o);
      if (!b.isTrigger) {
        btVector3 newMin, newMax;
        ProxyBounds(o, newMin, newMax);
        bullet_.WakeAround(oldMin, oldMax);
        bullet_.WakeAround(newMin, newMax);
      }
      if (b.type == ColliderShape::Box) b.alignedBox = IsQuarterTurn(b.transform->rotation());
      if (b.kind == BodyKind::Static) Settle(slot);
      break;
    }
    case BodyKind::Kinematic:
      // Only the target placement: the step turns the difference into velocity,
      // so a moving platform carries what stands on it.
      o.setWorldTransform(placement);
      o.activate(true);
      break;
    case BodyKind::Dynamic:
      // A teleport that keeps the velocity (characters are moved this way).
      o.setWorldTransform(placement);
      o.setInterpolationWorldTransform(placement);
      o.activate(true);
      break;
  }
}

void WorldSync::RemoveQueued() {
  if (toRemove_.empty()) return;
  removing_.clear();
  for (int32_t slot : toRemove_) removing_.push_back(bodies_.at(slot).object.get());
  // Bounds before removal: what rested on these objects must wake up (nothing
  // rests on a trigger).
  around_.clear();
  for (btCollisionObject* o : removing_) {
    if (!o->hasContactResponse()) continue;
    btVector3 min, max;
    ProxyBounds(*o, min, max);
    around_.emplace_back(min, max);
  }
  bullet_.Remove(removing_);
  for (const auto& [min, max] : around_) bullet_.WakeAround(min, max);
  for (int32_t slot : toRemove_) {
    PhysicsBody& b = bodies_.at(slot);
    if (b.rigidBody) DetachBody(b);
    b.inBullet = false;
    b.removing = false;
    if (b.dynamicIndex >= 0) bodies_.RemoveDynamic(slot);
    if (!b.collider) bodies_.Release(slot);
  }
  toRemove_.clear();
}

void WorldSync::DetachBody(PhysicsBody& b) {
  RigidBody& rb = *b.rigidBody;
  if (const btRigidBody* body = b.body(); body && b.kind == BodyKind::Dynamic) {
    rb.velocity_ = ToVec(body->getLinearVelocity());
    rb.angularVelocity_ = ToVec(body->getAngularVelocity());
  }
  if (rb.slot_ >= 0 && &bodies_.at(rb.slot_) == &b) rb.slot_ = -1;
  b.rigidBody = nullptr;
}

void WorldSync::Build(int32_t slot, const Vector3& gravity) {
  PhysicsBody& b = bodies_.at(slot);
  b.needsBuild = false;
  Collider& collider = *b.collider;
  RigidBody* rb = collider.attachedRigidbody();
  b.kind = BodyKind::Static;
  b.rigidBody = nullptr;
  if (rb) {
    if (rb->gameObject() == b.gameObject && CarrierOf(*rb) == &collider)
      b.kind = rb->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
    else
      b.kind = BodyKind::Follower;
  }
  b.bodyGroup = rb ? rb->creationSerial() : 0;
  b.isTrigger = collider.isTrigger();
  b.layer = SafeLayer(*b.gameObject);
  if (b.layer != b.gameObject->layer())
    Debug::LogError("Physics: ", b.gameObject->name(), " is on layer ", b.gameObject->layer(),
                    ", outside 0..31; it collides as layer 0");
  const ColliderShapeDesc desc = collider.shapeDesc();
  b.shape = MakeShape(desc, b.transform->lossyScale(), b);
  const btTransform placement = ColliderPlacement(b);
  b.alignedBox = desc.type == ColliderShape::Box && IsQuarterTurn(b.transform->rotation());
  b.lastChange = b.transform->changeCount();
  b.aabbStep = 0;

  if (b.isBody()) {
    const bool dynamic = b.kind == BodyKind::Dynamic;
    const float mass = dynamic ? rb->mass() : 0.f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) b.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
    info.m_startWorldTransform = placement;
    auto body = std::make_unique<btRigidBody>(info);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (!dynamic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    ApplyBodySettings(*body, *rb, b, gravity);
    b.object = std::move(body);
    b.rigidBody = rb;
    rb->world_ = &owner_;
    rb->slot_ = slot;
  } else {
    b.object = std::make_unique<btCollisionObject>();
    b.object->setCollisionShape(b.shape.get());
    b.object->setWorldTransform(placement);
    b.object->setInterpolationWorldTransform(placement);
    b.object->setCollisionFlags(b.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                           : btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  btCollisionObject& o = *b.object;
  if (b.isTrigger) o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  o.setFriction(collider.friction());
  o.setRestitution(collider.bounciness());
  o.setUserIndex(slot);
  o.setUserIndex2(b.layer);
  bullet_.Add(o, b.kind == BodyKind::Static);
  b.inBullet = true;

  if (b.kind == BodyKind::Dynamic) {
    btRigidBody& body = *b.body();
    body.setLinearVelocity(ToBt(rb->velocity_));
    body.setAngularVelocity(ToBt(rb->angularVelocity_));
    bodies_.AddDynamic(slot);
  } else if (b.kind == BodyKind::Follower) {
    o.setActivationState(DISABLE_DEACTIVATION);  // it moves whenever its body does
  } else if (b.kind == BodyKind::Static) {
    Settle(slot);
  }
}

void WorldSync::ApplyImpulses() {
  for (const Ref<RigidBody>& ref : impulses_) {
    RigidBody* rb = ref.get();
    if (!rb || !rb->impulseQueued_) continue;
    rb->impulseQueued_ = false;
    const Vector3 linear = rb->pendingImpulse_, angular = rb->pendingAngularImpulse_;
    rb->pendingImpulse_ = rb->pendingAngularImpulse_ = Vector3(0, 0, 0);
    if (rb->slot_ < 0) continue;
    PhysicsBody& b = bodies_.at(rb->slot_);
    if (b.kind != BodyKind::Dynamic) continue;
    btRigidBody& body = *b.body();
    body.applyCentralImpulse(ToBt(linear));
    body.applyTorqueImpulse(ToBt(angular));
    const float maxSpin = rb->maxAngularVelocity();
    const btVector3 w = body.getAngularVelocity();
    if (w.length() > maxSpin) body.setAngularVelocity(w * (maxSpin / w.length()));
    body.activate(true);
  }
  impulses_.clear();
}

void WorldSync::Settle(int32_t slot) {
  // Awake for one step, so that its pairs with sleeping bodies are looked at;
  // then asleep: Bullet neither moves it nor refreshes its bounds (a move does
  // that by hand).
  bodies_.at(slot).object->setActivationState(ACTIVE_TAG);
  settling_.emplace_back(slot, bodies_.at(slot).object.get());
}

void WorldSync::AfterStep() {
  for (const auto& [slot, object] : settling_) {
    const PhysicsBody& b = bodies_.at(slot);
    // The record may have been made again since (even at the same address).
    if (b.inBullet && b.kind == BodyKind::Static && b.object.get() == object)
      object->setActivationState(ISLAND_SLEEPING);
  }
  settling_.clear();
  WriteBack();
}

void WorldSync::WriteBack() {
  for (int32_t slot : bodies_.dynamicBodies()) {
    PhysicsBody& b = bodies_.at(slot);
    btRigidBody& body = *b.body();
    if (!body.isActive() || !b.rigidBody) continue;
    const float maxSpin = b.rigidBody->maxAngularVelocity();
    const btVector3 w = body.getAngularVelocity();
    if (w.length2() > maxSpin * maxSpin) body.setAngularVelocity(w * (maxSpin / w.length()));
    const btTransform& t = body.getWorldTransform();
    b.transform->SetPositionAndRotation(ObjectPosition(b, t), ToQuat(t.getRotation()));
    // Read back at once: a clean transform counts every later move of a parent.
    b.transform->localToWorldMatrix();
    b.lastChange = b.transform->changeCount();
  }
}

void WorldSync::ApplyGravity(const Vector3& gravity) {
  for (int32_t slot : bodies_.dynamicBodies()) {
    PhysicsBody& b = bodies_.at(slot);
    if (b.rigidBody) b.body()->setGravity(b.rigidBody->useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    b.object->activate(true);
  }
}

}  // namespace zv
