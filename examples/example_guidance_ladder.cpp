// Down land 1's hole (six layers) with coins enough for the worker shop: the
// guidance leads out of the hole, an arrow on the floor to the ladder's foot,
// one standing up along the ladder, and one on the ground from its top on
// towards the worker shop's pad.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

constexpr int kDepth = 6;

void Build() {
  // On the current layer's floor, left of the middle, facing the ladder.
  examples::StartGameSceneWithPlayerAt(
      [](const Land& land) { return examples::OnHoleFloor(land, kDepth, -1.2f, -0.8f); }, 40,
      [] {
        LandProfile::Instance()->FindOrAddLandData(0).SetDepth(kDepth);
        Profile::Instance()->SetCoin(500);
      });
}

bool Chevron(const Color& c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.95f && c.b < 0.35f; }

}  // namespace

int main(int argc, char** argv) {
  return examples::RunExample(
      argc, argv,
      {.name = "guidance_ladder",
       .build = Build,
       .frames = 40,
       .frameChecks = {
           examples::MoreThan("chevrons stand up along the ladder", {400, 545, 475, 665}, Chevron, 600),
           examples::MoreThan("an arrow leads on along the ground from the ladder's top", {150, 625, 400, 680}, Chevron,
                              400),
       }});
}
