// Land 1's monument half built, seen from the game camera as the player walks
// up to it: the cat statue drawn solid in the land's ore red up to the cut
// (the layer below the top pieces), loose ore pieces on the top two layers,
// the rest of the cat a pale ghost above, and the board in front with the
// count and its padlock.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/data/LandProfile.h"
#include "game/sites/MonumentRegion.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

constexpr int kHalf = 2130;  // of land 1's 4259 pieces

void Build() {
  examples::StartGameSceneWithPlayerAt(
      [](const Land& land) {
        return examples::Beside(land, *land.monumentRegion->transform(), {-1.4f, -0.4f, -3.4f});
      },
      20,
      [] {
        LandProfile& lands = *LandProfile::Instance();
        lands.FindOrAddLandData(0).SetDepth(50);
        lands.SetUnlockRemain(0, 2, 0);  // the monument site stands
        lands.SetMonumentRemain(0, 4259 - kHalf);
      });
}

bool Ghost(const Color& c) { return c.r > 0.9f && c.g > 0.55f && c.g < 0.9f && c.b > 0.55f && c.b < 0.9f; }
bool Piece(const Color& c) { return c.r > 0.9f && c.g > 0.2f && c.g < 0.4f && c.b < 0.4f; }
bool Solid(const Color& c) { return c.r > 0.18f && c.g < 0.28f && c.b < 0.28f && c.r > 2.5f * c.g; }

}  // namespace

int main(int argc, char** argv) {
  return examples::RunExample(
      argc, argv,
      {.name = "monument",
       .build = Build,
       .frames = 20,
       .frameChecks = {
           examples::RatherThan("the cat's head, above the cut, is a pale ghost", {320, 698, 375, 728}, Ghost, 150,
                                Solid, 40),
           examples::MoreThan("loose ore pieces lie on the top layers", {300, 660, 380, 690}, Piece, 200),
           examples::RatherThan("below them the statue is solid ore", {318, 620, 360, 645}, Solid, 150, Ghost, 40),
       }});
}
