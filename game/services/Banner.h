#pragma once
// The screen strip reserved for the banner advertisement at the bottom of the
// screen: it sizes its own rectangle to the screen. It stands in a canvas of
// its own, which is kept across scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class RectTransform;

class Banner : public Component {
 public:
  Ref<RectTransform> banner;  // its own rectangle

  void Start() override;
  // Size = (screen width + 640, screen width / 6.4 with the fraction dropped + 25).
  void adjustBannerSize();
};

}  // namespace zv
