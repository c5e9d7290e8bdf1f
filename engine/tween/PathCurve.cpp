#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace zv {
namespace {
constexpr float kSamePoint = 1e-6f;  // squared distance below which two points are one

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}
}  // namespace

void PathCurve::Clear() {
  points_.clear();
  distances_.clear();
  params_.clear();
}

void PathCurve::Build(const Vector3& start, std::span<const Vector3> points, PathType type, int resolution) {
  Clear();
  type_ = type;
  points_.push_back(start);
  for (const Vector3& p : points) {
    const Vector3 d = p - points_.back();
    if (points_.size() == 1 && glm::dot(d, d) < kSamePoint) continue;  // the path already starts there
    points_.push_back(p);
  }
  // A straight segment needs no inner samples; a curve needs `resolution` of them.
  const int perSegment = type == PathType::Linear ? 1 : std::max(1, resolution);
  const size_t segments = points_.size() - 1;
  distances_.push_back(0.f);
  params_.push_back(0.f);
  Vector3 previous = points_[0];
  for (size_t s = 0; s < segments; ++s) {
    for (int k = 1; k <= perSegment; ++k) {
      const float u = static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(perSegment);
      const Vector3 p = k == perSegment ? points_[s + 1] : AtParameter(u);
      distances_.push_back(distances_.back() + glm::length(p - previous));
      params_.push_back(u);
      previous = p;
    }
  }
}

Vector3 PathCurve::AtParameter(float u) const {
  const size_t last = points_.size() - 1;
  if (last == 0 || u <= 0.f) return points_.front();
  if (u >= static_cast<float>(last)) return points_.back();
  const size_t s = static_cast<size_t>(u);
  const float t = u - static_cast<float>(s);
  const Vector3& p1 = points_[s];
  const Vector3& p2 = points_[s + 1];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
  // The ends repeat their point, so the curve leaves the start and reaches the
  // end along its first and last segments.
  const Vector3& p0 = s == 0 ? p1 : points_[s - 1];
  const Vector3& p3 = s + 2 > last ? p2 : points_[s + 2];
  return CatmullRom(p0, p1, p2, p3, t);
}

Vector3 PathCurve::Evaluate(float progress) const {
  if (points_.empty()) return vec3::zero;
  const float total = length();
  if (total <= 0.f || progress <= 0.f) return points_.front();
  if (progress >= 1.f) return points_.back();
  const float d = progress * total;
  // First sample at or beyond the distance, then the parameter in between.
  const size_t i = static_cast<size_t>(std::lower_bound(distances_.begin(), distances_.end(), d) - distances_.begin());
  if (i == 0) return points_.front();
  const float span = distances_[i] - distances_[i - 1];
  const float f = span > 0.f ? (d - distances_[i - 1]) / span : 0.f;
  return AtParameter(params_[i - 1] + (params_[i] - params_[i - 1]) * f);
}

}  // namespace zv
