#pragma once
// A start-up scene's ad services, as a test needs them: the scripted mediation
// SDK, analytics that remembers what it was told, the reward queue, the
// countdown with its panel and the ads manager. One runtime per rig.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/CountDownManger.h"
#include "game/services/CountDownPanel.h"
#include "game/services/MAXAdsManager.h"
#include "game/services/Services.h"
#include "game/services/ThreadedCallbackManager.h"
#include "tests/support/RecordingGameAnalytics.h"
#include "tests/support/ScriptedAdSdk.h"

namespace zv::test {

using Format = AdMediationSdk::Format;
inline constexpr float kFrame = 1.f / 60.f;

struct AdsRig {
  struct Setup {
    int launchesBefore = 2;  // the third launch: the countdown runs
    RecordingGameAnalytics::RemoteValues remote;
    bool withAdsManager = true;
  };
  // Set-ups by what differs from the default.
  static Setup LaunchesBefore(int n) {
    Setup s;
    s.launchesBefore = n;
    return s;
  }
  static Setup Remote(RecordingGameAnalytics::RemoteValues remote) {
    Setup s;
    s.remote = std::move(remote);
    return s;
  }

  Runtime rt;
  std::shared_ptr<ScriptedAdSdk> sdk = std::make_shared<ScriptedAdSdk>();
  std::shared_ptr<RecordingGameAnalytics> analytics;
  MAXAdsManager* ads = nullptr;
  CountDownManger* countdown = nullptr;
  CountDownPanel* panel = nullptr;

  AdsRig() : AdsRig(Setup{}) {}
  explicit AdsRig(Setup setup) {
    Services::Install(sdk);
    analytics = std::make_shared<RecordingGameAnalytics>(setup.remote);
    Services::Install(analytics);
    PlayerPrefs::SetInt("GameStartNum", setup.launchesBefore);
    GameObject::Create("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
    GameObject* holder = GameObject::Create("CountDown");
    GameObject* p = GameObject::Create("CountDown", holder->transform());
    panel = p->AddComponent<CountDownPanel>();
    countdown = holder->AddComponent<CountDownManger>();
    if (setup.withAdsManager) AddAdsManager();
  }
  ~AdsRig() { Services::Clear(); }

  MAXAdsManager* AddAdsManager() {
    GameObject* go = GameObject::Create("MAXAdsManager");
    go->SetActive(false);  // the unit ids are set before it wakes, as the scene does
    ads = go->AddComponent<MAXAdsManager>();
    ads->SDK_KEY_STR = "test-key";
    ads->openScreenAppId = "open-unit";
    ads->interstitialAdsAppId = "inter-unit";
    ads->rewardedAppId = "reward-unit";
    ads->bannerAppid = "banner-unit";
    go->SetActive(true);
    return ads;
  }

  // The SDK comes up, and the rewarded and interstitial units load.
  void BringUpAds() {
    sdk->CompleteInit();
    sdk->LoadSucceeds(Format::Interstitial);
    sdk->LoadSucceeds(Format::Rewarded);
  }

  void Frames(int n) { rt.RunFrames(n, kFrame); }
  // Runs frames until `seconds` of game time have passed since the run began.
  void RunUntil(double seconds) {
    while (rt.clock().time + 1e-6 < seconds) rt.RunFrame(kFrame);
  }
};

}  // namespace zv::test
