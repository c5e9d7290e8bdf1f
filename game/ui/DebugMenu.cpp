/*
 * Adds coins, mines and pets to the running game through the profile, the player and the pet
 * inventory, with each button asking DebugManager first and changing nothing when refused.
 */
#include "game/ui/DebugMenu.h"

#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/Profile.h"
#include "game/services/DebugManager.h"

namespace zv {
namespace {
void AddCoins(float coins) {
  if (!DebugManager::PanelAllowed()) return;
  Profile* profile = Profile::Instance();
  profile->SetCoin(profile->Coin() + coins);
}
}  // namespace

void DebugMenu::AddCoin() { AddCoins(kCoin); }
void DebugMenu::AddCoinPro() { AddCoins(kCoinPro); }

void DebugMenu::AddMine() {
  if (!DebugManager::PanelAllowed()) return;
  GameManager* registry = GameManager::Instance();
  // Without a GameManager or a player the press does nothing.
  if (Player* player = registry ? registry->Player() : nullptr) player->AddMine(kMines);
}

void DebugMenu::AddAllPet() {
  if (!DebugManager::PanelAllowed()) return;
  PetInventoryData* inventory = Profile::Instance()->PetInInventory();
  for (const PetShopData& land : inventory->PetBaseDataAsset().PetShopDatas()) {
    for (const PetBaseData& pet : land.petDatas) {
      PetNewData owned;
      owned.id = pet.id;
      owned.name = pet.name;
      // The land comes from the pet's own entry, not from the shop entry being walked.
      owned.landidx = pet.landidx;
      owned.active = false;
      inventory->AddPet(&owned);
    }
  }
}

}  // namespace zv
