#pragma once
// A sphere; a non-uniform object scale uses its largest axis.
#include "engine/physics/Collider.h"

namespace zv {

class SphereCollider : public Collider {
 public:
  // Radius in the object's local units.
  float radius() const { return radius_; }
  void SetRadius(float radius) { SetShapeValue(radius_, radius); }

  ColliderShapeDesc shapeDesc() const override {
    return {.type = ColliderShape::Sphere, .center = center(), .radius = radius_};
  }

 private:
  float radius_ = 0.5f;
};

}  // namespace zv
