#pragma once
// Pixel checks of a picture read back from the renderer (RGBA, 8 bits a
// channel, rows from the top): the share of a box's pixels near a colour.
//
//   const Vector3 s = Camera::main()->WorldToScreenPoint(portal);
//   EXPECT_GT(test::ShareNear(rgba, w, h, test::Around(s, 40), violet), 0.05);
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv::test {

// A box of pixels, origin top-left, x1 and y1 excluded.
struct PixelBox {
  int x0, y0, x1, y1;
};

// The box `radius` pixels around a screen point (pixels from the bottom left, as cameras give them).
inline PixelBox Around(const Vector3& screen, int radius, int height = 960) {
  const int x = static_cast<int>(std::lround(screen.x)), y = height - static_cast<int>(std::lround(screen.y));
  return {x - radius, y - radius, x + radius + 1, y + radius + 1};
}

// Share of the pixels of `box` (clipped to the w x h picture) whose colour is
// within `tolerance` of `c` (the sum of the three channels' differences, 0..3).
inline double ShareNear(const std::vector<uint8_t>& rgba, int w, int h, PixelBox box, Color c,
                        float tolerance = 0.25f) {
  box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, w), std::min(box.y1, h)};
  int near = 0, all = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x, ++all) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      const float d = std::abs(p[0] / 255.f - c.r) + std::abs(p[1] / 255.f - c.g) + std::abs(p[2] / 255.f - c.b);
      near += d < tolerance;
    }
  return all ? static_cast<double>(near) / all : 0;
}

}  // namespace zv::test
