// The program headless with the test ad network: the app-open advertisement is
// closed by a tap, then a rewarded advertisement is skipped (no reward) and
// another is watched to the end and closed by a tap (one reward).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Program.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/services/BaseAdsManager.h"
#include "game/services/CountDownPanel.h"
#include "platform/desktop/DesktopAdScreen.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using namespace zv;

namespace {
using zv::test::TempDir;

// Plays the player's part: taps the overlay's buttons and asks for rewards.
struct Player {
  int rewardsWanted = 2;  // rewarded requests to make; 0: only close what comes up
  TouchScript script;
  int requests = 0;
  int rewards = 0;
  bool rewardOnMainThread = true;
  bool reachedGame = false;
  std::vector<std::string> closed;  // what each tap on the close button closed
  std::string countdownSeen;        // every seconds text the countdown panel showed, in order
  std::thread::id mainThread = std::this_thread::get_id();

  void Tap(Vector2 at) {
    script = TouchScript();
    script.Press(at).Hold(2).Release();
  }

  void OnFrame(uint64_t frame) {
    if (frame == 0) Input::Current().SetScript(std::ref(script));
    if (!script.finished()) return;
    reachedGame |= SceneManager::GetActiveScene()->buildIndex() == 1;
    // The countdown panel as the player sees it: its seconds text while it is up.
    if (GameObject* panel = GameObject::Find("CountDown/CountDown"))
      if (const Text* text = panel->GetComponent<CountDownPanel>()->TimerText.get()) {
        const std::string& shown = text->text();
        if (!shown.empty() && (countdownSeen.empty() || countdownSeen.back() != shown.back())) countdownSeen += shown;
      }
    const DesktopAdScreen* screen = GameObject::FindObjectOfType<DesktopAdScreen>();
    BaseAdsManager* ads = BaseAdsManager::INSTANCE();
    if (!screen || !ads) return;
    const Vector2 close = screen->closeButtonRect().center();
    if (screen->isShowing()) {
      const bool skipNow = requests == 1 && screen->countdownText() == "8";  // two seconds into the first reward
      if (screen->closeButtonLabel() == "Close" || skipNow) {
        closed.push_back(screen->title() + (skipNow ? " (skipped)" : ""));
        Tap(close);
      }
      return;
    }
    if (reachedGame && requests < rewardsWanted && ads->RewardedAdsIsReady()) {
      ++requests;
      ads->ShowRewardAds(BaseAdsManager::RewardType::Test, [this] {
        ++rewards;
        rewardOnMainThread &= std::this_thread::get_id() == mainThread;
      });
    }
  }
};
}  // namespace

TEST(AdsScenario, ARewardedAdvertisementWatchedToTheEndPaysOnce) {
  TempDir dir;
  app::Options o;
  o.headless = true;
  o.fast = true;
  o.seconds = 40;
  o.seed = 11;
  o.dataDir = (dir / "data").string();
  o.ads = "fill=1,delay=0.5";
  o.report = (dir / "report.json").string();
  Player player;
  ASSERT_EQ(app::RunGame(o, [&](uint64_t frame) { player.OnFrame(frame); }), 0);

  EXPECT_TRUE(player.reachedGame);
  EXPECT_EQ(player.closed,
            (std::vector<std::string>{"Welcome! Test app-open advertisement", "Rewarded test advertisement (skipped)",
                                      "Rewarded test advertisement"}));
  EXPECT_EQ(player.requests, 2);
  EXPECT_EQ(player.rewards, 1);
  EXPECT_TRUE(player.rewardOnMainThread);

  std::ifstream in(o.report);
  const auto counters = nlohmann::json::parse(in)["counters"];
  EXPECT_EQ(counters["adsRequested"], 2);
  EXPECT_EQ(counters["adsShown"], 2);
  EXPECT_EQ(counters["adsPaid"], 1);
  EXPECT_EQ(counters["appOpenAdsShown"], 1);
  EXPECT_TRUE(fs::exists(dir / "data" / "analytics.db"));
}

TEST(AdsScenario, LaunchesAreCountedAndTheCountdownInterstitialComesFromTheThird) {
  TempDir dir;
  app::Options o;
  o.headless = true;
  o.fast = true;
  o.seconds = 135;  // the countdown asks at 125.5 s of game time, plus the app-open's hold
  o.seed = 5;
  o.dataDir = (dir / "data").string();
  o.ads = "fill=1,delay=0.5";
  o.report = (dir / "report.json").string();
  for (int launch = 1; launch <= 3; ++launch) {
    Player player;
    player.rewardsWanted = 0;
    ASSERT_EQ(app::RunGame(o, [&](uint64_t frame) { player.OnFrame(frame); }), 0);
    std::ifstream in(o.report);
    const auto counters = nlohmann::json::parse(in)["counters"];
    EXPECT_EQ(counters["interstitialsShown"], launch >= 3 ? 1 : 0) << "launch " << launch;
    EXPECT_EQ(player.closed.size(), launch >= 3 ? 2u : 1u) << "launch " << launch;
    EXPECT_EQ(player.countdownSeen, launch >= 3 ? "543210" : "") << "launch " << launch;
  }
  auto store = PreferenceStore::OpenDirectory(o.dataDir).store;
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("GameStartNum"), 3);
}
