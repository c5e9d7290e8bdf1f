/*
 * Holds a body's authored settings and passes motion on to its Bullet body while one exists. Reads
 * and writes go through record(), which finds the world record by slot_; with no record the
 * members here answer instead. Pushes of each force mode are turned into impulses, summed in the
 * pending fields and handed to the world once through a queue. Setting changes go through
 * SettingsChanged, which either has the Bullet body made again or only tells the world of new
 * values.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyTable.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zv {
namespace {
// Keeps the mass above zero, so that dividing an impulse by it stays finite.
constexpr float kMinMass = 1e-4f;  // kilograms
}  // namespace

// Reads velocities through the accessors, so a copy of a simulated body starts with its live
// motion, not the older stored values. World, slot and pending impulses keep their defaults: the
// copy has no Bullet body yet.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      mass_(other.mass_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      freezeRotation_(other.freezeRotation_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

RigidBody::~RigidBody() {
  // OnDisable always comes first and unlinks the body; nothing may point here now.
  if (world_ && slot_ >= 0) world_->RebuildCollidersOf(*this);
}

void RigidBody::OnEnable() {
  // Set before the rebuild, since record() finds nothing while world_ is null.
  world_ = &PhysicsWorld::Current();
  world_->RebuildCollidersOf(*this);
}

void RigidBody::OnDisable() {
  if (world_) world_->RebuildCollidersOf(*this);
}

// --- the Bullet body, when there is one -------------------------------------------

PhysicsBody* RigidBody::record() const { return world_ && slot_ >= 0 ? &world_->impl().bodies.at(slot_) : nullptr; }

namespace {
btRigidBody* BodyOf(const PhysicsBody* record) { return record ? record->body() : nullptr; }
}  // namespace

// Bullet's value wins while a body exists; velocity_ may lag behind it, as the simulation changes
// the body directly.
Vector3 RigidBody::velocity() const {
  const btRigidBody* body = BodyOf(record());
  return body ? ToVec(body->getLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(const Vector3& v) {
  // Stored even when no body exists or the body is kinematic, so the value is there for a later
  // body.
  velocity_ = v;
  if (btRigidBody* body = BodyOf(record()); body && !isKinematic_) {
    body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so a new velocity has no effect until it is woken.
    body->activate(true);
  }
}

Vector3 RigidBody::angularVelocity() const {
  const btRigidBody* body = BodyOf(record());
  return body ? ToVec(body->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (btRigidBody* body = BodyOf(record()); body && !isKinematic_) {
    body->setAngularVelocity(ToBt(w));
    body->activate(true);
  }
}

void RigidBody::ResetMotion() {
  SetVelocity({0, 0, 0});
  SetAngularVelocity({0, 0, 0});
  pendingImpulse_ = pendingAngularImpulse_ = Vector3(0, 0, 0);
  impulseQueued_ = false;
}

bool RigidBody::IsSleeping() const {
  const btRigidBody* body = BodyOf(record());
  // False as well when there is no Bullet body.
  return body && !body->isActive();
}

void RigidBody::WakeUp() {
  if (btRigidBody* body = BodyOf(record())) body->activate(true);
}

void RigidBody::Sleep() {
  if (btRigidBody* body = BodyOf(record()); body && !isKinematic_) {
    // Motion is cleared first, or the body would carry on with its old velocity when woken.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
  }
}

// --- forces -----------------------------------------------------------------------------

Vector3 RigidBody::CenterOfMass() const {
  if (const btRigidBody* body = BodyOf(record())) return ToVec(body->getCenterOfMassPosition());
  // With no Bullet body yet, the centre of the first enabled non-trigger collider stands in, then
  // the object's own position.
  for (const auto& comp : gameObject()->components())
    if (const auto* c = dynamic_cast<const Collider*>(comp.get()); c && c->enabled() && !c->isTrigger())
      return transform()->TransformPoint(c->center());
  return transform()->position();
}

// Example with a 0.02 s step and a mass of 2 kg: a Force of 50 gives 1 newton-second, an
// Acceleration of 10 gives 0.4 (0.2 m/s once divided by the mass), and a VelocityChange of 3 gives
// 6.
Vector3 RigidBody::ToImpulse(const Vector3& amount, ForceMode mode) const {
  const float dt = Time::fixedDeltaTime();
  switch (mode) {
    case ForceMode::Force:
      return amount * dt;
    case ForceMode::Acceleration:
      return amount * (dt * mass_);
    case ForceMode::Impulse:
      return amount;
    case ForceMode::VelocityChange:
      return amount * mass_;
  }
  return amount;
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) { QueueImpulse(ToImpulse(force, mode), Vector3(0)); }

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  const Vector3 impulse = ToImpulse(force, mode);
  // The lever arm crossed with the impulse gives the spin: an arm of (1, 0, 0) and an impulse of
  // (0, 2, 0) give (0, 0, 2). A push through the centre gives none.
  QueueImpulse(impulse, glm::cross(worldPoint - CenterOfMass(), impulse));
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
  // Angular modes scale like the linear ones (mass stands in for inertia).
  QueueImpulse(Vector3(0), ToImpulse(torque, mode));
}

void RigidBody::QueueImpulse(const Vector3& linear, const Vector3& angular) {
  if (isKinematic_ || !isActiveAndEnabled()) return;
  pendingImpulse_ += linear;
  pendingAngularImpulse_ += angular;
  // The flag keeps the body from being queued twice; later pushes only add to the sums.
  if (impulseQueued_) return;
  impulseQueued_ = true;
  world_->QueueImpulse(*this);
}

// --- settings ----------------------------------------------------------------------------

void RigidBody::SetMass(float kg) {
  mass_ = std::max(kg, kMinMass);
  SettingsChanged(true);
}

void RigidBody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  if (value) {
    // Pushes gathered while dynamic must not act on a kinematic body, nor come back when it turns
    // dynamic again.
    pendingImpulse_ = pendingAngularImpulse_ = Vector3(0);
    impulseQueued_ = false;
  }
  SettingsChanged(true);
}

void RigidBody::SetUseGravity(bool value) {
  useGravity_ = value;
  SettingsChanged(false);
}

void RigidBody::SetDrag(float value) {
  drag_ = std::max(0.f, value);
  SettingsChanged(false);
}

void RigidBody::SetAngularDrag(float value) {
  angularDrag_ = std::max(0.f, value);
  SettingsChanged(false);
}

void RigidBody::SetFreezeRotation(bool value) {
  freezeRotation_ = value;
  SettingsChanged(false);
}

void RigidBody::SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = std::max(0.f, radiansPerSecond); }

void RigidBody::SettingsChanged(bool rebuild) {
  // While the body is inactive the new value just waits in its field.
  if (world_ && isActiveAndEnabled()) world_->BodyChanged(*this, rebuild);
}

}  // namespace zv
