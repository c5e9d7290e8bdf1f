// The player on land 1's surface with three pets in a line behind it: the
// mirage lizard follows the player, the star whale calf the lizard and the
// starfall dragon the calf. The player walks to the right below the hole; the pets run
// after it, each a pet's length behind the one before.
#include <utility>

#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/Profile.h"
#include "game/pets/PetBaseDataAsset.h"
#include "game/pets/PetInventoryData.h"
#include "game/ui/PetEquip.h"

using namespace zv;

namespace {

constexpr std::pair<int, int> kLine[] = {{1, 4}, {7, 3}, {7, 5}};  // land and id of each pet, in slot order
constexpr float kWalk = 2.f;                                       // units a second, to the right

class Setup : public Component {
 public:
  int frame = 0;
  Vector3 start{0, 0, 0};
  void Update() override {
    Player* player = GameManager::Instance()->Player();
    if (!player) return;
    if (++frame == 2) {
      PetInventoryData& inv = *Profile::Instance()->PetInInventory();
      inv.unLocks = {true, true, true};
      for (auto [land, id] : kLine) {
        const PetBaseData* pet = inv.PetBaseDataAsset().GetBasePet(land, id);
        PetNewData owned;
        owned.id = pet->id, owned.landidx = pet->landidx, owned.name = pet->name;
        inv.AddPet(&owned);
        inv.Equip(inv.petNewDatas.back());
      }
      GameObject::Find("PetSystem")->GetComponent<PetEquip>()->Equip();
      start = player->transform()->position() + Vector3{-5, 0, -0.8f};
      player->transform()->SetEulerAngles({0, 90, 0});
    }
    if (frame >= 2) player->transform()->SetPosition(start + Vector3{kWalk * float(frame - 2) / 60.f, 0, 0});
  }
};

bool Teal(const Color& c) { return c.g > 0.45f && c.b > 0.45f && c.r < 0.6f * c.g && c.b > 0.8f * c.g; }
bool Blue(const Color& c) { return c.b > 0.45f && c.r < 0.5f * c.b && c.g < 0.75f * c.b; }
bool Pink(const Color& c) { return c.r > 0.6f && c.b > 0.4f && c.g < 0.6f * c.r && c.b > c.g * 1.2f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "petfollow";
  ex.build = [] { examples::StartGameSceneWith<Setup>(); };
  ex.frames = 200;
  // Frame units from the bottom left; the player stands at about (283, 120).
  ex.frameChecks = {
      {"the mirage lizard right behind the player",
       [](const examples::Frame& f) { return f.Count(150, 70, 265, 160, Teal) > 300; }},
      {"the star whale calf behind the lizard",
       [](const examples::Frame& f) { return f.Count(90, 110, 200, 190, Blue) > 500; }},
      {"the starfall dragon last", [](const examples::Frame& f) { return f.Count(100, 170, 200, 270, Pink) > 300; }},
  };
  return examples::RunExample(argc, argv, ex);
}
