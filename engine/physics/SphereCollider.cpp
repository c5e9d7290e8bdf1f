/*
 * Describes the sphere by its type, local centre and unscaled radius.
 */
#include "engine/physics/SphereCollider.h"

namespace zv {

ColliderShapeDesc SphereCollider::shapeDesc() const {
  ColliderShapeDesc d;
  d.type = ColliderShape::Sphere;
  d.center = center();
  d.radius = radius_;
  return d;
}

}  // namespace zv
