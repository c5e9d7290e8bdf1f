/*
 * Start picks the button and checks at once; Update then adds up frame time and checks again each
 * time the threshold is passed.
 */
#include "game/services/RewardedAdsButtonSelfCheck.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/services/BaseAdsManager.h"

namespace zv {

void RewardedAdsButtonSelfCheck::Start() {
  // A button set by the scene is kept; otherwise the one on this object is used.
  if (!_adButton) _adButton = GetComponent<Button>();
  Check();
}

void RewardedAdsButtonSelfCheck::Update() {
  if (!_adButton) {
    Debug::LogWarning("_adButton not detected.");
    return;
  }
  _adButtonInteractCheckTime += Time::deltaTime();
  if (_adButtonInteractCheckTime > _adButtonInteractCheckTimeThreshold) {
    _adButtonInteractCheckTime = 0;
    Check();
  }
}

void RewardedAdsButtonSelfCheck::Check() {
  if (!_adButton) return;
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  _adButton->SetInteractable(ads && ads->RewardedAdsIsReady());
}

}  // namespace zv
