#pragma once
// CanvasGroup: fades a whole branch of the interface (popups fading in) and
// can make it ignore taps or stop its buttons from working.
#include "engine/core/Component.h"

namespace zv {

class CanvasGroup final : public Component {
 public:
  float alpha = 1.f;           // multiplies the branch's colours
  bool interactable = true;    // false: buttons in the branch do nothing
  bool blocksRaycasts = true;  // false: taps go through the branch
};

}  // namespace zv
