/*
 * Opens the pet shop popup when the player enters the trigger, stopping the player first and
 * preparing the tutorial if it applies.
 */
#include "game/ui/EnterPetShop.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/characters/Player.h"
#include "game/data/Profile.h"
#include "game/ui/PetShopPop.h"
#include "game/ui/PetSystem.h"

namespace zv {

class PetShopPop* EnterPetShop::PetShopPop() {
  // The popup is hidden while closed, so it is found below its (shown) root.
  if (!pop_)
    if (GameObject* root = GameObject::Find(kSystemName))
      if (Transform* t = root->transform()->Find(kPopPath)) pop_ = t->gameObject()->GetComponent<class PetShopPop>();
  // A failed search leaves pop_ empty, so the next call searches again.
  return pop_.get();
}

void EnterPetShop::OnTriggerEnter(Collider& other) {
  if (other.gameObject()->name() != "Player") return;
  class PetShopPop* pop = PetShopPop();
  // Checked before movement is switched off, so a missing popup does not leave the player stuck.
  if (!pop) return;
  PetSystem::SetPlayerMove(false);
  Profile* profile = Profile::Instance();
  const Player* player = PetSystem::ThePlayer();
  // Index 0 is land 1. Any owned pet, or 9 gems instead of 10, skips the tutorial.
  if (profile && player && player->landIdx == 0 && profile->PetInInventory()->petNewDatas.empty() &&
      profile->Gem() >= TUTORIAL_GEMS)
    pop->FirstOpen();
  pop->gameObject()->SetActive(true);
}

}  // namespace zv
