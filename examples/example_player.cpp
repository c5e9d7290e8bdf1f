// The player deep down land 1's hole (depth 40, the camera following it well
// below the ground and seeing through the near wall), with a part-full basket,
// on its back: the figure in its orange shirt and
// yellow helmet, the shovel, the mines stacked in the basket, the overhead tag
// with the load, level and experience bar.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

constexpr int kDepth = 40;

void Build() {
  // On the current layer's floor, in the middle, its back (and basket) to the camera.
  examples::StartGameSceneWithPlayerAt([](const Land& land) { return examples::OnHoleFloor(land, kDepth, 0.4f, 0.6f); },
                                       20, [] { LandProfile::Instance()->FindOrAddLandData(0).SetDepth(kDepth); },
                                       [](Player& player) {
                                         player.AddMine(14);
                                         player.Dig();
                                       });
}

bool Helmet(const Color& c) { return c.r > 0.85f && c.g > 0.75f && c.b < 0.3f; }

}  // namespace

int main(int argc, char** argv) {
  return examples::RunExample(
      argc, argv,
      {.name = "player",
       .build = Build,
       .frames = 40,  // the camera settles on the player
       .frameChecks = {
           examples::MoreThan("the carried mines stand out red in the basket on the player's back",
                              {170, 350, 370, 600}, examples::OreRed, 150),
           examples::MoreThan("the player's yellow helmet shows above the basket", {170, 350, 370, 600}, Helmet, 60),
       }});
}
