/*
 * Enabled boards list themselves, and ScreenRect bounds one board's eight projected corners.
 */
#include "game/world/SignBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace zv {
namespace {
// Built on first use, so it exists whenever the first board registers.
std::vector<SignBoard*>& Boards() {
  static std::vector<SignBoard*> boards;
  return boards;
}
}  // namespace

void SignBoard::OnEnable() { Boards().push_back(this); }

// The list holds raw pointers, so a board must leave it before it dies.
void SignBoard::OnDisable() { std::erase(Boards(), this); }

const std::vector<SignBoard*>& SignBoard::All() { return Boards(); }

Rect SignBoard::ScreenRect(const Camera& cam) const {
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (int i = 0; i < 8; ++i) {
    // Bits of i pick the sides: 5 is +x, -y, +z.
    const Vector3 corner{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                         (i & 4 ? 0.5f : -0.5f) * size.z};
    const Vector3 s = cam.WorldToScreenPoint(transform()->TransformPoint(corner));
    if (s.z <= 0) return {};
    lo = glm::min(lo, Vector2{s.x, s.y});
    hi = glm::max(hi, Vector2{s.x, s.y});
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace zv
