/*
 * Copies centre and size unscaled; fields for other shapes keep their defaults.
 */
#include "engine/physics/BoxCollider.h"

namespace zv {

ColliderShapeDesc BoxCollider::shapeDesc() const {
  ColliderShapeDesc d;
  d.type = ColliderShape::Box;
  d.center = center();
  d.size = size_;
  return d;
}

}  // namespace zv
