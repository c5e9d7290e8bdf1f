// The bot's dealings with pets: when to walk into the pet shop, which buttons
// of the shop, the hatching popup and the inventory to press, and where the
// pet shop comes in the order of the pads (the rule is written in Autoplay.h).
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "content/world/UnlockPads.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/characters/Player.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/sites/UnlockItem.h"
#include "game/sites/UnlockRegion.h"
#include "game/ui/PetEggOutcome.h"
#include "game/ui/PetInventoryPop.h"
#include "game/ui/PetShopPop.h"
#include "game/world/Land.h"

namespace zv::app {
namespace {

constexpr int kPetShopType = 1;
// An egg for an advertisement (with too few gems for one) is fetched at most
// this often, in seconds of game time: a free egg now and then, not a trip per
// advertisement.
constexpr double kAdEggEvery = 300.0;

GameObject* Shown(const RefBase& link) {
  Object* o = link.object();
  GameObject* go = dynamic_cast<GameObject*>(o);
  if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
  return go && go->activeInHierarchy() ? go : nullptr;
}

int Gems() {
  const Profile* profile = Profile::Instance();
  return profile ? profile->Gem() : 0;
}

int EggPrice() {
  const Player* player = dynamic_cast<Player*>(WorldPawn::ThePlayer());
  return GameFormula::GetPetPrice(player ? player->landIdx : 0);
}

// The doorstep trigger of the land's pet shop, once the shop is open.
const Transform* ShopDoor(const Land& land) {
  const UnlockRegion* pad = UnlockRegion::Find(land, kPetShopType);
  const UnlockItem* shop = pad ? pad->unlockItem.get() : nullptr;
  if (!shop || !shop->IsOpen() || !shop->buildingGroup) return nullptr;
  const Transform* door = shop->buildingGroup->Find(content::kPetShopTriggerName);
  return door && door->gameObject()->activeInHierarchy() ? door : nullptr;
}

// The first closed slot that the coins pay for, with a pet owned to put there; or -1.
int SlotToBuy(const PetInventoryData& inv, const PetInventoryPop& screen) {
  const Profile* profile = Profile::Instance();
  for (size_t s = 0; s < PetInventoryPop::SLOT_COUNT; ++s)
    if (!inv.unLocks[s] && profile->Coin() >= static_cast<float>(screen.unLockSlots[s]) && inv.petNewDatas.size() > s)
      return static_cast<int>(s);
  return -1;
}

}  // namespace

bool Autoplay::PetShopBeforeBridge(const Land& land) {
  return land.landIdx == 0 || Gems() >= GameFormula::GetPetPrice(land.landIdx);
}

GameObject* Autoplay::PetSystemObject() {
  // Looked up once, with its popups: a search of the whole scene every frame
  // cost more than the game's own frame, and the bot asks after the popups
  // on every search for a tap.
  if (!petSystem_ || !petSystem_->activeInHierarchy()) {
    petSystem_ = GameObject::Find("PetSystem");
    for (size_t i = 0; i < petPopups_.size(); ++i) {
      Transform* t = petSystem_ ? petSystem_->transform()->Find(kPetPopupPaths[i]) : nullptr;
      petPopups_[i] = t ? t->gameObject() : nullptr;
    }
  }
  return petSystem_ && petSystem_->activeInHierarchy() ? petSystem_.get() : nullptr;
}

GameObject* Autoplay::PetPop(PetPopup which) {
  if (!PetSystemObject()) return nullptr;
  GameObject* popup = petPopups_[static_cast<size_t>(which)].get();
  return popup && popup->activeSelf() ? popup : nullptr;
}

bool Autoplay::PetPopupShown() {
  for (PetPopup which : {PetPopup::UnlockReward, PetPopup::EggOutcome, PetPopup::Shop, PetPopup::Inventory})
    if (PetPop(which)) return true;
  return false;
}

std::optional<const GameObject*> Autoplay::PetButton() {
  GameObject* system = PetSystemObject();
  Profile* profile = Profile::Instance();
  if (!system || !profile) return std::nullopt;
  auto pop = [this](PetPopup which) { return PetPop(which); };
  const bool rich = Gems() >= EggPrice();
  // One egg a visit for an advertisement, when one is ready.
  auto adEgg = [this](const Ref<GameObject>& adsImage) {
    if (eggsByAd_ >= 1 || !AdsWorthTrying() || !Shown(adsImage)) return false;
    ++eggsByAd_;
    adEggAt_ = Time::timeAsDouble();
    return true;
  };
  if (GameObject* go = pop(PetPopup::UnlockReward)) return go->transform()->Find("Panel/CloseButton")->gameObject();
  if (GameObject* go = pop(PetPopup::EggOutcome)) {
    const auto* egg = go->GetComponent<PetEggOutcome>();
    if (egg->hatching()) return nullptr;  // the hatch plays: nothing to tap, over it or under it
    if (rich && Shown(egg->diamondBtn)) return egg->diamondBtn->gameObject();
    if (adEgg(egg->adsImage)) return egg->watchAdBtn->gameObject();
    return egg->closeBtn->gameObject();
  }
  if (GameObject* go = pop(PetPopup::Shop)) {
    const auto* shop = go->GetComponent<PetShopPop>();
    if (rich) return shop->diamondBtn->gameObject();
    if (adEgg(shop->adsImage)) return shop->watchAdBtn->gameObject();
    return shop->closeBtn->gameObject();
  }
  PetInventoryData* inv = profile->PetInInventory();
  if (GameObject* go = pop(PetPopup::Inventory)) {
    const auto* screen = go->GetComponent<PetInventoryPop>();
    if (const int s = SlotToBuy(*inv, *screen); s >= 0)
      return screen->equipPets[static_cast<size_t>(s)].lockImage->gameObject();
    if (!inventoryDone_) {
      inventoryDone_ = true;
      return screen->equipBestBtn->gameObject();
    }
    return go->transform()->Find("Panel/CloseButton")->gameObject();
  }
  eggsByAd_ = 0;  // no pet popup open: the next visit may watch for an egg again
  // Something to do on the inventory screen: a pet not looked at yet, or a slot to buy.
  const Transform* invT = system->transform()->Find("Canvas/PetInventory");
  const auto* screen = invT ? invT->gameObject()->GetComponent<PetInventoryPop>() : nullptr;
  if (!screen || inv->petNewDatas.empty()) return std::nullopt;
  if (inv->petNewDatas.size() == ownedAtLastLook_ && SlotToBuy(*inv, *screen) < 0) return std::nullopt;
  const GameObject* button = GameObject::Find("HUD/PetButton");
  if (!button || !button->activeInHierarchy()) return std::nullopt;
  ownedAtLastLook_ = inv->petNewDatas.size();
  inventoryDone_ = false;
  return button;
}

bool Autoplay::GoToPetShop(const Land& land, const Vector3& at, Vector2 hole, Vector2& heading) {
  const Transform* door = ShopDoor(land);
  const bool rich = Gems() >= GameFormula::GetPetPrice(land.landIdx);
  const bool adEgg = AdsWorthTrying() && Time::timeAsDouble() - adEggAt_ >= kAdEggEvery;
  if (!door || !(rich || adEgg)) {
    petDoorNext_ = false;
    return false;
  }
  const bool wasPast = petDoorNext_;
  WalkIntoDoor(*door, at, hole, petDoorNext_, heading);
  if (!wasPast && petDoorNext_ && !rich) adEggAt_ = Time::timeAsDouble();  // this trip is the advertised egg's
  return true;
}

}  // namespace zv::app
