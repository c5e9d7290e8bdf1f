/*
 * Gives the pet popups their shared services: hiding the other canvases, drawing pet pictures from
 * the land stages, and reaching the player and the pet catalogue. The static helpers look up the
 * player or the profile on each call and keep nothing, so they can be used before either exists.
 */
#include "game/ui/PetSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/Profile.h"
#include "game/pets/PetBaseData.h"
#include "game/pets/PetBaseDataAsset.h"
#include "game/ui/PetInShopAnimation.h"

namespace zv {

// The part of a stage picture one pet stands in: three cells a row, two rows.
constexpr float kCellWidth = 0.26f, kCellHeight = 0.5f;

void PetSystem::SetOthersActive(bool active) {
  // Dropping dead links first lets the loop below dereference each entry without a test.
  std::erase_if(canvas, [](const Ref<Transform>& t) { return !t; });
  for (const Ref<Transform>& t : canvas) t->gameObject()->SetActive(active);
}

void PetSystem::HideOther() { SetOthersActive(false); }

void PetSystem::DisplayOther() { SetOthersActive(true); }

PetInShopAnimation* PetSystem::Stage(int landIdx) const {
  // Lands outside the list give null, and so does an empty entry inside it.
  if (landIdx < 0 || landIdx >= static_cast<int>(petInShopAnimations.size())) return nullptr;
  return petInShopAnimations[static_cast<size_t>(landIdx)].get();
}

void PetSystem::ShowPet(RawImage& image, const PetBaseData& pet) const {
  const PetInShopAnimation* stage = Stage(pet.landidx);
  // Without a stage the texture is cleared, so a reused slot can't keep another land's picture.
  image.SetTexture(stage ? stage->texture() : nullptr);
  const PetBaseData::IconRect r = pet.PetIconRect(kCellWidth, kCellHeight);
  image.uvRect = {r.x, r.y, r.width, r.height};
}

void PetSystem::WatchStages(bool watching) {
  // A popup that passes true has to pass false when it closes, as PetShopPop does in OnEnable and
  // OnDisable.
  for (const Ref<PetInShopAnimation>& s : petInShopAnimations)
    if (s) s->Watch(watching);
}

void PetSystem::SetShown(const RefBase& link, bool shown) {
  Object* o = link.object();
  // The link may hold an object or a component. A cast of null gives null, so an empty link does
  // nothing.
  if (auto* go = dynamic_cast<GameObject*>(o)) go->SetActive(shown);
  if (auto* c = dynamic_cast<Component*>(o)) c->gameObject()->SetActive(shown);
}

Player* PetSystem::ThePlayer() {
  GameManager* registry = GameManager::Instance();
  return registry ? registry->Player() : nullptr;
}

void PetSystem::SetPlayerMove(bool enable) {
  if (Player* player = ThePlayer()) player->enableMove = enable;
}

int PetSystem::PlayerLand() {
  const Player* player = ThePlayer();
  return player ? player->landIdx : 0;
}

const PetBaseDataAsset* PetSystem::Catalogue() {
  Profile* profile = Profile::Instance();
  return profile ? &profile->PetInInventory()->PetBaseDataAsset() : nullptr;
}

const PetShopData* PetSystem::ShopData(int landIdx) {
  const PetBaseDataAsset* catalogue = Catalogue();
  if (!catalogue || landIdx < 0) return nullptr;
  const std::vector<PetShopData>& shops = catalogue->PetShopDatas();
  // The result points into the catalogue's list and is only borrowed. With two shops, indices 0
  // and 1 are valid and 2 gives null.
  return landIdx < static_cast<int>(shops.size()) ? &shops[static_cast<size_t>(landIdx)] : nullptr;
}

}  // namespace zv
