#pragma once
// Sprite: a rectangle of a texture with a pivot, a size in world units (via
// pixels per unit) and optional nine-slice borders for panels that stretch.
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture2D.h"

namespace zv {

// A rectangle: x, y of its lower-left corner, then width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class Sprite {
 public:
  // `rect` in pixels of `texture`; `pivot` 0..1 inside the rect; `border` is the
  // nine-slice border in pixels (left, bottom, right, top).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.f, Vector4 border = {0, 0, 0, 0});
  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector4 border = {0, 0, 0, 0});

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // The rect in texture coordinates 0..1: (u, v, width, height).
  Vector4 uvRect() const;
  // Size in world units (rect size / pixels per unit).
  Vector2 worldSize() const { return rect_.size() / pixelsPerUnit_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.f;
  Vector4 border_{0, 0, 0, 0};
};

}  // namespace zv
