// A player back after ten and a half minutes away: the welcome-back card over
// the dimmed game, "WELCOME BACK!", 505 coins and 105 gems, the COINS and GEMS
// buttons and, with no advertisement loaded, "AD LOADING..." in place of the
// offer of both.
#include "engine/storage/PlayerPrefs.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/data/Profile.h"
#include "game/data/UserData.h"
#include "game/data/UserDataJson.h"

using namespace zv;

namespace {

class Setup : public Component {};

void Build() {
  examples::StartGameSceneWith<Setup>([] {
    // The saved record of a visit that ended 630 s ago.
    UserData visit;
    visit.lastLogin = Profile::LocalNowSeconds() - 630;
    visit.gotDaily = true;
    PlayerPrefs::SetString(Profile::SAVE_NAME, UserDataJson::Write(visit));
  });
}

bool Blue(const Color& c) { return c.b > 0.6f && c.b > c.r + 0.25f; }
bool Amber(const Color& c) { return c.r > 0.65f && c.g > 0.4f && c.g < 0.65f && c.b < 0.25f; }
bool Dim(const Color& c) { return c.r + c.g + c.b < 1.2f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "welcomeback";
  ex.build = Build;
  ex.frames = 30;
  ex.frameChecks = {
      {"the coin amount's amber box is on the card",
       [](const examples::Frame& f) { return f.Count(110, 480, 230, 560, Amber) > 5000; }},
      {"the gem amount's blue box beside it",
       [](const examples::Frame& f) { return f.Count(310, 480, 430, 560, Blue) > 5000; }},
      {"the title's blue banner over the card",
       [](const examples::Frame& f) { return f.Count(80, 710, 460, 770, Blue) > 8000; }},
      {"the game behind is dimmed", [](const examples::Frame& f) { return f.Count(0, 0, 40, 200, Dim) > 7000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
