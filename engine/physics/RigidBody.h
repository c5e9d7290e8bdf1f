#pragma once
// RigidBody: makes the collider on its object a moving body. A dynamic body is
// moved by gravity, forces and contacts, and writes its placement back to the
// transform after each fixed step; setting the transform teleports it (the way
// characters are moved) and keeps its velocity. A kinematic body is moved only
// by its transform; it pushes dynamic bodies but nothing pushes it.
//
// The body uses the first non-trigger collider of its own object (or its first
// trigger when it has no other). Further colliders on the object or its
// children follow the transform without a body of their own.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace zv {

class PhysicsWorld;
struct PhysicsBody;

enum class ForceMode : uint8_t {
  Force,           // newtons, applied over one fixed step
  Acceleration,    // m/s², over one fixed step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

class RigidBody final : public Component {
 public:
  RigidBody() = default;
  // A copy carries the authored values and the velocity, never pending forces.
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  // Kilograms (kept above zero).
  float mass() const { return mass_; }
  void SetMass(float kg);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  // Slows linear motion: about `drag` of the velocity is lost per second.
  float drag() const { return drag_; }
  void SetDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);
  // Keeps the body upright (characters): contacts and forces never turn it.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool value);
  // Radians per second; spin beyond it is cut (7 by default, like a die, not a top).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  // m/s and rad/s in world space.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& w);
  // At rest with nothing pending, as a new copy of a resting template is (a
  // pooled item made ready again).
  void ResetMotion();

  // Pushes the centre of mass. Forces act at the next fixed step; nothing acts
  // on a kinematic body.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // Pushes at a world point, which also spins the body.
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // A resting body stops being simulated until something disturbs it.
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class WorldSync;
  // The world record of the body, or null while there is none.
  PhysicsBody* record() const;
  // World position of the centre of mass (the carrying collider's centre).
  Vector3 CenterOfMass() const;
  // Turns a force of `mode` into the impulse it gives over one fixed step.
  Vector3 ToImpulse(const Vector3& amount, ForceMode mode) const;
  void QueueImpulse(const Vector3& linear, const Vector3& angular);
  void SettingsChanged(bool rebuild);

  float mass_ = 1.f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.f;
  // Kept here while the body is not in the world, and across rebuilds.
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  // Waiting for the next fixed step (newton-seconds, world space).
  Vector3 pendingImpulse_{0, 0, 0};
  Vector3 pendingAngularImpulse_{0, 0, 0};
  bool impulseQueued_ = false;
  bool sleepRequested_ = false;
  PhysicsWorld* world_ = nullptr;  // set while its collider is in a world
  int32_t slot_ = -1;              // the world record of the collider it drives
};

}  // namespace zv
