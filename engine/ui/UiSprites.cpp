/*
 * Draws white shapes pixel by pixel into a new texture, with the edge held in alpha alone: a
 * pixel's distance to the outline becomes its coverage, which fades across one pixel. Both
 * functions clamp the size before looking it up in a static map of their own and draw only on a
 * miss, so later callers share one sprite, which the map keeps alive.
 */
#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zv::UiSprites {
namespace {
// Coverage of a pixel by a shape given as a signed distance (pixels, < 0 inside).
uint8_t Coverage(float distance) { return uint8_t(std::lround(std::clamp(0.5f - distance, 0.f, 1.f) * 255.f)); }
}  // namespace

std::shared_ptr<Sprite> RoundedRect(int radius) {
  static std::map<int, std::shared_ptr<Sprite>> made;
  radius = std::clamp(radius, 1, 256);
  if (auto it = made.find(radius); it != made.end()) return it->second;
  const int size = radius * 2 + 4;
  auto tex = Texture2D::Create(size, size);
  const float half = float(size) * 0.5f, r = float(radius);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance to a rounded square of half-size `half - 1`.
      const float px = std::abs(float(x) + 0.5f - half), py = std::abs(float(y) + 0.5f - half);
      const float qx = px - (half - 1 - r), qy = py - (half - 1 - r);
      const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
      tex->SetPixel32(x, y, {255, 255, 255, Coverage(outside)});
    }
  tex->Apply();
  // Radius 24 gives a 52-pixel texture with 26-pixel borders: 1 clear, 24 of curve and 1 straight.
  const float b = float(radius + 2);
  return made[radius] = Sprite::Create(tex, {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 100.f, {b, b, b, b});
}

std::shared_ptr<Sprite> Circle(int diameter) {
  static std::map<int, std::shared_ptr<Sprite>> made;
  diameter = std::clamp(diameter, 2, 1024);
  if (auto it = made.find(diameter); it != made.end()) return it->second;
  auto tex = Texture2D::Create(diameter, diameter);
  // The disc's radius is c - 1, which leaves the outermost pixels clear.
  const float c = float(diameter) * 0.5f;
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x)
      tex->SetPixel32(x, y, {255, 255, 255, Coverage(std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c) - (c - 1))});
  tex->Apply();
  return made[diameter] = Sprite::Create(tex);
}

}  // namespace zv::UiSprites
