#pragma once
// A mediation SDK for tests: it records every request and raises a notification
// only when the test says so. Loads make a unit "loading"; the test then lets it
// succeed or fail. Shows record the request and use up a loaded advertisement;
// the test then displays, clicks, rewards and hides it. The reward can be raised
// on another thread, as a phone SDK raises it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/services/AdMediationSdk.h"

namespace zv {

class ScriptedAdSdk : public AdMediationSdk {
 public:
  // --- what the game asked for ---------------------------------------------------
  std::string sdkKey;
  bool initializeRequested = false;
  std::vector<std::pair<Format, std::string>> loads;  // in request order
  std::vector<std::pair<Format, std::string>> shows;
  int LoadCount(Format f) const;
  int ShowCount(Format f) const;
  bool bannerCreated = false, bannerShown = false;
  Color bannerColor{};

  // --- AdMediationSdk ------------------------------------------------------------------
  bool IsInitialized() const override { return initialized_; }
  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void InitializeSdk() override { initializeRequested = true; }
  void LoadAppOpenAd(const std::string& id) override { Load(Format::AppOpen, id); }
  bool IsAppOpenAdReady(const std::string& id) const override { return Ready(Format::AppOpen, id); }
  void ShowAppOpenAd(const std::string& id) override { Show(Format::AppOpen, id); }
  void LoadInterstitial(const std::string& id) override { Load(Format::Interstitial, id); }
  bool IsInterstitialReady(const std::string& id) const override { return Ready(Format::Interstitial, id); }
  void ShowInterstitial(const std::string& id) override { Show(Format::Interstitial, id); }
  void LoadRewardedAd(const std::string& id) override { Load(Format::Rewarded, id); }
  bool IsRewardedAdReady(const std::string& id) const override { return Ready(Format::Rewarded, id); }
  void ShowRewardedAd(const std::string& id) override { Show(Format::Rewarded, id); }
  void CreateBanner(const std::string& id, BannerPosition) override;
  void SetBannerBackgroundColor(const std::string&, const Color& color) override { bannerColor = color; }
  void ShowBanner(const std::string&) override { bannerShown = true; }
  void HideBanner(const std::string&) override { bannerShown = false; }

  // --- the test's side: raise what the SDK would ---------------------------------------
  // The SDK is up (OnSdkInitializedEvent).
  void CompleteInit();
  // The pending load of `f` ends: loaded, or failed with `code`.
  void LoadSucceeds(Format f);
  void LoadFails(Format f, ErrorCode code = ErrorCode::NoFill, const std::string& message = "No fill");
  // The last shown advertisement of `f`:
  void Display(Format f);
  void FailToDisplay(Format f, ErrorCode code = ErrorCode::AdDisplayFailed);
  void Click(Format f);
  void Hide(Format f);
  // The reward notification, on the calling thread or on a new thread (joined before returning).
  void GrantReward();
  void GrantRewardFromOtherThread();
  // Marks `f` loaded without a notification (a unit loaded earlier).
  void SetReady(Format f, bool ready) { ready_[f] = ready; }

 private:
  void Load(Format f, const std::string& id);
  void Show(Format f, const std::string& id);
  bool Ready(Format f, const std::string&) const;
  std::string UnitOf(Format f) const;

  bool initialized_ = false;
  std::map<Format, bool> ready_;
  std::map<Format, std::string> unit_;  // the last unit id asked for, per kind
};

}  // namespace zv
