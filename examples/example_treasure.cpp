// The treasure popup: land 1's treasure chest found, turning in the picture
// that the treasure camera renders, its name over it, the advertised sale
// (2000 coins, here "LOADING..." while no advertisement is ready) and the
// green sale at once for 500.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/core/GameManager.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

void Show() { GameManager::Instance()->GetLand(0)->OfferFoundTreasure(0); }

bool Gold(const Color& c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.35f; }
bool Backdrop(const Color& c) { return c.b > 0.85f && c.g > 0.8f && c.r > 0.65f && c.r < 0.85f; }
bool Wood(const Color& c) { return c.r > 0.35f && c.r < 0.7f && c.g > 0.18f && c.g < 0.42f && c.b < 0.22f; }
bool Green(const Color& c) { return c.g > 0.55f && c.r < 0.45f && c.b < 0.45f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "treasure";
  ex.build = [] { examples::StartGameSceneAndShow(Show); };
  ex.frames = 12;
  ex.frameChecks = {
      {"the gold ribbon crosses the card's top",
       [](const examples::Frame& f) { return f.Count(100, 715, 440, 770, Gold) > 8000; }},
      {"the treasure camera's picture: its backdrop",
       [](const examples::Frame& f) { return f.Count(175, 430, 365, 610, Backdrop) > 6000; }},
      {"and the chest's wood in it", [](const examples::Frame& f) { return f.Count(175, 430, 365, 610, Wood) > 4000; }},
      {"the green sale at once", [](const examples::Frame& f) { return f.Count(170, 255, 370, 305, Green) > 6000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
