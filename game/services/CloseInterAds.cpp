#include "game/services/CloseInterAds.h"

#include "game/services/BaseAdsManager.h"

namespace zv {

void CloseInterAds::CloseAds() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (ads && ads->InterstitialIsReady()) ads->ShowFalstInterstitial();
}

}  // namespace zv
