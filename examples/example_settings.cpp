// The settings popup with sound just switched off: the sound icon crossed out
// in red beside "Off", vibration still "On" with its icon clear, the close
// button in the card's corner. The world goes on behind it, dimmed.
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/core/GameManager.h"
#include "game/ui/MainScene.h"
#include "game/ui/SettingPop.h"

using namespace zv;

namespace {

void Show() {
  MainScene* screen = GameManager::Instance()->MainScene();
  screen->OpenSetting();
  screen->settingPop->GetComponent<SettingPop>()->ClickSound();
}

bool Red(const Color& c) { return c.r > 0.8f && c.g < 0.4f && c.b < 0.4f; }
bool Blue(const Color& c) { return c.b > 0.8f && c.r < 0.35f && c.g > 0.45f && c.g < 0.65f; }
bool Green(const Color& c) { return c.g > 0.55f && c.r < 0.45f && c.b < 0.45f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "settings";
  ex.build = [] { examples::StartGameSceneAndShow(Show); };
  ex.frames = 10;
  ex.frameChecks = {
      {"the sound icon crossed out in red",
       [](const examples::Frame& f) { return f.Count(100, 500, 180, 580, Red) > 400; }},
      {"the vibration icon clear",
       [](const examples::Frame& f) {
         return f.Count(100, 395, 180, 475, Blue) > 2000 && f.Count(100, 395, 180, 475, Red) < 50;
       }},
      {"the switches' green buttons",
       [](const examples::Frame& f) { return f.Count(340, 380, 460, 590, Green) > 6000; }},
  };
  return examples::RunExample(argc, argv, ex);
}
