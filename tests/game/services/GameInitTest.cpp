// Start-up: the game scene comes in once the app-open advertisement closed or
// failed, or after ForceEnterGameCd seconds of game clock.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/AdsRig.h"
#include "game/core/CommonTools.h"
#include "game/services/GameInit.h"

using namespace zv;
using namespace zv::test;

namespace {
// Told by the build index, so a scene loaded under another index does not count as the game.
bool InGameScene() { return SceneManager::GetActiveScene()->buildIndex() == GameInit::kGameSceneIndex; }

// Real seconds (the clock may be held by an advertisement) until the game scene is in.
double SecondsUntilGameScene(AdsRig& rig, const std::function<void(double realSeconds)>& sdkAt) {
  // Gives up after 3600 frames so that a start-up that hangs cannot hang the test; the -1 returned
  // then fails the lower bound of each case.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // Unscaled time, because the game clock stands still while an advertisement is up and would
    // hide how long the player really waits.
    const double now = rig.rt.clock().unscaledTime;
    if (InGameScene()) return now;
    // The SDK events for this moment are played before the frame runs, so the game sees them in
    // that same frame.
    sdkAt(now);
    rig.Frames(1);
  }
  return -1;
}
}  // namespace

TEST(GameInit, TheGameSceneComesInWhenTheAppOpenAdvertisementClosesFailsOrTimesOut) {
  // Registered once for all the cases; the object its loader creates is the sign that the scene's
  // contents really came in.
  SceneManager::AddToBuild(GameInit::kGameSceneIndex, "Game", [] { GameObject::Create("GameWorld"); });
  // True in the one frame in which the real clock passes `at`.
  auto at = [](double now, double when) { return now >= when && now < when + kFrame - 1e-9; };
  // The order matters: nothing loads before the SDK is up, and the load itself triggers the show,
  // so Display has to come last.
  auto openAt = [](ScriptedAdSdk& s) {
    s.CompleteInit();
    s.LoadSucceeds(Format::AppOpen);  // shown at once
    s.Display(Format::AppOpen);
  };
  struct Case {
    const char* name;
    std::function<void(ScriptedAdSdk&, double now)> sdk;
    // The lower bound is the moment of the deciding event; the 0.06 s above it leaves a few frames
    // for the scene to load.
    double from, to;  // real seconds
  };
  // In the last case the game clock has run for about 1 s when the advertisement opens and then
  // stops, so the ten-second time-out is still far off at 21 s. Measured in real time it would
  // have fired at 10 s, behind the advertisement.
  const std::vector<Case> cases = {
      {"closed after 3 s",
       [&](ScriptedAdSdk& s, double now) {
         if (at(now, 0.5)) openAt(s);
         if (at(now, 3.5)) s.Hide(Format::AppOpen);
       },
       3.5, 3.56},
      {"failed to load",
       [&](ScriptedAdSdk& s, double now) {
         if (at(now, 0.2)) s.CompleteInit();
         if (at(now, 1.0)) s.LoadFails(Format::AppOpen);
       },
       1.0, 1.06},
      {"failed to show",
       [&](ScriptedAdSdk& s, double now) {
         if (at(now, 0.5)) {
           s.CompleteInit();
           s.LoadSucceeds(Format::AppOpen);  // shown at once
           s.FailToDisplay(Format::AppOpen);
         }
       },
       0.5, 0.56},
      {"no advertisement at all", [](ScriptedAdSdk&, double) {}, 10.0, 10.06},
      {"on screen for 20 s: the time-out halts meanwhile",
       [&](ScriptedAdSdk& s, double now) {
         if (at(now, 1.0)) openAt(s);
         if (at(now, 21.0)) s.Hide(Format::AppOpen);
       },
       21.0, 21.06},
  };
  for (const Case& c : cases) {
    // A new rig for each case brings the clock back to its start, which the fixed event times rely
    // on.
    AdsRig rig;
    GameObject::Create("GameInit")->AddComponent<GameInit>();
    const double in = SecondsUntilGameScene(rig, [&](double now) { c.sdk(*rig.sdk, now); });
    EXPECT_GE(in, c.from) << c.name;
    EXPECT_LE(in, c.to) << c.name;
    EXPECT_NE(GameObject::Find("GameWorld"), nullptr) << c.name;
    EXPECT_NE(BaseAdsManager::INSTANCE(), nullptr) << c.name << ": the ads manager stays";
    // Checked in each case because some of them stopped the clock on the way, and a game entered
    // at scale 0 would stand still.
    EXPECT_EQ(Time::timeScale(), 1.f) << c.name;
  }
}

TEST(GameInit, TheHandOverRestartsTheAdTimers) {
  AdsRig rig;
  GameObject::Create("GameInit")->AddComponent<GameInit>();
  rig.sdk->CompleteInit();
  // Lets the loop timer run for a while, so that the zero expected below shows a reset and not a
  // timer that had yet to start.
  rig.Frames(120);
  rig.ads->_touchInterstitialTimer = 5;
  // The failure hands over within the call. No frame runs before the checks, so both timers can be
  // compared with exactly 0.
  rig.sdk->LoadFails(Format::AppOpen);
  EXPECT_TRUE(CommonTools::FindSceneRoot("GameInit")->GetComponent<GameInit>()->isNext);
  EXPECT_EQ(rig.ads->_loopInterstitialTimer, 0.f);
  EXPECT_EQ(rig.ads->_touchInterstitialTimer, 0.f);
}
