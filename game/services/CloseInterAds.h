#pragma once
// Close-button handlers that show an interstitial when a popup is closed (the
// popups' close buttons are wired to them). They work from the first launch
// and ignore the countdown gap; showing one restarts the countdown.
#include "engine/core/Component.h"

namespace zv {

class CloseInterAds : public Component {
 public:
  // An interstitial now, if one is loaded.
  void CloseAds();
  // The same after the pet tutorial, once the player owns at least two pets.
  void ClosePetTutorialAds();
};

}  // namespace zv
