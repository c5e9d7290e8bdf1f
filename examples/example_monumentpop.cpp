// The monument popup as land 1's monument is finished by its last piece:
// "HOLE #1" on the purple ribbon, "Monument finished!", the framed picture of
// the finished cat statue in the land's ore red (drawn by the statue's own
// camera), the land's new mine value and the green OK button.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/sites/MonumentRegion.h"
#include "game/sites/Status.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

// The statue takes its last piece (it posts the monument's completion).
void Show() {
  Land* land = GameManager::Instance()->GetLand(0);
  auto* site = land && land->monumentRegion ? land->monumentRegion->GetComponent<MonumentRegion>() : nullptr;
  if (site && site->status) site->status->AddMine();
}

void OnePieceShort() {
  LandProfile& lands = *LandProfile::Instance();
  lands.FindOrAddLandData(0).SetDepth(50);
  lands.SetUnlockRemain(0, 2, 0);
  lands.SetMonumentRemain(0, 1);
}

bool Purple(const Color& c) { return c.r > 0.5f && c.r < 0.75f && c.g < 0.5f && c.b > 0.8f; }
bool Green(const Color& c) { return c.g > 0.55f && c.r < 0.45f && c.b < 0.45f; }
bool StatueRed(const Color& c) { return c.r > 0.55f && c.g < 0.35f && c.b < 0.35f; }
bool Sky(const Color& c) { return c.b > 0.85f && c.g > 0.65f && c.r > 0.45f && c.r < 0.65f; }
bool Gold(const Color& c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.35f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "monumentpop";
  ex.build = [] { examples::StartGameSceneAndShow(Show, OnePieceShort); };
  ex.frames = 10;
  ex.frameChecks = {
      {"the purple ribbon", [](const examples::Frame& f) { return f.Count(100, 690, 440, 760, Purple) > 6000; }},
      {"the gold headline", [](const examples::Frame& f) { return f.Count(120, 610, 420, 660, Gold) > 800; }},
      {"the picture shows the finished statue in the land's red on the statue camera's sky",
       [](const examples::Frame& f) {
         return f.Count(175, 415, 365, 605, StatueRed) > 2500 && f.Count(175, 415, 365, 605, Sky) > 10000;
       }},
      {"the green OK button", [](const examples::Frame& f) { return f.Count(160, 200, 380, 300, Green) > 4000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
