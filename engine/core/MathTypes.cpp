#include "engine/core/MathTypes.h"

#include <cmath>

namespace zv {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion QuatFromEuler(const Vector3& d) {
  const Vector3 r = glm::radians(d);
  return glm::angleAxis(r.y, vec3::up) * glm::angleAxis(r.x, vec3::right) * glm::angleAxis(r.z, vec3::forward);
}

namespace {
float Wrap360(float deg) {
  float w = std::fmod(deg, 360.f);
  if (w < 0) w += 360.f;
  if (w >= 360.f - 1e-4f) w = 0.f;
  return w;
}
}  // namespace

Vector3 EulerFromQuat(const Quaternion& q) {
  // R = Ry * Rx * Rz; with R(row, col): R(1,2) = -sin x, R(0,2) = sin y cos x,
  // R(2,2) = cos y cos x, R(1,0) = cos x sin z, R(1,1) = cos x cos z.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto R = [&](int row, int col) { return m[col][row]; };  // glm is column-major
  const float sx = glm::clamp(-R(1, 2), -1.f, 1.f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {  // gimbal lock: fold z into y
    y = std::atan2(-R(2, 0), R(0, 0));
    z = 0.f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = glm::length(forward) > 1e-6f ? glm::normalize(forward) : vec3::forward;
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? vec3::up : vec3::right, f);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: where x, y and z go
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace zv
