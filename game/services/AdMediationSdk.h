#pragma once
// The ad mediation SDK as the ads adapter uses it: app-open, interstitial,
// rewarded and banner advertisements by ad unit id. Loads and shows are
// requests; every outcome comes back as a notification. The platform layer
// implements it (platform/desktop: the desktop's own test network; a phone
// build puts the real SDK behind the same class) and tests script their own.
//
// Threads: every notification except OnRewardedAdReceivedRewardEvent arrives on
// the main thread; the reward one may arrive on any thread, so its handlers
// must touch nothing but thread-safe state.
#include <string>

#include "engine/core/MathTypes.h"
#include "game/services/SdkEvent.h"

namespace zv {

class AdMediationSdk {
 public:
  // Why a load or a show failed.
  enum class ErrorCode {
    Unspecified,
    NoFill,
    AdLoadFailed,
    AdDisplayFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
    DontKeepActivitiesEnabled,
  };
  struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
  };
  // What the SDK tells about a loaded or shown advertisement.
  struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars of this impression; 0 when unknown
  };
  struct Reward {
    std::string label;
    int amount = 0;
  };
  enum class BannerPosition { TopCenter, BottomCenter };
  // The four kinds of advertisement (for implementations and tests; the
  // operations below are named per kind as the SDK names them).
  enum class Format { AppOpen, Interstitial, Rewarded, Banner };

  virtual ~AdMediationSdk() = default;

  // --- the SDK --------------------------------------------------------------------
  virtual bool IsInitialized() const = 0;
  // The key that identifies the game at the mediation service (a secret: never logged).
  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the SDK; OnSdkInitializedEvent follows.
  virtual void InitializeSdk() = 0;

  // --- app-open, interstitial, rewarded -------------------------------------------
  virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
  virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowAppOpenAd(const std::string& adUnitId) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  // --- banner ----------------------------------------------------------------------
  // Creates the banner of `adUnitId` (hidden or shown as the SDK likes) and starts loading it.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // --- notifications -----------------------------------------------------------------
  using AdEvent = SdkEvent<std::string, AdInfo>;
  using ErrorEvent = SdkEvent<std::string, ErrorInfo>;
  using DisplayErrorEvent = SdkEvent<std::string, ErrorInfo, AdInfo>;

  SdkEvent<> OnSdkInitializedEvent;

  AdEvent OnAppOpenAdLoadedEvent;
  ErrorEvent OnAppOpenAdLoadFailedEvent;
  AdEvent OnAppOpenAdDisplayedEvent;
  DisplayErrorEvent OnAppOpenAdFailedToDisplayEvent;
  AdEvent OnAppOpenAdHiddenEvent;
  AdEvent OnAppOpenAdRevenuePaidEvent;

  AdEvent OnInterstitialLoadedEvent;
  ErrorEvent OnInterstitialLoadFailedEvent;
  AdEvent OnInterstitialDisplayedEvent;
  DisplayErrorEvent OnInterstitialAdFailedToDisplayEvent;
  AdEvent OnInterstitialClickedEvent;
  AdEvent OnInterstitialHiddenEvent;
  AdEvent OnInterstitialAdRevenuePaidEvent;

  AdEvent OnRewardedAdLoadedEvent;
  ErrorEvent OnRewardedAdLoadFailedEvent;
  AdEvent OnRewardedAdDisplayedEvent;
  DisplayErrorEvent OnRewardedAdFailedToDisplayEvent;
  AdEvent OnRewardedAdClickedEvent;
  AdEvent OnRewardedAdHiddenEvent;
  // May be raised on another thread (see the top of this file).
  SdkEvent<std::string, Reward, AdInfo> OnRewardedAdReceivedRewardEvent;
  AdEvent OnRewardedAdRevenuePaidEvent;

  AdEvent OnBannerAdLoadedEvent;
  ErrorEvent OnBannerAdLoadFailedEvent;
  AdEvent OnBannerAdClickedEvent;
  AdEvent OnBannerAdRevenuePaidEvent;
  AdEvent OnBannerAdExpandedEvent;
  AdEvent OnBannerAdCollapsedEvent;

  // Subscribes `handler` to the revenue report of every kind of advertisement.
  template <class F>
  void AddRevenueListener(const F& handler) {
    for (AdEvent* e : {&OnAppOpenAdRevenuePaidEvent, &OnInterstitialAdRevenuePaidEvent, &OnRewardedAdRevenuePaidEvent,
                       &OnBannerAdRevenuePaidEvent})
      *e += handler;
  }
};

// The name of an error code as the SDK spells it ("NoFill").
const char* ErrorCodeName(AdMediationSdk::ErrorCode code);

}  // namespace zv
