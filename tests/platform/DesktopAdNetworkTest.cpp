// The desktop's test ad network: loads after a delay and fills by chance,
// shows a full-screen advertisement that is closed by a tap, and pays a
// rewarded one only when it was watched to the end, from its own thread.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopAdScreen.h"

using namespace zv;
using Format = AdMediationSdk::Format;
using Config = DesktopAdNetworkConfig;

namespace {
// The whole file steps in frames of this length, so `2 * kFrame` in a test means two frames and
// 0.1 s about six.
constexpr float kFrame = 1.f / 60.f;

// Joins a network to a runtime and turns the rewarded events into counters that a test can
// compare. Interstitial and banner events are not counted here; tests that need them add their own
// handlers.
struct NetworkRig {
  // The parse result is dereferenced unchecked, so `config` has to be a valid option string.
  explicit NetworkRig(const char* config) : net(DesktopAdNetwork::Create(*Config::Parse(config), 7)) {
    net->OnRewardedAdLoadedEvent += [this](const std::string&, const AdMediationSdk::AdInfo&) { ++loaded; };
    net->OnRewardedAdLoadFailedEvent += [this](const std::string&, const AdMediationSdk::ErrorInfo& e) {
      ++failed;
      lastError = e.code;
    };
    net->OnRewardedAdDisplayedEvent += [this](const std::string&, const AdMediationSdk::AdInfo&) { ++displayed; };
    net->OnRewardedAdFailedToDisplayEvent +=
        [this](const std::string&, const AdMediationSdk::ErrorInfo& e, const AdMediationSdk::AdInfo&) {
          ++displayFailed;
          lastError = e.code;
        };
    net->OnRewardedAdClickedEvent += [this](const std::string&, const AdMediationSdk::AdInfo&) { ++clicked; };
    net->OnRewardedAdHiddenEvent += [this](const std::string&, const AdMediationSdk::AdInfo&) { ++hidden; };
    net->OnRewardedAdReceivedRewardEvent +=
        [this](const std::string&, const AdMediationSdk::Reward&, const AdMediationSdk::AdInfo&) {
          // This handler runs on the network's thread while the test reads from its own, so the
          // count and the thread id are written under one lock.
          std::lock_guard<std::mutex> lock(mutex);
          ++rewards;
          rewardThread = std::this_thread::get_id();
        };
    // Initialised only after every handler is attached, so that no event can come before its
    // counter. The frame that follows lets a test start with the network ready.
    net->InitializeSdk();
    rt.RunFrame(kFrame);
  }
  void Seconds(float s) { rt.RunSeconds(s, kFrame); }
  // Takes the mutex itself, so a caller must not already hold it: std::mutex is not recursive and
  // the test would hang.
  int Rewards() {
    std::lock_guard<std::mutex> lock(mutex);
    return rewards;
  }
  // Taps the screen at `at` (down and up in the next frames).
  void Tap(Vector2 at) {
    // Input is given a reference to the member, not to a local, so the script is still alive in
    // the frames after this call. It is replaced first, so each tap starts from a fresh script.
    script = TouchScript();
    script.Press(at).Release();
    Input::Current().SetScript(std::ref(script));
    rt.RunFrames(3, kFrame);
  }
  // Gives the button's place even while it has no label, which lets a test tap there before
  // closing is allowed. The overlay must exist, as the pointer is not checked.
  Vector2 CloseButton() const { return screen()->closeButtonRect().center(); }
  DesktopAdScreen* screen() const { return GameObject::FindObjectOfType<DesktopAdScreen>(); }

  // Declared before `net`, so the runtime is already there when the initialiser list creates the
  // network, and is destroyed after the rig lets go of it.
  Runtime rt;
  std::shared_ptr<DesktopAdNetwork> net;
  TouchScript script;
  int loaded = 0, failed = 0, displayed = 0, displayFailed = 0, clicked = 0, hidden = 0;
  // Shared by failed loads and failed shows; it holds just the latest code, so check it before
  // causing another failure.
  AdMediationSdk::ErrorCode lastError{};
  std::mutex mutex;
  int rewards = 0;  // guarded by mutex (raised on the network's thread)
  // Also written under the mutex. Until a reward arrives it equals no running thread's id, so a
  // comparison with it means something only once `rewards` is above zero.
  std::thread::id rewardThread;
};
}  // namespace

TEST(DesktopAdNetworkConfig, ParsesTheAdsOption) {
  auto c = Config::Parse("fill=0.8,delay=1.5,fail=0.1");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->fill, 0.8f);
  EXPECT_FLOAT_EQ(c->delay, 1.5f);
  EXPECT_FLOAT_EQ(c->fail, 0.1f);
  c = Config::Parse("delay=0.5");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->fill, 1.f) << "unnamed values keep their defaults";
  EXPECT_TRUE(Config::Parse("none")->none);
  // Covers values out of range, an unknown name, a missing or non-numeric value, an empty entry at
  // either end, and `none` mixed with another setting.
  for (const char* bad :
       {"fill=2", "fail=-0.1", "delay=-1", "speed=3", "fill", "fill=lots", "fill=1,", ",fill=1", "none,fill=1"}) {
    // Fresh for each string, so a reason left by the one before cannot satisfy the check.
    std::string why;
    EXPECT_FALSE(Config::Parse(bad, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

TEST(DesktopAdNetwork, LoadsAfterTheDelayAndFillsByTheFillShare) {
  {
    NetworkRig rig("fill=1,delay=1.5");
    ASSERT_TRUE(rig.net->IsInitialized());
    rig.net->LoadRewardedAd("unit");
    // The two waits bracket the 1.5 s delay: nothing at 1.45 s, loaded by 1.55 s.
    rig.Seconds(1.45f);
    EXPECT_EQ(rig.loaded, 0);
    EXPECT_FALSE(rig.net->IsRewardedAdReady("unit"));
    rig.Seconds(0.1f);
    EXPECT_EQ(rig.loaded, 1);
    EXPECT_TRUE(rig.net->IsRewardedAdReady("unit"));
  }
  {
    NetworkRig rig("none");
    rig.net->LoadRewardedAd("unit");
    rig.Seconds(0.1f);
    EXPECT_EQ(rig.failed, 1);
    EXPECT_EQ(rig.lastError, AdMediationSdk::ErrorCode::NoFill);
  }
  {
    // With a share of 0.5, 200 loads should fill about 100 times with a standard deviation near 7,
    // so a tolerance of 25 is wide but still catches a wrong share. The sum of 200 shows that each
    // load was answered once, as loaded or as failed.
    NetworkRig rig("fill=0.5,delay=0");
    for (int i = 0; i < 200; ++i) {
      rig.net->LoadRewardedAd("unit");
      rig.Seconds(2 * kFrame);
      if (rig.net->IsRewardedAdReady("unit")) {  // use it up, so the next load is a new one
        rig.net->ShowRewardedAd("unit");
        rig.net->Close();
      }
      rig.Seconds(2 * kFrame);
    }
    EXPECT_NEAR(rig.loaded, 100, 25);
    EXPECT_EQ(rig.loaded + rig.failed, 200);
  }
}

TEST(DesktopAdNetwork, ARewardedAdvertisementPaysFromItsOwnThreadOnlyWhenWatchedToTheEnd) {
  NetworkRig rig("fill=1,delay=0.5");
  rig.net->LoadRewardedAd("unit");
  rig.Seconds(0.6f);
  rig.net->ShowRewardedAd("unit");
  rig.Seconds(2 * kFrame);
  EXPECT_EQ(rig.displayed, 1);
  EXPECT_TRUE(rig.screen()->isShowing());
  EXPECT_EQ(rig.screen()->title(), "Rewarded test advertisement");
  EXPECT_EQ(rig.screen()->closeButtonLabel(), "Skip (no reward)");
  rig.Tap({300, 900});  // on the advertisement itself
  EXPECT_EQ(rig.clicked, 1);
  EXPECT_TRUE(rig.screen()->isShowing());
  // The full length is run on top of the frames already spent on the tap, so the countdown has
  // surely ended.
  rig.Seconds(DesktopAdNetwork::kRewardedSeconds);
  EXPECT_EQ(rig.screen()->countdownText(), "Reward earned");
  EXPECT_EQ(rig.screen()->closeButtonLabel(), "Close");
  rig.Tap(rig.CloseButton());
  EXPECT_FALSE(rig.screen()->isShowing());
  EXPECT_EQ(rig.hidden, 1);
  // Read before the lock below is taken, since Rewards() locks the same mutex. The count of one
  // also proves that `rewardThread` was set, without which the thread comparison would pass for
  // nothing.
  EXPECT_EQ(rig.Rewards(), 1);
  std::lock_guard<std::mutex> lock(rig.mutex);
  EXPECT_NE(rig.rewardThread, std::this_thread::get_id());
}

TEST(DesktopAdNetwork, SkippingARewardedAdvertisementPaysNothing) {
  NetworkRig rig("fill=1,delay=0.5");
  rig.net->LoadRewardedAd("unit");
  rig.Seconds(0.6f);
  rig.net->ShowRewardedAd("unit");
  // Stops one second short of the reward. The two seconds after the tap then run past the full
  // length, so a reward paid late by a timer still running would be caught.
  rig.Seconds(DesktopAdNetwork::kRewardedSeconds - 1);
  rig.Tap(rig.CloseButton());
  rig.Seconds(2);
  EXPECT_EQ(rig.hidden, 1);
  EXPECT_EQ(rig.Rewards(), 0);
  EXPECT_FALSE(rig.net->IsRewardedAdReady("unit")) << "a shown advertisement is used up";
}

TEST(DesktopAdNetwork, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
  NetworkRig rig("fill=1,delay=0");
  int hidden = 0;
  rig.net->OnInterstitialHiddenEvent += [&](const std::string&, const AdMediationSdk::AdInfo&) { ++hidden; };
  rig.net->LoadInterstitial("inter");
  rig.Seconds(0.1f);
  rig.net->ShowInterstitial("inter");
  rig.Seconds(1.5f);
  EXPECT_EQ(rig.screen()->countdownText(), "4");
  EXPECT_EQ(rig.screen()->closeButtonLabel(), "");
  // Taps where the button will be while its label is still empty; the advertisement has to stay
  // up.
  rig.Tap(rig.CloseButton());
  EXPECT_TRUE(rig.screen()->isShowing()) << "no close button yet";
  rig.Seconds(DesktopAdNetwork::kInterstitialSeconds);
  rig.Tap(rig.CloseButton());
  EXPECT_FALSE(rig.screen()->isShowing());
  rig.Seconds(0.1f);
  EXPECT_EQ(hidden, 1);
}

TEST(DesktopAdNetwork, ShowsThatCannotHappenFailToDisplay) {
  NetworkRig rig("fill=1,delay=0,fail=1");
  // The two shows fail for different reasons: the first has nothing loaded, the second has a
  // loaded advertisement that `fail=1` stops from displaying. `displayFailed` adds up over both.
  rig.net->ShowRewardedAd("unit");  // nothing loaded
  rig.Seconds(0.1f);
  EXPECT_EQ(rig.displayFailed, 1);
  EXPECT_EQ(rig.lastError, AdMediationSdk::ErrorCode::FullscreenAdNotReady);
  rig.net->LoadRewardedAd("unit");
  rig.Seconds(0.1f);
  rig.net->ShowRewardedAd("unit");  // fail=1: every show fails
  rig.Seconds(0.1f);
  EXPECT_EQ(rig.displayFailed, 2);
  EXPECT_EQ(rig.lastError, AdMediationSdk::ErrorCode::AdDisplayFailed);
  EXPECT_FALSE(rig.screen()->isShowing());
}

TEST(DesktopAdNetwork, ABannerShowsAlongTheBottomAndTakesTaps) {
  NetworkRig rig("fill=1,delay=0.5");
  int clicks = 0;
  rig.net->OnBannerAdClickedEvent += [&](const std::string&, const AdMediationSdk::AdInfo&) { ++clicks; };
  rig.net->CreateBanner("banner", AdMediationSdk::BannerPosition::BottomCenter);
  // Hidden before the 0.5 s load can finish, so the banner loads while hidden. ShowBanner then
  // needs just one frame, with no new load to wait for.
  rig.net->HideBanner("banner");
  rig.Seconds(1);
  EXPECT_FALSE(rig.screen()->bannerShown()) << "loaded but hidden";
  rig.net->ShowBanner("banner");
  rig.Seconds(kFrame);
  ASSERT_TRUE(rig.screen()->bannerShown());
  // Kept for the second tap below, which must land on the same point once the interstitial covers
  // it.
  const DesktopAdScreen::PixelRect strip = rig.screen()->bannerRect();
  EXPECT_EQ(strip.y, 0.f);
  EXPECT_FLOAT_EQ(strip.width, Input::screenSize().x);
  rig.Tap(strip.center());
  rig.Seconds(0.1f);
  EXPECT_EQ(clicks, 1);
  // A full-screen advertisement covers the banner: a tap there is on the advertisement.
  int adClicks = 0;
  rig.net->OnInterstitialClickedEvent += [&](const std::string&, const AdMediationSdk::AdInfo&) { ++adClicks; };
  rig.net->LoadInterstitial("inter");
  rig.Seconds(0.6f);
  rig.net->ShowInterstitial("inter");
  rig.Seconds(0.1f);
  ASSERT_TRUE(rig.screen()->isShowing());
  rig.Tap(strip.center());
  rig.Seconds(0.1f);
  // The banner's count stays at one while the interstitial's rises to one, so the tap reached the
  // top layer and did not pass through.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(adClicks, 1);
}
