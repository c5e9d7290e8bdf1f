/*
 * Turns the stored capsule values into a shape description that stays geometrically possible.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace zv {

void CapsuleCollider::SetDirection(int axis) { SetShapeValue(direction_, std::clamp(axis, 0, 2)); }

ColliderShapeDesc CapsuleCollider::shapeDesc() const {
  // Radius 1.5 with height 2 reports height 3.
  return {.type = ColliderShape::Capsule,
          .center = center(),
          .radius = radius_,
          .height = std::max(height_, 2.f * radius_),
          .direction = direction_};
}

}  // namespace zv
