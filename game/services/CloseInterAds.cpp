/*
 * Popup-close handlers that ask the ads manager for an immediate interstitial, and do nothing when
 * the manager is absent or none is loaded.
 */
#include "game/services/CloseInterAds.h"

#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/services/BaseAdsManager.h"

namespace zv {

void CloseInterAds::CloseAds() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (ads && ads->InterstitialIsReady()) ads->ShowFalstInterstitial();
}

void CloseInterAds::ClosePetTutorialAds() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  Profile* profile = Profile::Instance();
  if (!ads || !profile || !ads->InterstitialIsReady()) return;
  // One pet shows nothing; the second brings the size to 2.
  if (profile->PetInInventory()->petNewDatas.size() >= 2) ads->ShowFalstInterstitial();
}

}  // namespace zv
