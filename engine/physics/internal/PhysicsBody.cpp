/*
 * Turns a collider's description into a Bullet shape and converts between the object's placement
 * and the shape's. MakeShape stores the scale and centre in the record, and both ColliderPlacement
 * and ObjectPosition read them back, so it has to run first. The remaining functions decide
 * whether two records may meet and whether a rotation keeps boxes aligned with the axes.
 */
#include "engine/physics/internal/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/LayerMatrix.h"

namespace zv {
namespace {
// Shapes thinner than this would break Bullet's margins; a millimetre is far
// below anything the game authors.
constexpr float kMinExtent = 1e-3f;

float MaxOf(const Vector3& v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

bool PhysicsBody::MayMeet(const PhysicsBody& o, const LayerMatrix& layers) const {
  // Group 0 means no moving body, so two zeros must not count as the same body; the first half of
  // the last test sees to that.
  return collider && o.collider && layers.Collide(layer, o.layer) && (bodyGroup == 0 || bodyGroup != o.bodyGroup);
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShapeDesc& desc, const Vector3& scale, PhysicsBody& b) {
  const Vector3 s = glm::abs(scale);
  b.type = desc.type;
  // The signed scale is kept although sizes use its magnitude: a mirrored object must also mirror
  // its centre offset.
  b.scale = scale;
  b.center = desc.center;
  switch (desc.type) {
    case ColliderShape::Box: {
      b.halfExtents = glm::max(glm::abs(desc.size) * 0.5f * s, Vector3(kMinExtent));
      b.radius = 0.f;
      return std::make_unique<btBoxShape>(ToBt(b.halfExtents));
    }
    case ColliderShape::Sphere: {
      b.radius = std::max(std::abs(desc.radius) * MaxOf(s), kMinExtent);
      return std::make_unique<btSphereShape>(b.radius);
    }
    case ColliderShape::Capsule: {
      const int a = std::clamp(desc.direction, 0, 2);
      const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
      b.axis = a;
      b.radius = std::max(std::abs(desc.radius) * across, kMinExtent);
      // Height includes both caps. Height 2, radius 0.5 and a scale of 3 along the axis only give
      // 2 * 3 * 0.5 - 0.5 = 2.5. A capsule shorter than its two caps gets 0 and becomes a sphere.
      b.halfSegment = std::max(0.f, std::abs(desc.height) * s[a] * 0.5f - b.radius);
      const float segment = 2.f * b.halfSegment;
      if (a == 0) return std::make_unique<btCapsuleShapeX>(b.radius, segment);
      if (a == 2) return std::make_unique<btCapsuleShapeZ>(b.radius, segment);
      return std::make_unique<btCapsuleShape>(b.radius, segment);
    }
  }
  return nullptr;
}

btTransform ColliderPlacement(const PhysicsBody& b) {
  const Quaternion rotation = b.transform->rotation();
  const Vector3 position = b.transform->position() + rotation * (b.center * b.scale);
  return ToBt(position, rotation);
}

Vector3 ObjectPosition(const PhysicsBody& b, const btTransform& world) {
  const Quaternion rotation = ToQuat(world.getRotation());
  return ToVec(world.getOrigin()) - rotation * (b.center * b.scale);
}

bool IsQuarterTurn(const Quaternion& q) {
  const glm::mat3 m = glm::mat3_cast(q);
  constexpr float kTolerance = 1e-4f;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      const float v = std::abs(m[c][r]);
      // Each matrix entry must be near 0 or near 1 in size. A 45 degree turn has entries of about
      // 0.707 and fails.
      if (v > kTolerance && v < 1.f - kTolerance) return false;
    }
  return true;
}

}  // namespace zv
