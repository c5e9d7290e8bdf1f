// The player selling at land 1's counter, seen from the game camera that
// follows it: the striped stall with its shopkeeper, the price board (the
// land's red mine icon, "1", a coin), the crate of red ore where the sold
// mines fly, and the coin pop-ups rising over the player's tag.
#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/sites/SellRegion.h"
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
    if (!player || !land || !land->sellRegion) return;
    // A full basket and more, walking up to the counter with its back to the camera.
    player->AddMine(90);
    player->transform()->SetPosition(land->sellRegion->transform()->position() + Vector3{0.3f, 0, -0.4f});
    player->transform()->SetEulerAngles({0, -10, 0});
  }
};

void Build() { examples::StartGameSceneWith<Setup>(); }

bool Paper(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.8f; }
bool Green(const Color& c) { return c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool Gold(const Color& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.45f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "sites";
  ex.build = Build;
  ex.frames = 40;  // the camera settles on the player, halfway through the sale
  ex.frameChecks = {
      {"the price board's light face stands over the stall",
       [](const examples::Frame& f) { return f.Count(150, 438, 340, 498, Paper) > 4000; }},
      {"the land's red mine icon is on the board",
       [](const examples::Frame& f) { return f.Count(160, 448, 215, 488, examples::OreRed) > 150; }},
      {"a gold coin follows the price",
       [](const examples::Frame& f) { return f.Count(285, 448, 330, 488, Gold) > 400; }},
      {"the green and white awning shows under the board",
       [](const examples::Frame& f) { return f.Count(120, 378, 370, 458, Green) > 5000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
