#pragma once
// The six planes of a camera's view volume, for culling boxes.
#include "engine/core/MathTypes.h"

namespace zv {

struct Frustum {
  Vector4 planes[6];  // (normal, d): inside where dot(normal, p) + d >= 0

  // From a view-projection matrix with clip space -w..w on every axis.
  static Frustum FromMatrix(const Matrix4& viewProj);
  // False only when the box lies wholly outside one plane.
  bool Intersects(const Vector3& lo, const Vector3& hi) const {
    for (const Vector4& p : planes) {
      const Vector3 far{p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z};
      if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
    }
    return true;
  }
};

inline Frustum Frustum::FromMatrix(const Matrix4& m) {
  Frustum f;
  auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (int i = 0; i < 6; ++i) {
    const float len = glm::length(Vector3(raw[i]));
    f.planes[i] = len > 0 ? raw[i] / len : raw[i];
  }
  return f;
}

}  // namespace zv
