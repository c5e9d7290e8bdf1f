#include "game/services/Banner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace zv {

void Banner::Start() {
  DontDestroyOnLoad(transform()->root()->gameObject());  // the strip lives in a canvas of its own
  banner = GetComponent<RectTransform>();
  adjustBannerSize();
}

void Banner::adjustBannerSize() {
  if (!banner) return;
  const float width = static_cast<float>(Screen::width());
  banner->SetSizeDelta({width + 640, std::floor(width / 6.4f) + 25});
}

}  // namespace zv
