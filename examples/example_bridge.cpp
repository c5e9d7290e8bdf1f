// Land 2 seen from the bridge: land 1's bridge paid, the player halfway over
// the deck, heading east. The deck (in land 1's ground colour, railings either
// side) spans the river in the gap; ahead lies land 2's plot with its own
// hole and its pads.
#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

class Setup : public Component {
 public:
  int frame = 0;
  void Update() override {
    if (++frame != 2) return;
    Player* player = GameManager::Instance()->Player();
    Land* land = GameManager::Instance()->GetLand(0);
    if (!player || !land) return;
    player->transform()->SetPosition(land->transform()->TransformPoint({19.f, 0.5f, 0}));
    player->transform()->SetEulerAngles({0, 90, 0});
  }
};

void Build() {
  examples::StartGameSceneWith<Setup>([] { LandProfile::Instance()->SetUnlockRemain(0, 3, 0); });
}

// The river in the gap, land 1's green (the deck wears it) and land 2's lighter, yellower green.
bool River(const Color& c) { return c.b > 0.7f && c.b > c.r + 0.3f && c.g > c.r + 0.15f; }
bool Land1Green(const Color& c) { return c.r > 0.45f && c.r < 0.62f && c.g > 0.8f && c.b < 0.55f; }
bool Land2Green(const Color& c) { return c.r > 0.64f && c.r < 0.8f && c.g > 0.88f && c.b < 0.55f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "bridge";
  ex.build = Build;
  ex.frames = 20;
  ex.frameChecks = {
      {"the river under the bridge, either side of it",
       [](const examples::Frame& f) {
         return f.Count(100, 560, 300, 760, River) > 25000 && f.Count(100, 150, 300, 300, River) > 15000;
       }},
      {"the deck under the player, in land 1's green",
       [](const examples::Frame& f) { return f.Count(40, 360, 380, 470, Land1Green) > 20000; }},
      {"land 2's plot ahead, in its own green",
       [](const examples::Frame& f) { return f.Count(460, 150, 540, 450, Land2Green) > 12000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
