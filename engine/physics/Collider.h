#pragma once
// Collider: the base of the box, sphere and capsule colliders. A collider joins
// the physics world when it is enabled on an active object and leaves it when it
// is disabled, deactivated or destroyed; leaving ends its contacts without exit
// callbacks. It follows its object's transform: moving the object (or an
// ancestor) moves the collider at the next fixed step or query.
//
// Without a RigidBody on its object (or an ancestor) a collider is static: it
// costs nothing per step until it moves. Trigger colliders report overlaps
// (OnTriggerEnter/Exit) instead of blocking.
//
// Who hears of what: two static colliders never meet. A trigger reports any
// collider with a body (or any trigger) it overlaps; solid colliders report
// contacts (OnCollisionEnter/Exit) only when one side is a dynamic body. Both
// objects involved hear of it, and so does the object of the RigidBody that
// moves a collider, when it is another object.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace zv {

class PhysicsWorld;
class RigidBody;

enum class ColliderShape : uint8_t { Box, Sphere, Capsule };

// The shape in the collider's local units (before the object's scale).
struct ColliderShapeDesc {
  ColliderShape type = ColliderShape::Box;
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};  // box: full edge lengths
  float radius = 0.5f;    // sphere, capsule
  float height = 2.f;     // capsule: end to end, caps included
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
};

class Collider : public Component {
 public:
  Collider() = default;
  // A copy carries the authored values only; it joins the world on its own.
  Collider(const Collider& other);
  ~Collider() override;

  // Centre of the shape in the object's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) { SetShapeValue(center_, c); }
  // A trigger reports overlaps and blocks nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value) { SetShapeValue(isTrigger_, value); }
  // Surface material; two touching surfaces use the average of their values.
  float friction() const { return friction_; }
  void SetFriction(float value) { SetShapeValue(friction_, value); }
  float bounciness() const { return bounciness_; }  // 0 no bounce .. 1 full bounce
  void SetBounciness(float value) { SetShapeValue(bounciness_, value); }

  // The enabled RigidBody that moves this collider (on its object or an
  // ancestor), or null for a static collider.
  RigidBody* attachedRigidbody() const;
  // True while the collider takes part in the physics world.
  bool inWorld() const { return slot_ >= 0; }

  // The shape this collider stands for.
  virtual ColliderShapeDesc shapeDesc() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this when their shape values change.
  void ShapeChanged();
  // Stores a shape value; a real change remakes the collider in the world.
  template <class T>
  void SetShapeValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ShapeChanged();
  }

 private:
  friend class PhysicsWorld;
  Vector3 center_{0, 0, 0};
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.f;
  PhysicsWorld* world_ = nullptr;  // the world this collider is in (outlives it)
  int32_t slot_ = -1;              // its record in that world
};

}  // namespace zv
