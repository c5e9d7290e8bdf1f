/*
 * Polls readiness by counting frames, so the button can lag behind a change by up to 91 frames.
 */
#include "game/services/RewardReady.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace zv {

void RewardReady::Start() {
  if (auto* button = GetComponent<Button>()) button->SetInteractable(false);
}

void RewardReady::Update() {
  if (count < 90) {
    ++count;
    return;
  }
  count = 0;
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  // Without a manager the button goes off.
  if (auto* button = GetComponent<Button>()) button->SetInteractable(ads && ads->RewardedAdsIsReady());
}

}  // namespace zv
