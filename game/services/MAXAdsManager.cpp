/*
 * Runs the game's advertisements from the notices of the mediation SDK. InitSDK starts the SDK,
 * and its initialized notice sets up each kind of advertisement; the full-screen kinds subscribe
 * their handlers before they request a first load. From there the notices drive a cycle of load,
 * show, hidden and load again, with failed full-screen loads put off by RetryDelay. Update adds up
 * the gap that ShowNormalInterstitial waits for. Interstitial and rewarded loads share
 * retryAttempt, while canOpenAd and appopened decide when an app-open advertisement may show.
 */
#include "game/services/MAXAdsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/HttpHeadRequest.h"
#include "game/core/CommonTools.h"
#include "game/core/DelayProcessor.h"
#include "game/services/AdsDebugReports.h"
#include "game/services/CountDownManger.h"
#include "game/services/GameInit.h"
#include "game/services/Services.h"

namespace zv {
namespace {
using AdAction = GameAnalyticsSdk::AdAction;
using AdType = GameAnalyticsSdk::AdType;
using AdInfo = AdMediationSdk::AdInfo;
using ErrorInfo = AdMediationSdk::ErrorInfo;

constexpr const char* kOpenAppPlacement = "OpenApp";
constexpr const char* kInterstitialPlacement = "Interstitial";
constexpr const char* kBannerPlacement = "Banner";
constexpr float kReachabilityTimeout = 5;  // seconds

// The debug report is optional: without a current one these helpers do nothing.
void SetInterTime() {
  if (AdsDebugReports* debug = AdsDebugReports::Current()) debug->setInterTime();
}
void SetBannerTime() {
  if (AdsDebugReports* debug = AdsDebugReports::Current()) debug->setBannerTime();
}
}  // namespace

// SdkEvent cannot remove a single handler, so the Ref is tested at each notice instead of
// unsubscribing when the manager goes. Handlers get the manager as their first argument and need
// no capture of their own.
template <class... Args, class F>
void MAXAdsManager::Subscribe(SdkEvent<Args...>& event, F handler) {
  // The SDK outlives scenes and runs; a notice for a manager that is gone is dropped.
  event += [self = Ref<MAXAdsManager>(this), handler](const Args&... args) {
    if (MAXAdsManager* m = self.get()) handler(*m, args...);
  };
}

// Gives 2 to the power of the failure count, capped at 6: 1 gives 2 s, 3 gives 8 s, 6 and above
// give 64 s. Callers raise their count first, because a count of 0 would give 1 s.
float MAXAdsManager::RetryDelay(int failures) { return std::pow(2.f, static_cast<float>(std::min(6, failures))); }

// Events are dropped when there is no analytics service. GaSdkName() supplies the network name, so
// a caller passes just the action, the type and the placement.
void MAXAdsManager::Report(AdAction action, AdType type, const std::string& placement) {
  if (GameAnalyticsSdk* analytics = Services::Analytics()) analytics->NewAdEvent(action, type, GaSdkName(), placement);
}

// --- SDK start ---------------------------------------------------------------------------

void MAXAdsManager::InitSDK() {
  AdMediationSdk* sdk = Services::Ads();
  if (!sdk) {
    Debug::LogWarning("ads: no ad mediation SDK on this platform; no advertisements this run");
    return;
  }
  // With the SDK already up, this call subscribes nothing and so does not run the set-up in
  // OnSdkInitialized.
  if (sdk->IsInitialized()) return;
  // The handler must be in place before InitializeSdk, or the notice that begins all advertisement
  // set-up could be missed. The key is likewise set before the start that needs it.
  Subscribe(sdk->OnSdkInitializedEvent, [](MAXAdsManager& m) { m.OnSdkInitialized(); });
  sdk->SetSdkKey(SDK_KEY_STR);
  sdk->InitializeSdk();
}

// StartLoopInterstitial runs here, so the gap between countdown interstitials is measured from the
// SDK's start and not from the launch of the game.
void MAXAdsManager::OnSdkInitialized() {
  Debug::Log(GaSdkName(), " SDK Init Success!");
  InitialOpenAppAds();
  InitializeInterstitialAds();
  StartLoopInterstitial();
  InitializeRewardedAds();
  InitializeBannerAds();
}

void MAXAdsManager::Start() {
  BaseAdsManager::Start();
  AdMediationSdk* sdk = Services::Ads();
  GameAnalyticsSdk* analytics = Services::Analytics();
  // Impressions are forwarded when both services exist; either one may be missing on a platform.
  if (sdk && analytics) analytics->SubscribeMaxImpressions(*sdk);
}

void MAXAdsManager::Update() { ProcessLoopInterstitial(); }

// --- app-open --------------------------------------------------------------------------------

void MAXAdsManager::InitialOpenAppAds() {
  AdMediationSdk* sdk = Services::Ads();
  if (!sdk) return;
  // A loaded advertisement shows at once while canOpenAd is still set, which is the start-up case.
  // After that try the flag is cleared, so a reload stays ready until OnApplicationPause sets the
  // flag again.
  Subscribe(sdk->OnAppOpenAdLoadedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.appOpenRetryAttempt = 0;
    m.ShowAdIfReady();
  });
  // A failed load is tried again after 2, 4, ... 64 s, as the other kinds are:
  // one bad moment of the network must not end app-open advertisements for the run.
  Subscribe(sdk->OnAppOpenAdLoadFailedEvent, [](MAXAdsManager& m, const std::string&, const ErrorInfo&) {
    // The start-up scene is let go on the first failure; it does not wait for the retries.
    m.ProcessLoadPage();
    // App-open events are sent under the Interstitial type, so the placement is what tells them
    // apart from real interstitials.
    m.Report(AdAction::FailedShow, AdType::Interstitial, kOpenAppPlacement);
    // Counted before the delay is worked out, so the first failure waits 2 s and the second 4 s.
    ++m.appOpenRetryAttempt;
    m.Invoke("LoadAppOpenAd", RetryDelay(m.appOpenRetryAttempt), [&m] {
      if (AdMediationSdk* s = Services::Ads()) s->LoadAppOpenAd(m.openScreenAppId);
    });
  });
  // Undoes the StopTime of the displayed notice, then asks for the next advertisement, since the
  // one just closed is used up.
  Subscribe(sdk->OnAppOpenAdHiddenEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.ResetTime();
    if (AdMediationSdk* s = Services::Ads()) s->LoadAppOpenAd(m.openScreenAppId);
    m.ProcessLoadPage();
  });
  Subscribe(sdk->OnAppOpenAdDisplayedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.StopTime();
    ++counters().appOpenAdsShown;
  });
  // An advertisement that could not be shown lets the game in at once, as a
  // closed one does (not only after the start-up's time-out), and the next
  // one is loaded: without it the app-open advertisements would end for the run.
  Subscribe(sdk->OnAppOpenAdFailedToDisplayEvent,
            [](MAXAdsManager& m, const std::string&, const ErrorInfo&, const AdInfo&) {
              // No ResetTime is needed in this handler, because StopTime is called from the
              // displayed notice and not when the show is requested.
              m.Report(AdAction::FailedShow, AdType::Interstitial, kOpenAppPlacement);
              if (AdMediationSdk* s = Services::Ads()) s->LoadAppOpenAd(m.openScreenAppId);
              m.ProcessLoadPage();
            });
  // Requested last, when the handlers for every outcome are subscribed.
  sdk->LoadAppOpenAd(openScreenAppId);
}

// Makes one attempt and uses up the permission in canOpenAd, whether or not an advertisement was
// ready. Called from the loaded notice at start-up and from OnApplicationPause on a return to the
// game.
void MAXAdsManager::ShowAdIfReady() {
  Debug::Log("App Open Show");
  AdMediationSdk* sdk = Services::Ads();
  if (sdk && canOpenAd && sdk->IsAppOpenAdReady(openScreenAppId)) {
    sdk->ShowAppOpenAd(openScreenAppId);
    // Reported when the show is requested; the displayed handler holds the clock and counts, but
    // sends no event.
    Report(AdAction::Show, AdType::Interstitial, kOpenAppPlacement);
  }
  // Without this, a load that finishes later would pop up an advertisement in the middle of play.
  NotShowOpenAd();
  appopened = true;
}

void MAXAdsManager::OnApplicationPause(bool paused) {
  // Going to the background does nothing. A return counts once the first chance has passed; before
  // that, the loaded notice looks after the start-up advertisement.
  if (paused || !appopened) return;
  Debug::Log("App Open Show1111");
  canOpenAd = true;
  ShowAdIfReady();
  Debug::Log(paused ? "True" : "False");
}

// Outside the start-up scene there is no GameInit root, and the method returns before it touches
// the timers. An app-open advertisement closed during play therefore leaves the countdown gap
// running, while one at start-up restarts it from 0.
void MAXAdsManager::ProcessLoadPage() {
  GameObject* root = CommonTools::FindSceneRoot("GameInit");
  if (!root) return;
  if (GameInit* init = root->GetComponent<GameInit>()) init->isNext = true;
  _loopInterstitialTimer = 0;
  _touchInterstitialTimer = 0;
}

// --- interstitials ------------------------------------------------------------------------------

void MAXAdsManager::InitializeInterstitialAds() {
  AdMediationSdk* sdk = Services::Ads();
  if (!sdk) return;
  Subscribe(sdk->OnInterstitialLoadedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    Debug::Log("开始加载插页广告");
    // The count is shared with rewarded loads, so a success of either kind brings both back to the
    // shortest delay.
    m.retryAttempt = 0;
  });
  Subscribe(sdk->OnInterstitialLoadFailedEvent, [](MAXAdsManager& m, const std::string&, const ErrorInfo& e) {
    Debug::Log("加载插页广告失败", e.message);
    // Failures of both kinds add up: two failed interstitial loads followed by a failed rewarded
    // load make 3, and that rewarded retry waits 8 s.
    ++m.retryAttempt;
    m.Report(AdAction::FailedShow, AdType::Interstitial, kInterstitialPlacement);
    m.Invoke("LoadInterstitial", RetryDelay(m.retryAttempt), [&m] { m.LoadInterstitial(); });
  });
  Subscribe(sdk->OnInterstitialDisplayedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.StopTime();
    ++counters().interstitialsShown;
    m.Report(AdAction::Show, AdType::Interstitial, kInterstitialPlacement);
  });
  Subscribe(sdk->OnInterstitialClickedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.Report(AdAction::Clicked, AdType::Interstitial, kInterstitialPlacement);
  });
  Subscribe(sdk->OnInterstitialAdFailedToDisplayEvent,
            [](MAXAdsManager& m, const std::string&, const ErrorInfo& e, const AdInfo&) {
              Debug::Log("播放插页广告失败", ErrorCodeName(e.code));
              m.Report(AdAction::FailedShow, AdType::Interstitial, kInterstitialPlacement);
              // Loads at once, without a delay; if this load fails too, the load-failed handler
              // spaces out the next tries.
              m.LoadInterstitial();
            });
  Subscribe(sdk->OnInterstitialHiddenEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    Debug::Log("关闭插页广告");
    // The clock is released and the next load requested before onCloseInterstitial runs, so its
    // listeners find the game going again.
    m.ResetTime();
    m.LoadInterstitial();
    m.onCloseInterstitial.Invoke();
  });
  LoadInterstitial();
}

void MAXAdsManager::LoadInterstitial() {
  if (AdMediationSdk* sdk = Services::Ads()) sdk->LoadInterstitial(interstitialAdsAppId);
}

// Readiness is not tested here. The outcome reaches the manager through the displayed and
// failed-to-display handlers.
void MAXAdsManager::ShowInterstitial() {
  if (AdMediationSdk* sdk = Services::Ads()) sdk->ShowInterstitial(interstitialAdsAppId);
}

// Without an SDK the answer is false, so callers need no check of their own.
bool MAXAdsManager::InterstitialIsReady() {
  AdMediationSdk* sdk = Services::Ads();
  const bool ready = sdk && sdk->IsInterstitialReady(interstitialAdsAppId);
  // Buttons ask every frame: the line tells when the answer changes.
  if (interstitialReadyLogged_.Changed(ready)) Debug::Log("Interstitial PlacementId:", interstitialAdsAppId);
  return ready;
}

// --- the countdown gap ------------------------------------------------------------------------------

void MAXAdsManager::StartLoopInterstitial() {
  _startLoopInterstitialAds = true;
  _loopInterstitialTimer = 0;
}

// Until StartLoopInterstitial has run the timer gets no time added, so the gap cannot pass before
// the SDK is up.
void MAXAdsManager::ProcessLoopInterstitial() {
  if (!_startLoopInterstitialAds) return;
  // A changed value restarts the wait: if INTER_ADS goes from 40 to 60 when 35 s have passed, a
  // full 60 s must pass from here. Copying the value keeps the next frame from restarting it
  // again.
  if (LoopInterstitialCD != INTER_ADS) {  // a remote value takes over
    LoopInterstitialCD = INTER_ADS;
    _loopInterstitialTimer = 0;
  }
  _loopInterstitialTimer += Time::deltaTime();
}

void MAXAdsManager::ShowNormalInterstitial() {
  // The gap must be exceeded: with 40 s, a timer at exactly 40 still returns. A refused call
  // leaves the timer running, so the caller can simply try again later.
  if (!(_loopInterstitialTimer > LoopInterstitialCD)) return;
  // The gap is spent by the request itself, whatever becomes of the show.
  _loopInterstitialTimer = 0;
  ShowInterstitial();
  SetInterTime();
}

// Shows without asking whether the gap has passed, but restarts it, so a normal interstitial does
// not follow right behind. It also starts the countdown when one exists.
void MAXAdsManager::ShowFalstInterstitial() {
  _loopInterstitialTimer = 0;
  ShowInterstitial();
  if (CountDownManger* countdown = CountDownManger::instance()) countdown->StartCountDown();
  SetInterTime();
}

// --- idle check (nothing in the game starts it) -------------------------------------------------------

void MAXAdsManager::StartTouchInterstitial() {
  _startTouchInterstitialAds = true;
  _touchInterstitialTimer = 0;
}

void MAXAdsManager::ProcessTouchInterstitial() {
  if (!_startTouchInterstitialAds) return;
  _touchInterstitialTimer += Time::deltaTime();
  if (AdsDebugReports* debug = AdsDebugReports::Current()) debug->updateAFKTimeInterval(_touchInterstitialTimer);
  if (Input::GetTouchDown() || Input::GetTouch() || Input::GetTouchUp()) _touchInterstitialTimer = 0;
  if (_touchInterstitialTimer > AFK_ADS) {
    _touchInterstitialTimer = 0;
    _loopInterstitialTimer = 0;
    SetInterTime();
  }
}

// --- rewarded --------------------------------------------------------------------------------------------

void MAXAdsManager::InitializeRewardedAds() {
  AdMediationSdk* sdk = Services::Ads();
  if (!sdk) return;
  Subscribe(sdk->OnRewardedAdLoadedEvent,
            [](MAXAdsManager& m, const std::string&, const AdInfo&) { m.retryAttempt = 0; });
  Subscribe(sdk->OnRewardedAdLoadFailedEvent, [](MAXAdsManager& m, const std::string&, const ErrorInfo&) {
    // Raises the same count as a failed interstitial load, so the delay here may start above 2 s.
    ++m.retryAttempt;
    m.Invoke("LoadRewardedAd", RetryDelay(m.retryAttempt), [&m] { m.LoadRewardedAd(); });
  });
  Subscribe(sdk->OnRewardedAdDisplayedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.StopTime();
    ++counters().adsShown;
    // The placement is looked up at each event from the current reward type, unlike the fixed
    // names of the other kinds.
    m.Report(AdAction::Show, AdType::RewardedVideo, m.GetGAPlacementByRewardType());
  });
  Subscribe(sdk->OnRewardedAdFailedToDisplayEvent,
            [](MAXAdsManager& m, const std::string&, const ErrorInfo&, const AdInfo&) {
              m.Report(AdAction::FailedShow, AdType::RewardedVideo, m.GetGAPlacementByRewardType());
              // Tells the base class that the request ended without a show, before the next
              // advertisement is loaded.
              RewardedGone(/*failed=*/true);
              m.LoadRewardedAd();
            });
  Subscribe(sdk->OnRewardedAdClickedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.Report(AdAction::Clicked, AdType::RewardedVideo, m.GetGAPlacementByRewardType());
  });
  Subscribe(sdk->OnRewardedAdRevenuePaidEvent, [](MAXAdsManager&, const std::string&, const AdInfo&) {});
  Subscribe(sdk->OnRewardedAdHiddenEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    RewardedGone(/*failed=*/false);  // a late reward still pays the request it showed for
    m.ResetTime();
    m.LoadRewardedAd();
  });
  // This one may come on the SDK's own thread: it touches no scene object (no
  // Ref, no manager state), only the locked pending request and the queue.
  sdk->OnRewardedAdReceivedRewardEvent +=
      [](const std::string&, const AdMediationSdk::Reward&, const AdInfo&) { ProcessGetReward(); };
  LoadRewardedAd();
}

void MAXAdsManager::LoadRewardedAd() {
  if (AdMediationSdk* sdk = Services::Ads()) sdk->LoadRewardedAd(rewardedAppId);
}

bool MAXAdsManager::RewardedAdsIsReady() {
  AdMediationSdk* sdk = Services::Ads();
  const bool ready = sdk && sdk->IsRewardedAdReady(rewardedAppId);
  // Every ad button and the bot ask every frame: the line tells when the answer changes.
  if (rewardReadyLogged_.Changed(ready)) Debug::Log("Reward PlacementId:", rewardedAppId);
  return ready;
}

void MAXAdsManager::PlayerRewardAds() {
  // True here implies that an SDK exists, which is why Services::Ads() is used below without a
  // null check.
  if (RewardedAdsIsReady()) {
    // Must come before the show is requested, since the reward notice may then arrive on another
    // thread and looks for the pending request.
    RewardedShowing();
    Services::Ads()->ShowRewardedAd(rewardedAppId);
  }
  const char* type = RewardTypeName(rewardType());
  Debug::Log("Reward is Loaded? :", RewardedAdsIsReady() ? "True" : "False", " ", type);
  Debug::Log("Show reward ads success!", type);
}

// --- banner -------------------------------------------------------------------------------------------------

void MAXAdsManager::InitializeBannerAds() {
  AdMediationSdk* sdk = Services::Ads();
  if (!sdk) return;
  // The banner is created once and afterwards just shown or hidden by its id, on an opaque black
  // background.
  sdk->CreateBanner(bannerAppid, AdMediationSdk::BannerPosition::BottomCenter);
  sdk->SetBannerBackgroundColor(bannerAppid, Color{0, 0, 0, 1});
  Subscribe(sdk->OnBannerAdLoadedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    // A loaded banner is what analytics counts as a show; the banner has no displayed notice here.
    m.Report(AdAction::Show, AdType::Banner, kBannerPlacement);
  });
  Subscribe(sdk->OnBannerAdLoadFailedEvent, [](MAXAdsManager& m, const std::string&, const ErrorInfo&) {
    m.Report(AdAction::FailedShow, AdType::Banner, kBannerPlacement);
    Debug::Log("Load Banner Failed! ", m.bannerAppid);
  });
  Subscribe(sdk->OnBannerAdClickedEvent, [](MAXAdsManager& m, const std::string&, const AdInfo&) {
    m.Report(AdAction::Clicked, AdType::Banner, kBannerPlacement);
  });
  Subscribe(sdk->OnBannerAdRevenuePaidEvent,
            [](MAXAdsManager&, const std::string&, const AdInfo&) { SetBannerTime(); });
  Subscribe(sdk->OnBannerAdExpandedEvent, [](MAXAdsManager&, const std::string&, const AdInfo&) {});
  Subscribe(sdk->OnBannerAdCollapsedEvent, [](MAXAdsManager&, const std::string&, const AdInfo&) {});
  // Kept hidden until the delay in ShowBannerAfterLoad has run, so it does not appear while a
  // scene is still settling in.
  sdk->HideBanner(bannerAppid);
  // The listener outlives a single scene, so it holds a Ref and does nothing once the manager is
  // gone.
  SceneManager::AddSceneLoadedListener([self = Ref<MAXAdsManager>(this)](Scene&) {
    if (self) self->ShowBannerAfterLoad();
  });
  // The SDK came up after the game scene had loaded: no load notice is left to
  // come, so the banner's delay starts now.
  if (Scene* active = SceneManager::GetActiveScene(); active && active->buildIndex() == GameInit::kGameSceneIndex)
    ShowBannerAfterLoad();
  Debug::Log("InitializeBannerAds Success!");
}

void MAXAdsManager::ShowBannerAfterLoad() {
  // Both the manager and the SDK are looked up again when the delay ends, as either may have gone
  // in the meantime.
  DelayProcessor::DelayProcess(5, [self = Ref<MAXAdsManager>(this)] {
    AdMediationSdk* sdk = Services::Ads();
    if (!self || !sdk) return;
    sdk->ShowBanner(self->bannerAppid);
    SetBannerTime();
    Debug::Log("Show Banner Success!");
  });
}

// --- reachability ------------------------------------------------------------------------------------------------

void MAXAdsManager::CheckInternetConnection(std::function<void(bool)> syncResult) {
  StartRoutine(CheckInternetRoutine(std::move(syncResult)));
}

// The callback is taken by value because the routine goes on after its caller has returned; a
// reference could dangle at the co_await.
Routine MAXAdsManager::CheckInternetRoutine(std::function<void(bool)> syncResult) {
  auto request = std::make_unique<HttpHeadRequest>(reachabilityUrl, kReachabilityTimeout);
  // Capture a plain pointer: the request is owned by this frame, and a wait's
  // condition must not own anything (it may outlive the co_await expression).
  const HttpHeadRequest* pending = request.get();
  co_await Wait::Until([pending] { return pending->isDone(); });
  // Any status but 200 counts as unreachable, so a 204 or a 404 gives false even though a server
  // answered.
  const bool reachable = !request->result().networkError && request->result().responseCode == 200;
  request.reset();  // joins the finished worker
  // An empty callback is allowed; calling an empty std::function would throw.
  if (syncResult) syncResult(reachable);
}

}  // namespace zv
