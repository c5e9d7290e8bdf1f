#pragma once
// Pixel checks on a read-back picture (RGBA rows, origin top-left).
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv::test {

// Fraction of the pixels of the rectangle x0..x1, y0..y1 near `c`.
inline double ShareNear(const std::vector<uint8_t>& rgba, int w, int x0, int y0, int x1, int y1, Color c) {
  int near = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) {
      const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      const float d = std::abs(p[0] / 255.f - c.r) + std::abs(p[1] / 255.f - c.g) + std::abs(p[2] / 255.f - c.b);
      near += d < 0.25f;
    }
  return all ? double(near) / all : 0;
}

// Fraction of the pixels of the rectangle that differ between two pictures of one size.
inline double ShareChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int x0, int y0, int x1,
                           int y1) {
  int changed = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) {
      const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
      changed += std::abs(int(a[i]) - int(b[i])) + std::abs(int(a[i + 1]) - int(b[i + 1])) +
                     std::abs(int(a[i + 2]) - int(b[i + 2])) >
                 40;
    }
  return all ? double(changed) / all : 0;
}

}  // namespace zv::test
