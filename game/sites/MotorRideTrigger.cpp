#include "game/sites/MotorRideTrigger.h"

#include "game/characters/Player.h"
#include "game/core/EventManager.h"
#include "game/data/LandProfile.h"
#include "game/services/BaseAdsManager.h"
#include "game/sites/TradeSite.h"

namespace zv {
namespace {
constexpr int kBridge = 3;  // the unlock type of the bridge to the next land
}  // namespace

bool MotorRideTrigger::IsOpen() {
  LandProfile* lands = LandProfile::Instance();
  return lands && lands->GetUnlockRemain(0, kBridge) == 0;
}

void MotorRideTrigger::Start() {
  regionUnlock_ = EventSubscription(GameEvent::OnRegionUnlock, this, &MotorRideTrigger::OnRegionUnlock);
  motorActive_ = EventSubscription(GameEvent::OnMotorActive, this, &MotorRideTrigger::OnMotor);
  motorInactive_ = EventSubscription(GameEvent::OnMotorInactive, this, &MotorRideTrigger::OnMotor);
  ApplyLock();
}

// Whichever land's bridge was paid: only land 1's opens the ride, and reading
// the remainder again costs nothing.
void MotorRideTrigger::OnRegionUnlock(GameEvent, Component*, const std::any&) { ApplyLock(); }

void MotorRideTrigger::ApplyLock() {
  const bool open = IsOpen();
  TradeSite::SetShown(tips, !open);
  gameObject()->SetActive(open);
}

void MotorRideTrigger::OnMotor(GameEvent e, Component*, const std::any&) {
  TradeSite::SetShown(motor, e == GameEvent::OnMotorInactive);
}

void MotorRideTrigger::OnTriggerEnter(Collider& other) {
  Player* player = TradeSite::PlayerOf(other);
  // A player already riding needs no second ride; one whose ride waits in a
  // cave is offered a fresh one.
  if (!player || player->IsRiding()) return;
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads || !ads->RewardedAdsIsReady()) {
    TradeSite::SetShown(noAds, true);
    return;
  }
  // The reward pays once, at a later frame, whatever the player does meanwhile.
  Ref<MotorRideTrigger> self(this);
  ads->ShowRewardAds(BaseAdsManager::RewardType::Moto, [self] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnMotorActive, self.get());
  });
}

void MotorRideTrigger::OnTriggerExit(Collider&) { TradeSite::SetShown(noAds, false); }

}  // namespace zv
