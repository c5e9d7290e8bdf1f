#pragma once
// MagnetView: the offer that opens when the player picks up a magnet. The
// player's first magnet ever is free (a pulsing free button); every later one
// costs a rewarded advertisement (close and watch buttons). Accepting starts
// the magnet boost for the offer's land together with a capacity boost.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace zv {

class GameObject;

class MagnetView : public Component {
 public:
  int landIdx = 0;  // the land whose magnet was picked up (0..7); set by the main screen before it opens
  Ref<GameObject> closeButton;
  Ref<GameObject> activeButton;  // accept for an advertisement
  Ref<GameObject> freeButton;    // accept for free (the first magnet)
  Ref<GameObject> gesture;       // a hint next to the free button; the logic leaves it alone

  static constexpr float PULSE_TIME = 0.5f;  // seconds of one swell of the free button

  // Click handlers.
  void OnCloseButtonClicked();
  void OnActiveButtonClicked();
  void OnFreeButtonClicked();
  // Posts OnMagnetPickup for land 0, as a picked-up magnet does; a debugging aid.
  static void OpenMagnetView();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Hides the offer and starts both boosts.
  void Accept();
  void StopPulse();
  Tween pulse_;  // the free button's swelling, while it is offered
};

}  // namespace zv
