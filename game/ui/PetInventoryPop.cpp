/*
 * Drives the pet inventory popup: a row of equip slots above a paged grid of owned pets. The
 * inventory in the profile is the single source, and the widgets are redrawn from it by
 * RefreshInventory for the grid and RefreshEquip for the slots. Taps change the inventory first
 * and the widgets after. RefreshEquip also rebuilds the line of pets in the world, so a change
 * that skips it shows there only at the next refresh, at the latest when the popup closes.
 */
#include "game/ui/PetInventoryPop.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PlayCounters.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/ui/PetEggOutcome.h"
#include "game/ui/PetEquip.h"
#include "game/ui/PetSystem.h"

namespace zv {
namespace {

PetInventoryData* Inventory() {
  Profile* profile = Profile::Instance();
  return profile ? profile->PetInInventory() : nullptr;
}

// Makes `button` run only `action`.
template <class F>
void OnlyAction(const Ref<Button>& button, F action) {
  if (!button) return;
  // Refreshes run many times over the same buttons; without this, each would add one more listener
  // and a single tap would act repeatedly.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(action);
}

}  // namespace

// Rounds up, so one pet more than PAGE_SIZE makes a second page. An empty inventory still has one
// page, and the text reads "1/1".
int PetInventoryPop::PageCount(size_t owned) {
  if (owned == 0) return 1;
  return static_cast<int>(std::ceil(static_cast<float>(owned) / static_cast<float>(PAGE_SIZE)));
}

// One decimal is shown: a total of 1.5 reads "TOTAL BONUS:x 1.5".
std::string PetInventoryPop::BonusText(float total) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "TOTAL BONUS:x %.1f", static_cast<double>(total));
  return buf;
}

const zv::PetBaseDataAsset& PetInventoryPop::PetBaseDataAsset() const { return Inventory()->PetBaseDataAsset(); }

void PetInventoryPop::Awake() {
  Ref<PetInventoryPop> self = this;
  auto bind = [self](const Ref<Button>& b, void (PetInventoryPop::*f)()) {
    if (b)
      b->onClick.AddListener([self, f] {
        if (self) (self.get()->*f)();
      });
  };
  bind(equipBestBtn, &PetInventoryPop::OnEquipBest);
  bind(preBtn, &PetInventoryPop::PrePage);
  bind(nextBtn, &PetInventoryPop::NextPage);
  // Panels are found by name, numbered from 1 through both groups: "Pet1" is the first equip slot,
  // and the grid starts at the number after the last slot. Renaming a panel in the scene breaks
  // the match, and its entry is then left unbuilt.
  auto build = [this](PetUIInfo& info, int number) {
    const std::string name = "Pet" + std::to_string(number);
    Transform* panel = transform()->Find(name);
    if (!panel) return;
    info.Build(*panel);
    info.petButton = panel->gameObject()->GetComponent<Button>();
    GameObject* lock = PetSlotWidgets::ChildNamed(*panel, "Locked");
    info.lockImage = lock ? lock->GetComponent<Button>() : nullptr;
    info.empty = PetSlotWidgets::ChildNamed(*panel, "Equip_Empty");
  };
  for (int s = 0; s < SLOT_COUNT; ++s) build(equipPets[static_cast<size_t>(s)], s + 1);
  for (int k = 0; k < PAGE_SIZE; ++k) build(inventoryPets[static_cast<size_t>(k)], SLOT_COUNT + 1 + k);
}

void PetInventoryPop::OnEnable() {
  if (petSystem) {
    petSystem->HideOther();
    if (!watching_) petSystem->WatchStages(true);
    watching_ = true;
  }
  PetSystem::SetPlayerMove(false);
  // Each opening starts on the first page; this must be set before the refreshes, which work out
  // their indexes from it.
  page = 1;
  ShowPage();
  RefreshInventory();
  RefreshEquip();
}

void PetInventoryPop::OnDisable() {
  if (petSystem) {
    petSystem->DisplayOther();
    if (watching_) petSystem->WatchStages(false);
  }
  watching_ = false;
  // Taking a pet off by a tap does not rebuild the line in the world, so this refresh brings the
  // line up to date on closing.
  RefreshEquip();
  if (gestureShake_.IsActive()) gestureShake_.Kill();
  PetSystem::SetPlayerMove(true);
}

void PetInventoryPop::OnDestroy() {
  if (gestureShake_.IsActive()) gestureShake_.Kill();
}

void PetInventoryPop::OpenPetInventory() {
  if (petSystem) petSystem->HideOther();
  PetSystem::SetPlayerMove(false);
  gameObject()->SetActive(true);
}

void PetInventoryPop::OpenPetInventoryFirst() {
  OpenPetInventory();
  PetSystem::SetShown(maskPanel, true);
  // A hand still shaking from an earlier call is stopped, so that two loops never turn it
  // together.
  if (gestureShake_.IsActive()) gestureShake_.Kill();
  gestureShake_ = PetEggOutcome::ShakeForever(gesture.get());
}

void PetInventoryPop::ClosePetInventory() { gameObject()->SetActive(false); }

void PetInventoryPop::ShowPage() {
  const PetInventoryData* inv = Inventory();
  if (pageText)
    pageText->SetText(std::to_string(page) + "/" + std::to_string(PageCount(inv ? inv->petNewDatas.size() : 0)));
}

void PetInventoryPop::ShowBonus() {
  PetInventoryData* inv = Inventory();
  if (buffText && inv) buffText->SetText(BonusText(inv->TotlaBonus()));
}

// Each cell is first covered and stripped of its listener, and uncovered only when a pet is found
// for it. Cells past the last owned pet therefore end up empty and do nothing when tapped.
void PetInventoryPop::RefreshInventory() {
  PetInventoryData* inv = Inventory();
  if (!inv) return;
  // Written with its namespace because inside this class the method of the same name hides the
  // type.
  const zv::PetBaseDataAsset& catalogue = inv->PetBaseDataAsset();
  for (int k = 0; k < PAGE_SIZE; ++k) {
    PetUIInfo& slot = inventoryPets[static_cast<size_t>(k)];
    PetSystem::SetShown(slot.empty, true);
    slot.HideBadges();
    if (slot.petButton) slot.petButton->onClick.RemoveAllListeners();
    // Pages count from 1 and cells from 0: the first cell of page 2 shows the pet at index
    // PAGE_SIZE.
    const size_t i = static_cast<size_t>((page - 1) * PAGE_SIZE + k);
    if (i >= inv->petNewDatas.size()) continue;
    const PetNewData& owned = *inv->petNewDatas[i];
    const PetBaseData* pet = catalogue.GetBasePet(owned.landidx, owned.id);
    if (!pet) continue;  // a pet the catalogue no longer has stays covered
    slot.Show(*pet, petSystem.get());
    // The listener keeps the cell number and not the pet; OnTapPet works out the pet from the page
    // shown at the time of the tap.
    OnlyAction(slot.petButton, [self = Ref<PetInventoryPop>(this), k] {
      if (self) self->OnTapPet(k);
    });
    PetSystem::SetShown(slot.lockImage, false);
    PetSystem::SetShown(slot.empty, false);
  }
}

// A slot is in one of three states: locked, with its price and a lock that buys it; open and
// empty, with its cover on and no listener; or filled, where a tap takes the pet off.
void PetInventoryPop::RefreshEquip() {
  ShowBonus();
  ShowPage();
  PetInventoryData* inv = Inventory();
  if (!inv) return;
  const zv::PetBaseDataAsset& catalogue = inv->PetBaseDataAsset();
  for (int s = 0; s < SLOT_COUNT; ++s) {
    PetUIInfo& slot = equipPets[static_cast<size_t>(s)];
    if (!inv->unLocks[static_cast<size_t>(s)]) {
      PetSystem::SetShown(slot.lockImage, true);
      if (slot.lockImage) {
        if (GameObject* num = PetSlotWidgets::ChildNamed(*slot.lockImage->transform(), "num"))
          if (Text* t = num->GetComponentInChildren<Text>(true))
            t->SetText(std::to_string(unLockSlots[static_cast<size_t>(s)]));
        OnlyAction(slot.lockImage, [self = Ref<PetInventoryPop>(this), s] {
          if (self) self->BuySlot(s);
        });
      }
      continue;
    }
    slot.HideBadges();
    if (slot.petButton) slot.petButton->onClick.RemoveAllListeners();
    PetSystem::SetShown(slot.lockImage, false);
    // An empty slot is marked by the name PetEmpty. A pet the catalogue does not know is drawn as
    // an empty slot too.
    const PetNewData& held = *inv->petActive[static_cast<size_t>(s)];
    const PetBaseData* pet =
        held.name != PetInventoryData::PetEmpty ? catalogue.GetBasePet(held.landidx, held.id) : nullptr;
    PetSystem::SetShown(slot.empty, pet == nullptr);
    if (!pet) continue;
    slot.Show(*pet, petSystem.get());
    OnlyAction(slot.petButton, [self = Ref<PetInventoryPop>(this), s] {
      if (self) self->OnTapEquipped(s);
    });
  }
  // Done last, and only when there is an inventory: the pets in the world follow the slots just
  // drawn.
  if (petEquip) petEquip->Equip();
}

void PetInventoryPop::OnTapPet(int pageSlot) {
  PetInventoryData* inv = Inventory();
  const size_t i = static_cast<size_t>((page - 1) * PAGE_SIZE + pageSlot);
  // The index is tested again because the inventory is read afresh at the tap.
  if (!inv || i >= inv->petNewDatas.size()) return;
  inv->Equip(inv->petNewDatas[i]);
  ShowBonus();
  RefreshEquip();
}

// Covers the one slot by hand in place of a full refresh; only the bonus is worked out again here.
void PetInventoryPop::OnTapEquipped(int slot) {
  PetInventoryData* inv = Inventory();
  if (!inv) return;
  PetUIInfo& ui = equipPets[static_cast<size_t>(slot)];
  PetSystem::SetShown(ui.empty, true);
  if (ui.petButton) ui.petButton->onClick.RemoveAllListeners();  // an empty slot takes nothing off
  inv->UnEquip(slot);
  ShowBonus();
}

void PetInventoryPop::BuySlot(int slot) {
  Profile* profile = Profile::Instance();
  PetInventoryData* inv = Inventory();
  if (!profile || !inv) return;
  const int price = unLockSlots[static_cast<size_t>(slot)];
  // A balance equal to the price is enough. With less, the tap changes nothing.
  if (profile->Coin() < static_cast<float>(price)) return;
  inv->unLocks[static_cast<size_t>(slot)] = true;
  profile->SetCoin(profile->Coin() - static_cast<float>(price));  // its save keeps the open slot too
  PlayCounters::Current().coinsSpent += static_cast<uint64_t>(price);
  PetUIInfo& ui = equipPets[static_cast<size_t>(slot)];
  PetSystem::SetShown(ui.lockImage, false);
  PetSystem::SetShown(ui.empty, true);
}

// Both the grid and the slots are redrawn, as EquipBest may change several slots at once.
void PetInventoryPop::OnEquipBest() {
  if (PetInventoryData* inv = Inventory()) inv->EquipBest();
  RefreshInventory();
  RefreshEquip();
}

// On the first page the number stays at 1, and the same page is drawn again.
void PetInventoryPop::PrePage() {
  if (page > 1) --page;
  ShowPage();
  RefreshInventory();
}

void PetInventoryPop::NextPage() {
  const PetInventoryData* inv = Inventory();
  // The page moves on only if the next one exists: with two pages, page 2 stays because 3 is more
  // than 2.
  if (inv && page + 1 <= PageCount(inv->petNewDatas.size()) && !inv->petNewDatas.empty()) ++page;
  ShowPage();
  RefreshInventory();
}

}  // namespace zv
