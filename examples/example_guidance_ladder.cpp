// Down land 1's hole (six layers) with coins enough for the worker shop: the
// guidance leads out of the hole, an arrow on the floor to the ladder's foot,
// one standing up along the ladder, and one on the ground from its top on
// towards the worker shop's pad.
#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

constexpr int kDepth = 6;

class Setup : public Component {
 public:
  int frame = 0;
  void Update() override {
    if (++frame != 2) return;
    Player* player = GameManager::Instance()->Player();
    Land* land = GameManager::Instance()->GetLand(0);
    if (!player || !land) return;
    // On the current layer's floor, left of the middle, facing the ladder.
    player->transform()->SetPosition(
        land->digGroup->TransformPoint({-1.2f, (1.f - kDepth) * Land::LAYER_HEIGHT, -0.8f}));
    player->transform()->SetEulerAngles({0, 40, 0});
  }
};

void Build() {
  examples::StartGameSceneWith<Setup>([] {
    LandProfile::Instance()->FindOrAddLandData(0).SetDepth(kDepth);
    Profile::Instance()->SetCoin(500);
  });
}

bool Chevron(const Color& c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.95f && c.b < 0.35f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "guidance_ladder";
  ex.build = Build;
  ex.frames = 40;
  ex.frameChecks = {
      {"chevrons stand up along the ladder",
       [](const examples::Frame& f) { return f.Count(400, 545, 475, 665, Chevron) > 600; }},
      {"an arrow leads on along the ground from the ladder's top",
       [](const examples::Frame& f) { return f.Count(150, 625, 400, 680, Chevron) > 400; }},
  };
  return examples::RunExample(argc, argv, ex);
}
