#pragma once
// The ad mediation SDK on an Android phone: every request goes through JNI to
// the Java side's com.zorvalune.game.AdMediation (android/), which keeps the
// ad units' state and drives the build's vendor ad network. The outcomes come
// back from Java threads through com.zorvalune.game.NativeAdEvents.deliver and
// are queued onto the game's thread (ThreadedCallbackManager), so every
// notification, the reward's too, is raised on the game's thread, the frame
// after it arrived.
#include <jni.h>

#include <memory>
#include <string>

#include "game/services/AdMediationSdk.h"

namespace zv {

class JniClass;

class AndroidAdMediationSdk : public AdMediationSdk, public std::enable_shared_from_this<AndroidAdMediationSdk> {
 public:
  // What the Java side reports; the same order as NativeAdEvents' kinds.
  enum class Notice {
    Initialized,
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    Rewarded,
    RevenuePaid,
    BannerExpanded,
    BannerCollapsed,
  };
  // One outcome as it crossed from Java.
  struct Outcome {
    Notice notice = Notice::Initialized;
    Format format = Format::Rewarded;
    std::string unit;
    AdInfo info;
    ErrorInfo error;
    Reward reward;
  };

  // Binds to the Java side through `env` (the game thread's) and becomes the
  // target of its outcomes; null (logged) when the APK lacks the classes.
  static std::shared_ptr<AndroidAdMediationSdk> Create(JNIEnv* env);
  ~AndroidAdMediationSdk() override;

  bool IsInitialized() const override { return initialized_; }
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void InitializeSdk() override;
  void LoadAppOpenAd(const std::string& adUnitId) override { Load(Format::AppOpen, adUnitId); }
  bool IsAppOpenAdReady(const std::string& adUnitId) const override { return IsReady(Format::AppOpen, adUnitId); }
  void ShowAppOpenAd(const std::string& adUnitId) override { Show(Format::AppOpen, adUnitId); }
  void LoadInterstitial(const std::string& adUnitId) override { Load(Format::Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const override {
    return IsReady(Format::Interstitial, adUnitId);
  }
  void ShowInterstitial(const std::string& adUnitId) override { Show(Format::Interstitial, adUnitId); }
  void LoadRewardedAd(const std::string& adUnitId) override { Load(Format::Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(Format::Rewarded, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId) override { Show(Format::Rewarded, adUnitId); }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) override;
  void ShowBanner(const std::string& adUnitId) override { CallWithUnit(showBanner_, adUnitId); }
  void HideBanner(const std::string& adUnitId) override { CallWithUnit(hideBanner_, adUnitId); }

  // An outcome from any thread: queued for the game's thread, where the current
  // SDK (if one is still installed) raises its notification.
  static void Post(Outcome outcome);
  // Raises the notification of `outcome` (game thread).
  void Deliver(const Outcome& outcome);

 private:
  explicit AndroidAdMediationSdk(std::shared_ptr<JniClass> mediation);
  void Load(Format format, const std::string& unit);
  bool IsReady(Format format, const std::string& unit) const;
  void Show(Format format, const std::string& unit);
  void CallWithFormat(jmethodID method, Format format, const std::string& unit) const;
  void CallWithUnit(jmethodID method, const std::string& unit) const;

  std::shared_ptr<JniClass> mediation_;
  jmethodID initialize_, load_, isReady_, show_, createBanner_, setBannerColor_, showBanner_, hideBanner_;
  std::string sdkKey_;  // a secret: handed to Java, never logged
  bool initRequested_ = false;
  bool initialized_ = false;
};

}  // namespace zv
