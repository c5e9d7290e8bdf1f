#pragma once
// TrailRenderer: a ribbon behind a moving object (flying mines, the
// motorcycle), made of the positions the object passed in the last `time`
// seconds of game time, facing the camera, narrowing and fading to its end.
#include <vector>

#include "engine/render/CanvasSource.h"
#include "engine/render/Renderer.h"

namespace zv {

class Camera;

class TrailRenderer : public Renderer {
 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other);

  float time = 0.4f;  // seconds a point lives
  float startWidth = 0.3f, endWidth = 0.f;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  // While false no new points are added; the trail shrinks away.
  bool emitting = true;

  // Forgets every point.
  void Clear() { points_.clear(); }
  int positionCount() const { return int(points_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Bounds bounds() const override;

  // Appends the ribbon as seen from `camera`, in world space.
  void BuildGeometry(const Camera& camera, UiDrawData& out) const;

 private:
  struct Point {
    Vector3 position;
    double born;  // game time
  };
  std::vector<Point> points_;  // oldest first; a few dozen, so dropping from the front is cheap
};

}  // namespace zv
