/*
 * Tells whether shapes overlap, taking placement from each record's Bullet object. ShapesOverlap
 * hands a pair with a sphere to SphereOverlaps, which measures in the other shape's frame, and
 * leaves the rest to GJK. Comparisons are strict, so shapes at exactly touching distance do not
 * overlap.
 */
#include "engine/physics/internal/ShapeOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace zv {

bool SphereOverlaps(const btVector3& center, float radius, const PhysicsBody& b) {
  // In this frame the box is axis-aligned and the capsule lies along one axis, so rotation needs
  // no further handling.
  const btVector3 local = b.object->getWorldTransform().invXform(center);
  switch (b.type) {
    case ColliderShape::Box: {
      const btVector3 he(b.halfExtents.x, b.halfExtents.y, b.halfExtents.z);
      // A centre inside the box is its own nearest point, giving distance 0.
      btVector3 nearest = local;
      nearest.setMax(-he);
      nearest.setMin(he);
      return (local - nearest).length2() < radius * radius;
    }
    case ColliderShape::Sphere: {
      const float reach = radius + b.radius;
      return local.length2() < reach * reach;
    }
    case ColliderShape::Capsule: {
      btVector3 nearest(0, 0, 0);
      // Nearest point of the core segment: with halfSegment 0.5, a centre at 0.8 along the axis is
      // measured from 0.5, one at 0.2 from 0.2.
      nearest[b.axis] = std::clamp<float>(local[b.axis], -b.halfSegment, b.halfSegment);
      const float reach = radius + b.radius;
      return (local - nearest).length2() < reach * reach;
    }
  }
  return false;
}

bool ShapesOverlap(const PhysicsBody& a, const PhysicsBody& b) {
  if (a.type == ColliderShape::Sphere) return SphereOverlaps(a.object->getWorldTransform().getOrigin(), a.radius, b);
  if (b.type == ColliderShape::Sphere) return SphereOverlaps(b.object->getWorldTransform().getOrigin(), b.radius, a);
  // Boxes and capsules: closest points by GJK (EPA settles deep overlaps).
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector gjk(static_cast<const btConvexShape*>(a.shape.get()),
                        static_cast<const btConvexShape*>(b.shape.get()), &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = a.object->getWorldTransform();
  input.m_transformB = b.object->getWorldTransform();
  btPointCollector result;
  gjk.getClosestPoints(input, result, nullptr);
  // Penetration shows as a negative distance; a pair without a result counts as apart.
  return result.m_hasResult && result.m_distance < 0.f;
}

}  // namespace zv
