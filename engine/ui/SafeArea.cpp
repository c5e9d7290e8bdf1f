#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zv {

void SafeArea::Awake() { Place(); }

void SafeArea::LateUpdate() { Place(); }

void SafeArea::Place() {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
  if (!rt || !canvas) return;
  const Screen::Insets insets = Screen::safeAreaInsets();
  const float scale = canvas->scaleFactor();  // screen pixels per canvas unit
  if (insets == placedFor_ && scale == placedScale_) return;
  placedFor_ = insets;
  placedScale_ = scale;
  const float s = scale > 0 ? scale : 1.f;
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.5f, 0.5f});
  // Canvas y grows upwards: the top inset comes off the upper edge.
  rt->SetSizeDelta({-(insets.left + insets.right) / s, -(insets.top + insets.bottom) / s});
  rt->SetAnchoredPosition({(insets.left - insets.right) / (2 * s), (insets.bottom - insets.top) / (2 * s)});
}

}  // namespace zv
