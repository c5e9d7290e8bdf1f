/*
 * Runs the magnet offer from opening to acceptance. OnEnable chooses between the free and the
 * watch button by the profile's Magnet flag, and both ways of accepting end in Accept, which hides
 * the view and posts the boost events. The free click sets the flag and accepts at once, while the
 * watch click accepts only from the advertisement's callback. Awake has to store the face's own
 * colour before RefreshReadyLook first paints over it.
 */
#include "game/boosts/MagnetView.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/boosts/CircleAdButton.h"
#include "game/core/EventManager.h"
#include "game/data/Profile.h"
#include "game/services/BaseAdsManager.h"

namespace zv {
namespace {
void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void MagnetView::Awake() {
  if (activeFace) faceColor_ = activeFace->color();
}

void MagnetView::OnEnable() {
  RefreshReadyLook();
  const Profile* profile = Profile::Instance();
  const bool freeUsed = profile && profile->Magnet();
  SetShown(closeButton, freeUsed);
  SetShown(activeButton, freeUsed);
  SetShown(freeButton, !freeUsed);
  if (freeUsed || !freeButton) return;
  StopPulse();  // opened again while the last pulse still ran
  pulse_ = DOScale(freeButton->transform(), 1.f, PULSE_TIME).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void MagnetView::RefreshReadyLook() {
  const Profile* profile = Profile::Instance();
  const bool watchOffered = profile && profile->Magnet();
  // With the free magnet on offer, or without a profile, this stays false even when no
  // advertisement is ready.
  unavailable_ = watchOffered && !BaseAdsManager::RewardedReadyNow();
  SetShown(activeBadge, !unavailable_);
  if (activeFace) activeFace->SetColor(unavailable_ ? NOT_READY_FACE : faceColor_);
}

void MagnetView::Update() {
  // Calls 1 to 29 return here and the 30th refreshes; OnEnable refreshes by itself, so a reopened
  // offer never waits for the count.
  if (++readyCheck_ < READY_CHECK_FRAMES) return;
  readyCheck_ = 0;
  RefreshReadyLook();
}

void MagnetView::OnDestroy() {
  // The pulse only runs while the free magnet is on offer.
  StopPulse();
}

void MagnetView::StopPulse() {
  if (pulse_.IsActive()) pulse_.Kill();
  // The empty handle lets StopPulse run again harmlessly, as when OnDestroy follows a free click.
  pulse_ = Tween();
}

void MagnetView::OnFreeButtonClicked() {
  StopPulse();
  if (Profile* profile = Profile::Instance()) profile->SetMagnet(true);  // saved at once: free only once, ever
  Accept();
}

void MagnetView::OnActiveButtonClicked() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads) return;
  if (!BaseAdsManager::RewardedReadyNow()) {
    // Nothing to watch: the tap says so instead of doing nothing.
    RefreshReadyLook();
    CircleAdButton::ShowNoAdTip(noAdTip);
    return;
  }
  // The offer stays open until the advertisement has paid out.
  ads->ShowRewardAds(BaseAdsManager::RewardType::Capacity, [self = Ref<MagnetView>(this)] {
    // The view may be gone when the advertisement pays; then neither boost event is posted.
    if (self) self->Accept();
  });
}

void MagnetView::Accept() {
  gameObject()->SetActive(false);
  if (EventManager* bus = EventManager::Instance()) {
    // The land travels as an int in std::any, so a listener must cast to exactly int.
    bus->PostNotification(GameEvent::OnMagnetActive, this, std::any(landIdx));
    bus->PostNotification(GameEvent::OnCapacityActive, this);
  }
}

void MagnetView::OnCloseButtonClicked() { gameObject()->SetActive(false); }

void MagnetView::OpenMagnetView() {
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(GameEvent::OnMagnetPickup, nullptr, std::any(0));
}

}  // namespace zv
