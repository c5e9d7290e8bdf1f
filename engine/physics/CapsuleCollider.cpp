#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace zv {

void CapsuleCollider::SetDirection(int axis) { SetShapeValue(direction_, std::clamp(axis, 0, 2)); }

ColliderShapeDesc CapsuleCollider::shapeDesc() const {
  ColliderShapeDesc d;
  d.type = ColliderShape::Capsule;
  d.center = center();
  d.radius = radius_;
  d.height = std::max(height_, 2.f * radius_);
  d.direction = direction_;
  return d;
}

}  // namespace zv
