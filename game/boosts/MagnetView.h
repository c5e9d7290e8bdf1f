#pragma once
// MagnetView: the offer that opens when the player picks up a magnet. The
// player's first magnet ever is free (a pulsing free button); every later one
// costs a rewarded advertisement (close and watch buttons). Accepting starts
// the magnet boost for the offer's land together with a capacity boost.
// While no advertisement is ready the watch button looks it, as the boost
// buttons do: greyed, its AD badge hidden, and a tap says why.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace zv {

class GameObject;
class Image;

class MagnetView : public Component {
 public:
  int landIdx = 0;  // the land whose magnet was picked up (0..7); set by the main screen before it opens
  Ref<GameObject> closeButton;
  Ref<GameObject> activeButton;  // accept for an advertisement
  Ref<GameObject> freeButton;    // accept for free (the first magnet)
  Ref<GameObject> gesture;       // a hint next to the free button; the logic leaves it alone
  Ref<Image> activeFace;         // the watch button's face; greyed while no advertisement is ready
  Ref<GameObject> activeBadge;   // its AD badge, hidden then
  Ref<GameObject> noAdTip;       // says why a tap on the watch button did nothing

  static constexpr float PULSE_TIME = 0.5f;      // seconds of one swell of the free button
  static constexpr int READY_CHECK_FRAMES = 30;  // the open offer looks at the ad's readiness this often
  static constexpr float NO_AD_TIP_TIME = 1.5f;  // seconds of real time the tip shows
  static constexpr Color NOT_READY_FACE{0.5f, 0.52f, 0.55f, 1};

  // Click handlers.
  void OnCloseButtonClicked();
  void OnActiveButtonClicked();
  void OnFreeButtonClicked();
  // Posts OnMagnetPickup for land 0, as a picked-up magnet does; a debugging aid.
  static void OpenMagnetView();

  void Awake() override;
  void OnEnable() override;
  // The open offer keeps the watch button's look in step with the advertisement.
  void Update() override;
  void OnDestroy() override;

  // True while the watch button is offered but no advertisement is ready (greyed).
  bool LooksUnavailable() const { return unavailable_; }

 private:
  // Hides the offer and starts both boosts.
  void Accept();
  void StopPulse();
  void RefreshReadyLook();
  Tween pulse_;  // the free button's swelling, while it is offered
  bool unavailable_ = false;
  Color faceColor_{1, 1, 1, 1};  // the watch button's own colour, read when the offer wakes
  int readyCheck_ = 0;           // frames since the last readiness check
};

}  // namespace zv
