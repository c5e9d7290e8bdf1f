#pragma once
// Exact overlap tests on world records (private to engine/physics): trigger
// pairs that are not settled by bounds, and sphere queries.
#include "engine/physics/internal/PhysicsBody.h"

namespace zv {

// Strict overlap of two boxes given by corners.
inline bool BoundsOverlap(const btVector3& aMin, const btVector3& aMax, const btVector3& bMin, const btVector3& bMax) {
  return aMin.x() < bMax.x() && bMin.x() < aMax.x() && aMin.y() < bMax.y() && bMin.y() < aMax.y() &&
         aMin.z() < bMax.z() && bMin.z() < aMax.z();
}

// Does a sphere (world centre, radius in metres) touch the record's shape?
bool SphereOverlaps(const btVector3& center, float radius, const PhysicsBody& b);
// Do two records' shapes overlap? Spheres are tested exactly by hand, the rest by GJK.
bool ShapesOverlap(const PhysicsBody& a, const PhysicsBody& b);

}  // namespace zv
