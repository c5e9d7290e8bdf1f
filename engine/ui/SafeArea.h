#pragma once
// SafeArea: a rectangle that fills its parent less the screen's safe-area insets
// (a phone's notch, camera hole, rounded corners, gesture bar), so that the
// controls placed under it stay where a finger can reach and the eye can see
// them. Its parent is meant to cover the whole screen (a root canvas). It looks
// at the insets and the canvas scale every frame and moves only when they change.
#include "engine/core/Component.h"
#include "engine/render/Screen.h"

namespace zv {

class SafeArea : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Place();
  Screen::Insets placedFor_{-1, -1, -1, -1};
  float placedScale_ = -1;
};

}  // namespace zv
