#pragma once
// A capsule: a cylinder with half-sphere caps along one local axis (y by
// default), as characters use. Height is end to end, caps included.
#include "engine/physics/Collider.h"

namespace zv {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { SetShapeValue(radius_, radius); }
  // End to end, never less than twice the radius.
  float height() const { return height_; }
  void SetHeight(float height) { SetShapeValue(height_, height); }
  // Axis of the capsule: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void SetDirection(int axis);

  ColliderShapeDesc shapeDesc() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace zv
