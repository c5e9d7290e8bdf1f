// Land 1's pet shop pad half paid, seen from the game camera as the player
// walks up to it: the ring around "50" lit gold for the half still owed (the
// half paid shows dark), the coin inside it; the hole and the monument's pad
// with its "DEPTH 50" sign on the left.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/data/LandProfile.h"
#include "game/sites/UnlockRegion.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

void Build() {
  examples::StartGameSceneWithPlayerAt(
      [](const Land& land) {
        return examples::Beside(land, *UnlockRegion::Find(land, 1)->transform(), {-2.6f, 0, -2.4f});
      },
      10,
      [] {
        LandProfile::Instance()->SetUnlockRemain(0, 0, 0);   // the worker shop stands
        LandProfile::Instance()->SetUnlockRemain(0, 1, 50);  // half of the pet shop's 100 paid
      });
}

bool RingGold(const Color& c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.9f && c.b < 0.35f; }
bool RingDark(const Color& c) { return c.r < 0.45f && c.g < 0.5f && c.b < 0.4f && c.g > 0.2f; }

}  // namespace

int main(int argc, char** argv) {
  return examples::RunExample(argc, argv,
                              {.name = "pads",
                               .build = Build,
                               .frames = 20,
                               .frameChecks = {
                                   examples::MoreThan("the ring's right half is lit gold (the half still owed)",
                                                      {458, 420, 484, 470}, RingGold, 150),
                                   examples::RatherThan("its left half is dark (the half paid)", {378, 420, 404, 470},
                                                        RingDark, 150, RingGold, 30),
                               }});
}
