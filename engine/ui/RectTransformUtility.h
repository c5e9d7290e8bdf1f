#pragma once
// Conversions between screen pixels and interface rectangles. `camera` is the
// canvas' camera, or null for an overlay canvas (whose world space is pixels).
#include "engine/core/MathTypes.h"

namespace zv {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The screen point (pixels, origin bottom-left) of a world point.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  // The point of `rect`'s plane under `screen`, in the rectangle's own space
  // (relative to its pivot); false when the plane cannot be hit from there.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector2& local);
  // The world point of `rect`'s plane under `screen`.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector3& world);
  // True when `screen` falls inside the rectangle.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
};

}  // namespace zv
