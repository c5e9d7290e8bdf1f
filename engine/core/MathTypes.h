#pragma once
// The game's vector types and its angle conventions.
// Axes: x right, y up, z forward (up the screen). Euler angles are degrees,
// applied z, then x, then y: yaw 0 faces +z, yaw 90 faces +x, pitch 90 turns +z down.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zv {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Linear RGBA colour, components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static Color Lerp(const Color& a, const Color& b, float t);
};

namespace vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace vec3

inline const Quaternion kIdentityRotation{1, 0, 0, 0};

// A half-line from `origin` along `direction` (unit length).
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Rotation from Euler degrees (z, then x, then y).
Quaternion QuatFromEuler(const Vector3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vector3 EulerFromQuat(const Quaternion& q);
// Rotation that faces `forward` with `up` as near to its up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);
// Distance between two points.
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

}  // namespace zv
