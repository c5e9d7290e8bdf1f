#pragma once
// Axis-aligned bounding box, as centre and half-size.
#include <algorithm>

#include "engine/core/MathTypes.h"

namespace zv {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size on each axis

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.f; }
  static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  // The box of this box after `m` (a conservative box around the moved corners).
  Bounds Transformed(const Matrix4& m) const {
    const Vector3 c = Vector3(m * Vector4(center, 1.f));
    Vector3 e{0, 0, 0};
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
    return {c, e};
  }
  void Encapsulate(const Vector3& p) {
    const Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    *this = FromMinMax(lo, hi);
  }
};

}  // namespace zv
