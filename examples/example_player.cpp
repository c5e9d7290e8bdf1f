// The player deep down land 1's hole (depth 40, the camera following it well
// below the ground and seeing through the near wall), with a part-full basket,
// on its back: the figure in its orange shirt and
// yellow helmet, the shovel, the mines stacked in the basket, the overhead tag
// with the load, level and experience bar.
#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

constexpr int kDepth = 40;

class Setup : public Component {
 public:
  int frame = 0;
  void Update() override {
    if (++frame != 2) return;
    Player* player = GameManager::Instance()->Player();
    Land* land = GameManager::Instance()->GetLand(0);
    if (!player || !land) return;
    // On the current layer's floor, in the middle, its back (and basket) to the camera.
    player->transform()->SetPosition(land->digGroup->TransformPoint({0.4f, (1.f - kDepth) * Land::LAYER_HEIGHT, 0.6f}));
    player->transform()->SetEulerAngles({0, 20, 0});
    player->AddMine(14);
    player->Dig();
  }
};

void Build() {
  examples::StartGameSceneWith<Setup>([] { LandProfile::Instance()->FindOrAddLandData(0).SetDepth(kDepth); });
}

bool Helmet(const Color& c) { return c.r > 0.85f && c.g > 0.75f && c.b < 0.3f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "player";
  ex.build = Build;
  ex.frames = 40;  // the camera settles on the player
  ex.frameChecks = {
      {"the carried mines stand out red in the basket on the player's back",
       [](const examples::Frame& f) { return f.Count(170, 350, 370, 600, examples::OreRed) > 150; }},
      {"the player's yellow helmet shows above the basket",
       [](const examples::Frame& f) { return f.Count(170, 350, 370, 600, Helmet) > 60; }},
  };
  return examples::RunExample(argc, argv, ex);
}
