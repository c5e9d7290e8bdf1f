// Land 1's pet shop pad half paid, seen from the game camera as the player
// walks up to it: the ring around "50" lit gold for the half still owed (the
// half paid shows dark), the coin inside it; the hole and the monument's pad
// with its "DEPTH 50" sign on the left.
#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/sites/UnlockRegion.h"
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
    const UnlockRegion* pad = UnlockRegion::Find(*land, 1);
    player->transform()->SetPosition(pad->transform()->position() + Vector3{-2.6f, 0, -2.4f});
    player->transform()->SetEulerAngles({0, 10, 0});
  }
};

void Build() {
  examples::StartGameSceneWith<Setup>([] {
    LandProfile::Instance()->SetUnlockRemain(0, 0, 0);   // the worker shop stands
    LandProfile::Instance()->SetUnlockRemain(0, 1, 50);  // half of the pet shop's 100 paid
  });
}

bool RingGold(const Color& c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.9f && c.b < 0.35f; }
bool RingDark(const Color& c) { return c.r < 0.45f && c.g < 0.5f && c.b < 0.4f && c.g > 0.2f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "pads";
  ex.build = Build;
  ex.frames = 20;
  ex.frameChecks = {
      {"the ring's right half is lit gold (the half still owed)",
       [](const examples::Frame& f) { return f.Count(458, 420, 484, 470, RingGold) > 150; }},
      {"its left half is dark (the half paid)",
       [](const examples::Frame& f) {
         return f.Count(378, 420, 404, 470, RingDark) > 150 && f.Count(378, 420, 404, 470, RingGold) < 30;
       }},
  };
  return examples::RunExample(argc, argv, ex);
}
