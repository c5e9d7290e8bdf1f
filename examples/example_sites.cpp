// The player selling at land 1's counter, seen from the game camera that
// follows it: the striped stall with its shopkeeper, the price board (the
// land's red mine icon, "1", a coin), the crate of red ore where the sold
// mines fly, and the coin pop-ups rising over the player's tag.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/sites/SellRegion.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

void Build() {
  // A full basket and more, walking up to the counter with its back to the camera.
  examples::StartGameSceneWithPlayerAt(
      [](const Land& land) {
        return examples::Beside(land, *land.sellRegion->transform(), {0.3f, 0, -0.4f});
      },
      -10, {}, [](Player& player) { player.AddMine(90); });
}

bool Paper(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.8f; }
bool Green(const Color& c) { return c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool Gold(const Color& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.45f; }

}  // namespace

int main(int argc, char** argv) {
  return examples::RunExample(
      argc, argv,
      {.name = "sites",
       .build = Build,
       .frames = 40,  // the camera settles on the player, halfway through the sale
       .frameChecks = {
           examples::MoreThan("the price board's light face stands over the stall", {150, 438, 340, 498}, Paper, 4000),
           examples::MoreThan("the land's red mine icon is on the board", {160, 448, 215, 488}, examples::OreRed, 150),
           examples::MoreThan("a gold coin follows the price", {285, 448, 330, 488}, Gold, 400),
           examples::MoreThan("the green and white awning shows under the board", {120, 378, 370, 458}, Green, 5000),
       }});
}
