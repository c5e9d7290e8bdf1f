/*
 * Fills the egg shop for the player's current land and sells one egg, for gems or for a watched
 * advertisement. Awake must come first, because it binds the buttons and builds the slot widgets
 * that OnEnable then fills from the land's catalogue. OnEnable hides the other canvases, starts
 * the stages and stops the player, and OnDisable undoes this. Both ways of buying meet in Hatch,
 * which closes the shop and passes the drawn id to eggOutcome.
 */
#include "game/ui/PetShopPop.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameFormula.h"
#include "game/pets/PetShopData.h"
#include "game/services/BaseAdsManager.h"
#include "game/ui/PetEggOutcome.h"
#include "game/ui/PetSystem.h"

namespace zv {
int PetShopPop::LandIdx() const { return PetSystem::PlayerLand(); }

int PetShopPop::diamonCost() const { return GameFormula::GetPetPrice(LandIdx()); }

void PetShopPop::Awake() {
  PetSystem::BindBuyButtons(*this);
  if (diamonCostText) diamonCostText->SetText(std::to_string(diamonCost()));
  petSlots.clear();
  for (const Ref<Transform>& panel : pets) {
    PetUIInfo info;
    if (panel) {
      info.Build(*panel);
      GameObject* rate = PetSlotWidgets::ChildNamed(*panel, "rate");
      info.petRate = rate ? rate->GetComponentInChildren<Text>(true) : nullptr;
    }
    // A missing panel still gets an empty entry, so petSlots keeps the same indices as pets.
    petSlots.push_back(info);
  }
}

void PetShopPop::OnEnable() {
  // Set only here, and OnBuyPetWatchAd reads it back as its permission to run.
  PetSystem::SetShown(adsImage, BaseAdsManager::RewardedReadyNow());
  if (petSystem) {
    petSystem->HideOther();
    petSystem->WatchStages(true);
  }
  PetSystem::SetPlayerMove(false);
  if (diamonCostText) diamonCostText->SetText(std::to_string(diamonCost()));
  const PetShopData* shop = PetSystem::ShopData(LandIdx());
  if (!shop) return;
  // Listed by buff, weakest first (the catalogue keeps its own order, which is the draw's).
  const size_t n = std::min(shop->petDatas.size(), petSlots.size());
  std::array<size_t, 16> order{};
  const size_t shown = std::min(n, order.size());
  std::iota(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), size_t{0});
  // Sorts indices, not pets: buffs 2, 1.5, 2 give the order 1, 0, 2, as equal buffs keep their
  // catalogue order.
  std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown),
                   [shop](size_t a, size_t b) { return shop->petDatas[a].buff < shop->petDatas[b].buff; });
  for (size_t i = 0; i < shown; ++i) {
    const PetBaseData& pet = shop->petDatas[order[i]];
    petSlots[i].Show(pet, petSystem.get());
    if (petSlots[i].petRate) petSlots[i].petRate->SetText(std::to_string(pet.rate) + "%");
  }
}

void PetShopPop::OnDisable() {
  if (petSystem) {
    petSystem->DisplayOther();
    petSystem->WatchStages(false);
  }
  PetSystem::SetShown(maskPanel, false);
  if (gestureShake_.IsActive()) gestureShake_.Kill();
  PetSystem::SetPlayerMove(true);
}

void PetShopPop::OnDestroy() {
  if (gestureShake_.IsActive()) gestureShake_.Kill();
}

void PetShopPop::FirstOpen() {
  PetSystem::SetShown(maskPanel, true);
  // The old shake has to end before its handle is overwritten, or nothing could stop it any more.
  if (gestureShake_.IsActive()) gestureShake_.Kill();
  gestureShake_ = PetEggOutcome::ShakeForever(gesture.get());
  if (eggOutcome) eggOutcome->FirstOpen();
}

void PetShopPop::OnClosePetShop() { gameObject()->SetActive(false); }

void PetShopPop::Hatch(int id) {
  // Closing comes first, so that OnDisable has released the screen and the player before the
  // hatching popup is switched on.
  gameObject()->SetActive(false);
  // Ready for the next opening.
  PetSystem::SetShown(background, true);
  if (watchAdBtn) watchAdBtn->gameObject()->SetActive(true);
  if (diamondBtn) diamondBtn->gameObject()->SetActive(true);
  if (!eggOutcome) return;
  eggOutcome->gameObject()->SetActive(true);
  eggOutcome->StartAniamtion(id);
}

void PetShopPop::OnBuyPetUseDiamond() {
  if (!gameObject()->activeSelf()) return;  // a second tap after the purchase
  const int id = PetEggOutcome::BuyEgg(LandIdx(), diamonCost());
  // A negative id means no egg was bought, and the shop then stays open.
  if (id >= 0) Hatch(id);
}

void PetShopPop::OnBuyPetWatchAd() {
  if (!adsImage || !adsImage->activeSelf()) return;
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads) return;
  // The callback may run after the popup is gone, so it holds a Ref and tests it, and it asks for
  // the land through a static call.
  ads->ShowRewardAds(BaseAdsManager::RewardType::Pet, [self = Ref<PetShopPop>(this)] {
    // The advertisement paid: the egg is the player's even if the shop closed meanwhile.
    const int id = PetEggOutcome::BuyEgg(PetSystem::PlayerLand(), 0);
    if (self && id >= 0) self->Hatch(id);
  });
}

}  // namespace zv
