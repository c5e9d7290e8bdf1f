#include "content/ui/PopupIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace zv::content::ui {
namespace {

constexpr int kSize = 128;

// An icon drawn by `paint`, which gives the colour at a point (x, y in -1..1,
// y up) with its alpha; edges are smoothed by 2 x 2 samples per pixel.
std::shared_ptr<Sprite> Draw(const std::function<Color(float, float)>& paint) {
  auto tex = Texture2D::Create(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float r = 0, g = 0, b = 0, a = 0;  // colour weighted by coverage
      for (int s = 0; s < 4; ++s) {
        const float u = (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2)) / kSize * 2.f - 1.f;
        const float v = (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2)) / kSize * 2.f - 1.f;
        const Color c = paint(u, v);
        r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
      }
      tex->SetPixel(x, y, a > 0.f ? Color{r / a, g / a, b / a, a / 4.f} : Color{0, 0, 0, 0});
    }
  tex->Apply();
  return Sprite::Create(tex);
}

constexpr Color kNone{0, 0, 0, 0};

Color Gem(float x, float y) {
  const float d = std::abs(x) / 0.8f + std::abs(y + 0.05f) / 0.9f;
  if (d > 1.f) return kNone;
  if (d > 0.86f) return {0.1f, 0.35f, 0.6f, 1};                                 // the outline
  return y > 0.05f ? Color{0.6f, 0.95f, 1, 1} : Color{0.25f, 0.75f, 0.98f, 1};  // a lit top facet
}

Color Elevator(float x, float y) {
  const float ax = std::abs(x), ay = std::abs(y);
  if (ax < 0.62f && ay < 0.85f) {
    if (ax > 0.5f || ay > 0.73f) return {0.35f, 0.38f, 0.45f, 1};  // the car's frame
    // Up and down arrows inside the car.
    const float up = (y - 0.05f), down = -(y + 0.05f);
    if ((up > 0 && up < 0.6f && ax < 0.55f * (0.6f - up)) || (down > 0 && down < 0.6f && ax < 0.55f * (0.6f - down)))
      return {1, 0.8f, 0.2f, 1};
    return {0.82f, 0.86f, 0.92f, 1};
  }
  return kNone;
}

Color Portal(float x, float y) {
  const float r = std::hypot(x, y);
  if (r > 0.92f) return kNone;
  if (r > 0.72f) return {0.55f, 0.25f, 0.9f, 1};  // the rim
  // A swirl of two arms turning into the middle.
  const float arm = std::sin(2.f * std::atan2(y, x) + 7.f * r);
  return arm > 0.f ? Color{0.35f, 0.85f, 1, 1} : Color{0.2f, 0.1f, 0.45f, 1};
}

}  // namespace

void RegisterPopupIcons() {
  static const std::function<Color(float, float)> kPaint[3] = {Gem, Elevator, Portal};
  for (int i = 0; i < 3; ++i)
    Resources::Register<Sprite>("UI/popup/UnlockIcon" + std::to_string(i + 1), [i] { return Draw(kPaint[i]); });
}

}  // namespace zv::content::ui
