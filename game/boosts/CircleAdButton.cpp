#include "game/boosts/CircleAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/data/GameFormula.h"
#include "game/services/BaseAdsManager.h"

namespace zv {
namespace {

void SetShown(const Ref<Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

void Post(GameEvent e, Component* sender) {
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(e, sender);
}

}  // namespace

void CircleAdButton::Awake() {
  duration = GameFormula::adCircleTime[static_cast<size_t>(type)];
  if (face) faceColor_ = face->color();
  if (noAdTip) noAdTip->SetActive(false);
  if (!colddownBar) return;
  // Made once and kept (no auto-kill) so that every offer restarts the same expiry.
  Ref<Image> bar = colddownBar;
  colddownTweener = Tweens::Float(0.f, 1.f, colddown,
                                  [bar](float f) {
                                    if (bar) bar->SetFillAmount(f);
                                  })
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .OnComplete([this] { gameObject()->SetActive(false); })
                        .SetLink(this)
                        .Pause();
}

bool CircleAdButton::Offer(bool ringShown) {
  if (!BaseAdsManager::RewardedReadyNow()) return false;
  gameObject()->SetActive(true);
  ShowOfferLook(ringShown);
  return true;
}

void CircleAdButton::ShowOfferLook(bool ringShown) {
  isActive = false;
  if (circleBar) {
    circleBar->SetFillAmount(0.f);  // a full ring would read as a boost still running
    SetShown(circleBar, ringShown);
  }
  RefreshReadyLook();
}

void CircleAdButton::RefreshReadyLook() {
  unavailable_ = !isActive && !BaseAdsManager::RewardedReadyNow();
  SetShown(adIcon, !isActive && !unavailable_);
  if (face) face->SetColor(unavailable_ ? NOT_READY_FACE : faceColor_);
}

void CircleAdButton::Update() {
  if (isActive || ++readyCheck_ < READY_CHECK_FRAMES) return;
  readyCheck_ = 0;
  RefreshReadyLook();
}

void CircleAdButton::ShowButton() {
  if (!Offer(false)) return;
  if (colddownBar) {
    colddownBar->SetFillAmount(0.f);
    SetShown(colddownBar, true);
    colddownTweener.Restart();
  }
}

void CircleAdButton::ShowCapacityButton() { Offer(true); }

void CircleAdButton::OnSpeedUpButtonClicked() { OnClicked(GameEvent::OnSpeedupActive); }

void CircleAdButton::OnCapacityButtonClicked() { OnClicked(GameEvent::OnCapacityActive); }

void CircleAdButton::OnClicked(GameEvent active) {
  if (isActive) return;
  if (colddownBar) {
    // The offer no longer expires, paid or not.
    colddownTweener.Pause();
    SetShown(colddownBar, false);
  }
  if (!BaseAdsManager::RewardedReadyNow()) {
    // Nothing to watch: the tap says so instead of doing nothing.
    RefreshReadyLook();
    ShowNoAdTip(noAdTip);
    return;
  }
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads) return;
  // Every boost offer labels its advertisement Capacity.
  ads->ShowRewardAds(BaseAdsManager::RewardType::Capacity, [self = Ref<CircleAdButton>(this), active] {
    if (!self) return;  // the screen went away before the advertisement paid
    Post(active, self.get());
    self->BeginCountdown();
  });
}

void CircleAdButton::ShowNoAdTip(const Ref<GameObject>& tip) {
  if (!tip) return;
  tip->SetActive(true);
  Tweens::DelayedCall(NO_AD_TIP_TIME, [tip] {
    if (tip) tip->SetActive(false);
  }).SetRealTime();
}

void CircleAdButton::BeginCountdown() {
  isActive = true;
  gameObject()->SetActive(true);
  SetShown(adIcon, false);
  unavailable_ = false;
  if (face) face->SetColor(faceColor_);
  if (circleBar) {
    SetShown(circleBar, true);
    circleBar->SetFillAmount(0.f);
  }
  if (coundownTweener.IsActive()) {
    // Started again while it runs: the full duration again, not added time.
    coundownTweener.Restart();
    return;
  }
  Ref<Image> ring = circleBar;
  coundownTweener = Tweens::Float(0.f, 1.f, duration,
                                  [ring](float f) {
                                    if (ring) ring->SetFillAmount(f);
                                  })
                        .SetEase(Ease::Linear)
                        .OnComplete([this] {
                          coundownTweener = Tween();
                          EndCountdown();
                        })
                        .SetLink(this);
}

void CircleAdButton::EndCountdown() {
  switch (type) {
    case CircleButtonType::SpeedUp:
      Post(GameEvent::OnSpeedupInactive, this);
      break;
    case CircleButtonType::Capacity:
      // Re-armed also when no advertisement is ready now: left marked as
      // running, the button would ignore every tap until some later capacity
      // boost happened to end with one ready.
      if (!Offer(true)) ShowOfferLook(true);
      Post(GameEvent::OnCapacityInactive, this);
      break;
    case CircleButtonType::Magnet:
      Post(GameEvent::OnMagnetInactive, this);
      break;
    case CircleButtonType::Motor:
      Post(GameEvent::OnMotorInactive, this);
      break;
  }
  gameObject()->SetActive(false);
}

}  // namespace zv
