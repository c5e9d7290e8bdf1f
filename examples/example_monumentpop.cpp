// The monument popup as land 1's monument is finished: "HOLE #1" on the purple
// ribbon, "Monument finished!", the framed picture of the monument (drawn by
// the monument's own camera, which comes with the statue), the land's new
// mine value and the green OK button.
#include <any>

#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/core/EventManager.h"

using namespace zv;

namespace {

void Show() { EventManager::Instance()->PostNotification(GameEvent::OnMonumentFinish, nullptr, std::any(0)); }

bool Purple(const Color& c) { return c.r > 0.5f && c.r < 0.75f && c.g < 0.5f && c.b > 0.8f; }
bool Green(const Color& c) { return c.g > 0.55f && c.r < 0.45f && c.b < 0.45f; }
bool Gold(const Color& c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.35f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "monumentpop";
  ex.build = [] { examples::StartGameSceneAndShow(Show); };
  ex.frames = 10;
  ex.frameChecks = {
      {"the purple ribbon", [](const examples::Frame& f) { return f.Count(100, 690, 440, 760, Purple) > 6000; }},
      {"the gold headline", [](const examples::Frame& f) { return f.Count(120, 610, 420, 660, Gold) > 800; }},
      {"the green OK button", [](const examples::Frame& f) { return f.Count(160, 200, 380, 300, Green) > 4000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
