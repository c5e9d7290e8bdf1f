#pragma once
// A path through points for path tweens: a polyline or a Catmull-Rom curve in
// full 3D, walked at constant speed. Each segment between two points is sampled
// `resolution` times to measure its length, so progress along the path is
// progress in distance, not in points.
#include <span>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv {

enum class PathType : uint8_t {
  Linear,      // straight lines between the points
  CatmullRom,  // a smooth curve through every point
};

class PathCurve {
 public:
  // Builds the path from `start` through `points` (a first point equal to
  // `start` is dropped). Keeps its storage for the next build.
  void Build(const Vector3& start, std::span<const Vector3> points, PathType type, int resolution);
  // The point at `progress` (0 at the start, 1 at the last point) of the length.
  Vector3 Evaluate(float progress) const;
  float length() const { return distances_.empty() ? 0.f : distances_.back(); }
  const std::vector<Vector3>& points() const { return points_; }
  void Clear();

 private:
  // The point at curve parameter `u` (segment index plus fraction).
  Vector3 AtParameter(float u) const;

  PathType type_ = PathType::Linear;
  std::vector<Vector3> points_;   // the start, then the waypoints
  std::vector<float> distances_;  // length from the start to each sample
  std::vector<float> params_;     // curve parameter of each sample
};

}  // namespace zv
