/*
 * Sells pet eggs and plays their hatch. Both ways of buying, gems and advertisement, go through
 * BuyEgg, which stores the pet before any animation starts; StartAniamtion then only shows what
 * was already won, and BuyComplete fills the result panel. The hatching_ flag blocks another buy
 * from the start of a hatch until its result or until the popup closes. OnEnable and OnDisable
 * form a pair: what one hides, holds or watches, the other gives back, except that the
 * first-purchase tutorial keeps the player held after closing.
 */
#include "game/ui/PetEggOutcome.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"
#include "game/fx/GameVibrate.h"
#include "game/pets/PetShopData.h"
#include "game/services/BaseAdsManager.h"
#include "game/ui/PetSlotWidgets.h"
#include "game/ui/PetSystem.h"

namespace zv {
namespace {

// A value outside the three listed styles reads "Low".
const char* RarityName(PetBaseData::RarityStyle r) {
  switch (r) {
    case PetBaseData::RarityStyle::Low:
      return "Low";
    case PetBaseData::RarityStyle::Normal:
      return "Normal";
    case PetBaseData::RarityStyle::High:
      return "High";
  }
  return "Low";
}

}  // namespace

int PetEggOutcome::LandIdx() const { return PetSystem::PlayerLand(); }

int PetEggOutcome::diamonCost() const { return GameFormula::GetPetPrice(LandIdx()); }

// The price is checked before the draw, so a player short of gems never reaches RewardPet. That
// call returns the pet and writes its id into `id`; BuyPet may still refuse, and then the draw is
// dropped and nothing is counted. With a price of 0, as after an advertisement, a balance of 0
// gems passes the check.
int PetEggOutcome::BuyEgg(int landIdx, int gemPrice) {
  Profile* profile = Profile::Instance();
  const PetShopData* shop = PetSystem::ShopData(landIdx);
  if (!profile || !shop || shop->petDatas.empty() || profile->Gem() < gemPrice) return -1;
  int id = -1;
  const std::shared_ptr<PetNewData> pet = shop->RewardPet(id);
  if (!pet || !profile->BuyPet(gemPrice, *pet)) return -1;
  ++PlayCounters::Current().eggsHatched;
  return id;
}

std::shared_ptr<Sprite> PetEggOutcome::EggSprite(std::map<int, std::shared_ptr<Sprite>>& cache) {
  // Pictures are numbered from 1: land index 2 has key 3 and loads "egg03". With no player the
  // first land's egg is used.
  const int key = PetSystem::ThePlayer() ? PetSystem::PlayerLand() + 1 : 1;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  Sprite* loaded = Resources::Load<Sprite>("UI/popup/Egg/egg0" + std::to_string(key));
  // The resources own their sprites for the whole run; the cache only points at them.
  std::shared_ptr<Sprite> s(std::shared_ptr<void>(), loaded);
  cache.emplace(key, s);
  return s;
}

// A missing hand gives back a default Tween, so callers need no test of their own. The link binds
// the endless loop to the hand's object.
Tween PetEggOutcome::ShakeForever(Transform* hand) {
  if (!hand) return Tween();
  return DOShakeRotation(hand, 1.f, 10.f, 5, 90.f, true).SetLoops(-1).SetLink(hand->gameObject());
}

void PetEggOutcome::Awake() { PetSystem::BindBuyButtons(*this); }

void PetEggOutcome::OnEnable() {
  const bool ready = BaseAdsManager::RewardedReadyNow();
  PetSystem::SetShown(adsImage, ready);
  PetSystem::SetShown(loadingText, !ready);
  if (petSystem) {
    petSystem->HideOther();
    // The stages count their watchers, so this popup may add itself once only; watching_ remembers
    // that it owes the matching call with false.
    if (!watching_) petSystem->WatchStages(true);
    watching_ = true;
  }
  PetSystem::SetPlayerMove(false);
  if (diamonCostText) diamonCostText->SetText(std::to_string(diamonCost()));
  if (eggImage) eggImage->SetSprite(EggSprite(sprites));
}

// Closing in the middle of a hatch loses no pet, as BuyEgg stored it before the animation began.
// The flag must be cleared here because the killed sequence no longer reaches BuyComplete, and
// every later buy would be refused.
void PetEggOutcome::OnDisable() {
  if (hatch_.IsActive()) hatch_.Kill();
  hatching_ = false;
  if (petSystem) {
    petSystem->DisplayOther();
    if (watching_) petSystem->WatchStages(false);
  }
  watching_ = false;
  PetSystem::SetShown(maskPanel, false);
  // After the first purchase the player is led on to the pet inventory: the
  // hint shows and the character waits for it.
  PetSystem::SetShown(nextPet, firstBuy);
  PetSystem::SetPlayerMove(!firstBuy);
  // The close hand's lesson is over; the next hand (the hint) shakes on until it is tapped.
  if (gestureShake_.IsActive()) gestureShake_.Kill();
  // Cleared last because the hint and the player's movement above both depend on it. The next
  // close then hides the hint and lets the player move.
  firstBuy = false;
}

// Killing the shake leaves the hand at whatever angle it had reached, so its rotation is set back
// to zero.
void PetEggOutcome::CloseNextHint() {
  PetSystem::SetShown(nextPet, false);
  if (gestureNextShake_.IsActive()) gestureNextShake_.Kill();
  if (gestureNext) gestureNext->SetLocalEulerAngles({0, 0, 0});
}

void PetEggOutcome::OnDestroy() {
  if (hatch_.IsActive()) hatch_.Kill();
  StopTutorial();
}

void PetEggOutcome::StopTutorial() {
  if (gestureShake_.IsActive()) gestureShake_.Kill();
  if (gestureNextShake_.IsActive()) gestureNextShake_.Kill();
}

// Earlier shakes are stopped first, so that a second call does not leave two endless tweens
// turning the same hand. The firstBuy flag set here lasts until the popup is closed.
void PetEggOutcome::FirstOpen() {
  StopTutorial();
  gestureShake_ = ShakeForever(gesture.get());
  gestureNextShake_ = ShakeForever(gestureNext.get());
  firstBuy = true;
}

// Hiding the object is enough: OnDisable does the rest of the closing work.
void PetEggOutcome::OnClosePetShop() { gameObject()->SetActive(false); }

void PetEggOutcome::ShowBuyButtons(bool shown) {
  PetSystem::SetShown(background, shown);
  PetSystem::SetShown(watchAdBtn, shown);
  PetSystem::SetShown(diamondBtn, shown);
}

void PetEggOutcome::HideEffects() {
  PetSystem::SetShown(eggImage, false);
  PetSystem::SetShown(eggFlash, false);
  PetSystem::SetShown(eggMagic, false);
}

// Shows the hatch of a pet that is already bought; `idx` is its id in the land's shop. A hatch
// still playing is dropped for the new one. Without the egg or pet picture there is nothing to
// animate, and the result appears at once.
void PetEggOutcome::StartAniamtion(int idx) {
  if (hatch_.IsActive()) hatch_.Kill();
  hatching_ = true;
  ShowBuyButtons(false);
  PetSystem::SetShown(eggPet, false);
  if (!eggImage || !eggPet) return BuyComplete(idx);
  Transform* egg = eggImage->transform();
  Transform* pet = eggPet->transform();
  // The last hatch left the egg hidden, shrunk to 0.01 and perhaps turned, so each of these is
  // reset before it drops again.
  egg->gameObject()->SetActive(true);
  egg->SetLocalScale(vec3::one);
  egg->SetLocalEulerAngles({0, 0, 0});
  egg->SetLocalPosition(pet->localPosition() + Vector3{0, DROP_HEIGHT, 0});
  Ref<PetEggOutcome> self = this;
  // With the default duration the steps add up as follows: drop 0.5, hop 0.5, settle 0.1, shake 3
  // and swell 0.5 bring the reveal at 4.6 seconds; shrinking takes 0.5 and the pause 1.5, so the
  // result comes at 6.6. REVEAL_AT and HatchSeconds repeat these numbers and must change with
  // them.
  hatch_ = Tweens::NewSequence()
               .Append(DOMove(egg, pet->position(), 0.5f).SetEase(Ease::OutExpo))
               .AppendCallback([egg, pet] { egg->SetLocalPosition(pet->localPosition()); })
               .Append(DOBlendableMoveBy(egg, {0, 0.35f, 0}, 0.5f).SetEase(bounce))
               .Append(DOMove(egg, pet->position(), 0.1f).SetEase(Ease::OutExpo))
               .AppendCallback([self, egg] {
                 if (!self) return;
                 // Both overlays are placed now that the egg has landed, though the flash is shown
                 // only 3.5 seconds later, at the reveal.
                 for (const Ref<RectTransform>& fx : {self->eggMagic, self->eggFlash})
                   if (fx) fx->transform()->SetLocalPosition(egg->localPosition());
                 PetSystem::SetShown(self->eggMagic, true);
               })
               .Append(DOShakeRotation(egg, 3.f, {0, 0, 30}, 3, 90.f, true).SetEase(Ease::OutExpo))
               .AppendCallback([self] {
                 if (self) PetSystem::SetShown(self->eggMagic, false);
               })
               .Append(DOScale(egg, 1.15f, 0.5f).SetEase(Ease::OutExpo))
               .AppendCallback([self, idx] {
                 if (!self) return;
                 PetSystem::SetShown(self->eggFlash, true);
                 const PetShopData* shop = PetSystem::ShopData(self->LandIdx());
                 const PetBaseData* drawn = shop ? shop->GetBasePet(idx) : nullptr;
                 if (drawn && self->petSystem && self->eggPet) self->petSystem->ShowPet(*self->eggPet, *drawn);
                 PetSystem::SetShown(self->eggPet, true);
                 GameVibrate::MediumVibrate();
               })
               .Append(DOScale(egg, 0.01f, 0.5f).SetEase(Ease::OutExpo))
               .AppendCallback([self] {
                 // The egg has shrunk to almost nothing; hiding it with its effects leaves the pet
                 // alone on view for `duration` seconds.
                 if (self) self->HideEffects();
               })
               .AppendInterval(duration)
               .AppendCallback([self, idx] {
                 if (!self) return;
                 self->HideEffects();
                 PetSystem::SetShown(self->eggPet, false);
                 self->BuyComplete(idx);
               })
               .SetLink(this);
}

// Ends the hatch and lets the player buy again. If the shop has no pet with this id, the panel
// still opens but keeps its former picture and texts.
void PetEggOutcome::BuyComplete(int idx) {
  hatching_ = false;
  ShowBuyButtons(true);
  const PetShopData* shop = PetSystem::ShopData(LandIdx());
  const PetBaseData* pet = shop ? shop->GetBasePet(idx) : nullptr;
  if (pet) {
    if (rawImage && petSystem) petSystem->ShowPet(*rawImage, *pet);
    if (petName) petName->SetText(pet->name);
    if (petbuffText) petbuffText->SetText(PetSlotWidgets::BuffText(pet->buff));
    if (petRarityText) petRarityText->SetText(std::string("RARITY:") + RarityName(pet->rerity));
  }
  if (firstBuy) PetSystem::SetShown(maskPanel, true);
}

void PetEggOutcome::OnBuyPetUseDiamond() {
  if (hatching_) return;  // a tap during the hatch buys nothing
  const int id = BuyEgg(LandIdx(), diamonCost());
  if (id < 0) return;
  StartAniamtion(id);
}

void PetEggOutcome::OnBuyPetWatchAd() {
  // The advertisement picture doubles as the record of readiness: OnEnable showed it only if a
  // rewarded advertisement was ready at that moment.
  if (hatching_ || !adsImage || !adsImage->activeSelf()) return;
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads) return;
  ads->ShowRewardAds(BaseAdsManager::RewardType::Pet, [self = Ref<PetEggOutcome>(this)] {
    // The advertisement paid: the egg is the player's even if the popup closed meanwhile.
    const int id = BuyEgg(PetSystem::PlayerLand(), 0);
    if (!self) return;
    if (id < 0) return;
    // Activation comes before the hatch: a popup closed meanwhile has to be open again, with its
    // OnEnable run, for the hatch to be seen.
    self->gameObject()->SetActive(true);
    self->StartAniamtion(id);
  });
}

}  // namespace zv
