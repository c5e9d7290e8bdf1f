#pragma once
// The ads manager the game runs: BaseAdsManager connected to the ad mediation
// SDK (Services::Ads()). It starts the SDK with the game's key, loads app-open,
// interstitial, rewarded and banner advertisements and loads them again after
// use, retries failed loads after 2, 4, 8, 16, 32 and then 64 s, shows the
// app-open advertisement at start-up and at every return from the background,
// holds the game clock and the audio while an advertisement is on screen, pays
// out rewarded advertisements, keeps a minimum gap between countdown
// interstitials and reports every show, click and failure to analytics under
// the network name "applovin".
//
// Every SDK notification but the reward arrives on the main thread; the reward
// goes through BaseAdsManager::ProcessGetReward, which is thread-safe.
#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/services/AdMediationSdk.h"
#include "game/services/BaseAdsManager.h"
#include "game/services/GameAnalyticsSdk.h"

namespace zv {

class MAXAdsManager : public BaseAdsManager {
 public:
  Ref<GameObject> noInternetPanel;  // held for the scene; no logic shows it
  std::string SDK_KEY_STR;          // the mediation SDK key: a setting, a secret, never logged
  std::string openScreenAppId;      // ad unit ids, settings of the build
  std::string interstitialAdsAppId;
  std::string bannerAppid;
  std::string rewardedAppId;
  // Where the reachability check asks (a setting; any always-reachable address).
  std::string reachabilityUrl = "https://www.google.com/";
  bool canOpenAd = true;   // an app-open advertisement may show at the next chance
  bool appopened = false;  // the first app-open chance has passed
  bool startLoadInterAd = false;
  bool _startLoopInterstitialAds = false;
  float LoopInterstitialCD = 40;  // seconds: minimum gap between countdown interstitials
  float _loopInterstitialTimer = 0;
  bool _startTouchInterstitialAds = false;
  float TouchInterstitialCD = 10;
  float _touchInterstitialTimer = 0;
  std::string sendFBMessageStr;
  int retryAttempt = 0;         // failed loads in a row, interstitial and rewarded together
  int appOpenRetryAttempt = 0;  // failed app-open loads in a row (a series of its own)

  // --- overrides --------------------------------------------------------------------
  std::string GaSdkName() override { return "applovin"; }
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void InitSDK() override;
  bool InterstitialIsReady() override;
  void PlayerRewardAds() override;
  bool RewardedAdsIsReady() override;
  void NotShowOpenAd() override { canOpenAd = false; }
  void ShowNormalInterstitial() override;
  void ShowFalstInterstitial() override;

  // --- the adapter's own operations ----------------------------------------------------
  void InitialOpenAppAds();
  void ShowAdIfReady();
  // Lets the start-up scene move on (sets GameInit.isNext when it is there).
  void ProcessLoadPage();
  void InitializeBannerAds();
  void InitializeRewardedAds();
  void InitializeInterstitialAds();
  void StartLoopInterstitial();
  void ResetLoopInterstitial() { _loopInterstitialTimer = 0; }
  void ProcessLoopInterstitial();
  void StartTouchInterstitial();
  void ResetTouchInterstitial() { _touchInterstitialTimer = 0; }
  void ProcessTouchInterstitial();
  // Asks `reachabilityUrl` with an HTTP HEAD (5 s time-out) off the main thread
  // and reports once, on the main thread, whether it answered 200.
  void CheckInternetConnection(std::function<void(bool)> syncResult);

  // Seconds before the next try after `failures` failed loads in a row: 2, 4, .. 64.
  static float RetryDelay(int failures);

 protected:
  void ShowInterstitial() override;
  void AfterPayout() override { ResetLoopInterstitial(); }

 private:
  void OnSdkInitialized();
  void LoadInterstitial();
  void LoadRewardedAd();
  void Report(GameAnalyticsSdk::AdAction action, GameAnalyticsSdk::AdType type, const std::string& placement);
  void ShowBannerAfterLoad();
  // Subscribes `handler` to an SDK notification; it runs only while this manager lives.
  template <class... Args, class F>
  void Subscribe(SdkEvent<Args...>& event, F handler);

  Routine CheckInternetRoutine(std::function<void(bool)> syncResult);

  // The readiness answers last logged (the checks run every frame).
  LoggedState<bool> rewardReadyLogged_, interstitialReadyLogged_;
};

}  // namespace zv
