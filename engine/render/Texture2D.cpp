/*
 * Stores pixels row after row in one byte array, four bytes each. Writing pixels does not raise
 * the version, so many writes can share one Apply.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace zv {

Color32 Color32::From(const Color& c) {
  // Clamping first keeps out-of-range values from wrapping in the byte; 0.5 becomes 127.5 and
  // rounds to 128.
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Texture2D::Texture2D(int width, int height)
    : Texture(width, height), pixels_(static_cast<size_t>(this->width()) * this->height() * 4, 0) {}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
  static const std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->Fill({255, 255, 255, 255});
    return t;
  }();
  return white;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width() + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width() + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture2D::Fill(Color32 c) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
}

}  // namespace zv
