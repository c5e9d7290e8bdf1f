#pragma once
// An oriented box: its object's rotation turns it, its object's scale stretches it.
#include "engine/physics/Collider.h"

namespace zv {

class BoxCollider : public Collider {
 public:
  // Full edge lengths in the object's local units.
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size) { SetShapeValue(size_, size); }

  ColliderShapeDesc shapeDesc() const override {
    return {.type = ColliderShape::Box, .center = center(), .size = size_};
  }

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace zv
