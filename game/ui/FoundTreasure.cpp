/*
 * Sells a dug-up treasure and ends its wait in the land's record. MainScene enables the popup,
 * then updateIMG gives it the model and the land; both sale buttons end in Sell, which pays,
 * clears the record, closes the popup and asks MainScene for the next waiting treasure. The stage
 * is switched on and off with the popup.
 */
#include "game/ui/FoundTreasure.h"

#include "engine/render/RenderTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/services/BaseAdsManager.h"
#include "game/ui/MainScene.h"
#include "game/ui/PopupPlayer.h"

namespace zv {
namespace {
// A layer belongs to a single object, so the model's children must each be moved too, or the
// treasure camera would miss them.
void SetLayerDeep(Transform* t, int layer) {
  t->gameObject()->SetLayer(layer);
  for (Transform* c : t->children()) SetLayerDeep(c, layer);
}
}  // namespace

void FoundTreasure::Awake() {
  if (treasureImage)
    if (GameManager* registry = GameManager::Instance()) treasureImage->SetTexture(registry->treasureRT());
}

void FoundTreasure::OnDisable() {
  if (treasureStage) treasureStage->SetActive(false);
}

void FoundTreasure::OnEnable() {
  if (treasureStage) treasureStage->SetActive(true);
  // Readiness is read once per opening; sellToLib asks again at the press.
  const bool ready = BaseAdsManager::RewardedReadyNow();
  if (coinImage) coinImage->SetActive(ready);
  if (prisText) prisText->SetActive(ready);
  if (loadText) loadText->SetActive(!ready);
}

void FoundTreasure::updateIMG(const GameObject* obj, int land_idx) {
  landIdx = land_idx;
  // The previous copy goes first, so the stage holds one model at most. With a null template it
  // stays empty.
  if (tr) Destroy(tr.get());
  tr = nullptr;
  if (!obj) return;
  GameObject* copy = Instantiate(obj, treasures.get());
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->SetActive(true);
  SetLayerDeep(copy->transform(), TREASURE_LAYER);
  tr = copy;
  if (Tname) Tname->SetText(obj->name());
}

void FoundTreasure::sellToLib() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads || !ads->RewardedAdsIsReady()) return;  // nothing without an advertisement ready now
  ads->ShowRewardAds(BaseAdsManager::RewardType::Treasue, [self = Ref<FoundTreasure>(this)] {
    // The price is read when the advertisement pays, and a popup destroyed meanwhile pays nothing.
    if (self) self->Sell(self->priceToLib, &PlayCounters::adCoinsEarned);
  });
}

void FoundTreasure::sellToPawn() { Sell(priceToPawn, &PlayCounters::treasureCoinsEarned); }

void FoundTreasure::Sell(int coins, double PlayCounters::*income) {
  // An advertisement paid after the popup already ended sells nothing twice.
  if (!gameObject()->activeSelf()) return;
  {
    PlayerPrefs::SaveTogether together;  // the coins and the end of the wait, in one save
    Profile* profile = Profile::Instance();
    profile->SetCoin(profile->Coin() + static_cast<float>(coins));
    PlayCounters::Current().*income += coins;
    // With landIdx at -1 the coins are still paid, but no record is touched.
    if (landIdx >= 0 && landIdx < GameFormula::kLandCount) {
      LandProfile* lands = LandProfile::Instance();
      // -1 marks no waiting treasure; OfferWaitingTreasure looks for indices of 0 and above.
      lands->FindOrAddLandData(landIdx).foundTreasureIdx = -1;
      lands->SaveData();
    }
  }
  landIdx = -1;
  if (tr) Destroy(tr.get());
  tr = nullptr;
  // Must come before OfferWaitingTreasure, which returns at once while this popup is active. It
  // also puts the stage to sleep through OnDisable.
  gameObject()->SetActive(false);
  PopupPlayer::Release();
  // Another land's treasure may be waiting too.
  if (GameManager* registry = GameManager::Instance())
    if (MainScene* screen = registry->MainScene()) screen->OfferWaitingTreasure();
}

}  // namespace zv
