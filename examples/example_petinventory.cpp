// The pet inventory with a full first page: twelve pets owned (page 1/2), all
// three slots open and filled by "equip best" with the strongest, the total
// bonus over them.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/data/Profile.h"
#include "game/pets/PetBaseDataAsset.h"
#include "game/pets/PetInventoryData.h"
#include "game/ui/PetInventoryPop.h"

using namespace zv;

namespace {

void Show() {
  PetInventoryData& inv = *Profile::Instance()->PetInInventory();
  for (int k = 0; k < 12; ++k) {
    const PetBaseData* pet = inv.PetBaseDataAsset().GetBasePet(k / 6, k % 6);
    PetNewData owned;
    owned.id = pet->id, owned.landidx = pet->landidx, owned.name = pet->name;
    inv.AddPet(&owned);
  }
  inv.unLocks = {true, true, true};
  auto* pop = GameObject::Find("PetSystem")
                  ->transform()
                  ->Find("Canvas/PetInventory")
                  ->gameObject()
                  ->GetComponent<PetInventoryPop>();
  pop->OpenPetInventory();
  pop->OnEquipBest();
}

// The picture of slot `k` (0..2 the equip slots, 3..11 the page) holds a pet
// before its stage's light backdrop, read at the picture's top right corner.
bool PictureShowsAPet(const examples::Frame& f, int k) {
  const int row = k < 3 ? 0 : 1 + (k - 3) / 3, column = k < 3 ? k : (k - 3) % 3;
  const float x = 125.f + 145.f * float(column), y = row == 0 ? 785.f : 600.f - 172.5f * float(row - 1);
  const Color back = f.At(int(x) + 50, int(y) + 50);
  if (back.r + back.g + back.b < 1.8f) return false;  // the dark cover of an empty slot
  auto like = [back](const Color& c) {
    return std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) < 0.12f;
  };
  const int backdrop = f.Count(x - 50, y - 50, x + 50, y + 50, like);
  return backdrop > 3000 && backdrop < 9000;  // of 10000: the rest is the pet
}

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "petinventory";
  ex.build = [] { examples::StartGameSceneAndShow(Show); };
  ex.frames = 12;
  for (int k = 0; k < 12; ++k)
    ex.frameChecks.push_back(
        {std::string(k < 3 ? "equip slot " : "page slot ") + std::to_string(k < 3 ? k + 1 : k - 2) + " shows its pet",
         [k](const examples::Frame& f) { return PictureShowsAPet(f, k); }});
  return examples::RunExample(argc, argv, ex);
}
