/*
 * Keeps the chain of pets that walks behind the player in step with the profile's equip slots.
 * Equip switches the old line off, collects a model for each filled slot, then links the models
 * one behind the other. Models stay in `pets` under their name, so a pet taken off and put on
 * again is not built twice. Start and Update separately wait for the first land's pet shop to open
 * and then show the reward popup once.
 */
#include "game/ui/PetEquip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/characters/PetFollow.h"
#include "game/characters/Player.h"
#include "game/data/LandData.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/ui/PetSystem.h"
#include "game/ui/PetUnlockReward.h"
#include "game/world/Land.h"

namespace zv {

std::string PetEquip::ModelPath(int landidx, const std::string& name) {
  return "Prefabs/Animals/land" + std::to_string(landidx + 1) + "/" + name;
}

void PetEquip::Equip() {
  // Every old follower is switched off and unlinked first; those still equipped are switched on
  // again at the end, and the others stay hidden for later use.
  for (const Ref<PetFollow>& pet : equips) {
    if (!pet) continue;
    pet->gameObject()->SetActive(false);
    pet->isFollow = false;
    pet->target = nullptr;
  }
  equips.clear();
  Profile* profile = Profile::Instance();
  if (!profile) return;
  for (const std::shared_ptr<PetNewData>& slot : profile->PetInInventory()->petActive) {
    if (!slot || slot->name == PetInventoryData::PetEmpty) continue;
    auto found = pets.find(slot->name);
    if (found != pets.end() && found->second) {
      equips.push_back(found->second);
      continue;
    }
    const GameObject* model = Resources::Load<GameObject>(ModelPath(slot->landidx, slot->name));
    if (!model) continue;  // a content error, logged by the resources
    GameObject* go = Instantiate(model);
    go->SetName(slot->name);
    go->transform()->SetLocalScale(petScale);
    auto* follow = go->AddComponent<PetFollow>();
    if (auto* capsule = go->GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);  // it touches nothing
    follow->originScale = petScale;
    pets[slot->name] = follow;
    equips.push_back(follow);
  }
  Player* player = PetSystem::ThePlayer();
  for (size_t k = 0; k < equips.size(); ++k) {
    PetFollow* pet = equips[k].get();
    pet->gameObject()->SetActive(true);
    // The first pet follows the player and each later one the pet before it: with three pets, the
    // third follows the second and the second the first.
    pet->target = k == 0 ? (player ? player->transform() : nullptr) : equips[k - 1]->transform();
    pet->isFollow = true;
    pet->distance = distance;
    pet->transform()->SetLocalScale(pet->originScale);
    // Called last, when the target, distance and scale of this pet are already set.
    pet->InitiPet();
  }
}

void PetEquip::Start() {
  Equip();
  // Waits (a look each frame) for land 1's pet shop to open, if it is still locked now.
  firstLand_ = nullptr;
  // A shop already open at the start leaves firstLand_ null, so the reward is not shown again in
  // later games.
  if (GameObject* go = GameObject::Find("Land1"))
    if (Land* land = go->GetComponent<Land>())
      if (land->landData && land->landData->unlockRemain[PET_SHOP] != 0) firstLand_ = land->landData;
  SetEnabled(firstLand_ != nullptr);  // nothing to look at each frame once the shop is open
}

void PetEquip::Update() {
  if (!firstLand_ || firstLand_->unlockRemain[PET_SHOP] != 0) return;
  // Forgetting the land and switching off the updates before the popup opens makes this happen
  // once only.
  firstLand_ = nullptr;
  SetEnabled(false);
  if (unLockPop) unLockPop->SetPetReward(PetSystem::PlayerLand());
}

}  // namespace zv
