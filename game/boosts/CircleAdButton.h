#pragma once
// CircleAdButton: one timed boost on the HUD (speed-up, capacity, magnet,
// motorcycle). While on offer it shows the advertisement icon and, for the
// offers that expire, a bar running out over `colddown` seconds; a paid click
// starts the boost. While the boost runs a ring fills over its duration; when
// it is full the button posts the boost's "inactive" event and hides.
//
// States: hidden (object inactive), offering (adIcon shown, isActive false),
// running (ring filling, isActive true). A countdown goes on while the main
// screen hides its button, and still ends the boost.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/GameEvent.h"

namespace zv {

class GameObject;
class Image;

class CircleAdButton : public Component {
 public:
  enum class CircleButtonType : int32_t { SpeedUp = 0, Capacity = 1, Magnet = 2, Motor = 3 };

  static constexpr float DEFAULT_COLDDOWN = 15.f;  // seconds an offer stays before it expires
  static constexpr float NO_AD_TIP_TIME = 1.5f;    // seconds of real time the "no advertisement" tip shows
  static constexpr int READY_CHECK_FRAMES = 30;    // an offer on screen looks at the ad's readiness this often
  static constexpr Color NOT_READY_FACE{0.5f, 0.52f, 0.55f, 1};

  // --- authored --------------------------------------------------------------------
  CircleButtonType type = CircleButtonType::SpeedUp;
  Ref<Image> circleBar;               // the countdown ring (radial fill 0..1 over the boost)
  Ref<Image> colddownBar;             // the offer's expiry bar; only the buttons that offer with an expiry have one
  Ref<Image> adIcon;                  // shown while the boost is on offer and an advertisement is ready
  Ref<Image> face;                    // the button's coloured face; greyed while no advertisement is ready
  Ref<GameObject> noAdTip;            // says why a tap did nothing (shown for NO_AD_TIP_TIME)
  float colddown = DEFAULT_COLDDOWN;  // seconds of game time

  // --- run-time state ----------------------------------------------------------------
  float duration = 0.f;   // seconds of game time the boost runs (GameFormula::adCircleTime)
  bool isActive = false;  // a countdown started and the button was not re-armed: clicks do nothing
  Tween coundownTweener;  // the boost countdown in progress (inactive handle when none)
  Tween colddownTweener;  // the offer expiry, made once, paused until an offer restarts it

  // Click handlers of the speed-up and the capacity button: ask for a rewarded
  // advertisement, and start the boost when it pays.
  void OnSpeedUpButtonClicked();
  void OnCapacityButtonClicked();
  // Puts the boost on offer with an expiry (needs a rewarded advertisement ready).
  void ShowButton();
  // Puts the boost on offer without an expiry (needs a rewarded advertisement ready).
  void ShowCapacityButton();
  // Starts the boost countdown, or restarts it from the full duration when it runs.
  void BeginCountdown();

  void Awake() override;
  // An offer on screen keeps its look in step with the advertisement's readiness.
  void Update() override;

  // Shows a "no advertisement yet" tip for NO_AD_TIP_TIME seconds of real time.
  static void ShowNoAdTip(const Ref<GameObject>& tip);

  // True while the button is offered but no advertisement is ready (greyed).
  bool LooksUnavailable() const { return unavailable_; }

 private:
  // On offer (when a rewarded advertisement is ready), the ring shown or not; false when not offered.
  bool Offer(bool ringShown);
  // The look of a boost on offer: not running, the advertisement badge, the ring empty (shown or not).
  void ShowOfferLook(bool ringShown);
  // Greys the face and hides the badge while no advertisement is ready, and back.
  void RefreshReadyLook();
  // A paid-for click: `active` is posted when the advertisement pays.
  void OnClicked(GameEvent active);
  void EndCountdown();
  bool unavailable_ = false;
  Color faceColor_{1, 1, 1, 1};  // the face's own colour, read when the button wakes
  int readyCheck_ = 0;           // frames since the last readiness check
};

}  // namespace zv
