// The depth-unlock popup as land 1, where the player is, reaches depth 100: "HOLE #1" on the blue
// ribbon, "DEPTH 100", the elevator car with its yellow arrows, "ELEVATOR
// UNLOCKED", its line of news and the green OK button, over the dimmed world.
#include <any>

#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/core/EventManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"

using namespace zv;

namespace {

void Show() {
  LandProfile::Instance()->FindOrAddLandData(0).SetDepth(100);
  EventManager::Instance()->PostNotification(GameEvent::OnDepthUnlock, nullptr, std::any(0));
}

bool Blue(const Color& c) { return c.b > 0.8f && c.r < 0.35f && c.g > 0.45f && c.g < 0.65f; }
bool Green(const Color& c) { return c.g > 0.55f && c.r < 0.45f && c.b < 0.45f; }
bool ArrowYellow(const Color& c) { return c.r > 0.9f && c.g > 0.7f && c.g < 0.9f && c.b < 0.3f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "unlockpop";
  ex.build = [] { examples::StartGameSceneAndShow(Show); };
  ex.frames = 10;
  ex.frameChecks = {
      {"the blue ribbon crosses the card's top",
       [](const examples::Frame& f) { return f.Count(100, 650, 440, 730, Blue) > 4000; }},
      {"the elevator's yellow arrows in the icon",
       [](const examples::Frame& f) { return f.Count(215, 470, 325, 580, ArrowYellow) > 300; }},
      {"the green OK button at the card's foot",
       [](const examples::Frame& f) { return f.Count(160, 240, 380, 340, Green) > 4000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
