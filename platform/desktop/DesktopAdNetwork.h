#pragma once
// The desktop's own ad network: a real mediation SDK for the desktop game and
// for headless runs. Each ad unit loads after `delay` seconds of real time and
// is then filled (loaded) or not (load failed: NoFill), by the `fill` share;
// showing a loaded advertisement puts a full-screen advertisement over the game
// (DesktopAdScreen) that runs a few seconds and can then be closed; a `fail` share
// of shows fail to display instead. A rewarded advertisement pays only when it
// was watched to the end: its reward notification then comes from a worker
// thread, as a phone SDK's does; closing it early pays nothing. Banners refresh
// every 30 s.
//
// All other notifications are delivered on the main thread, at the frame after
// the request or event that caused them (the network never calls back inside
// a request). Random outcomes come from the network's own generator, seeded by
// the program, so the game's random sequence is not disturbed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/services/AdMediationSdk.h"
#include "platform/desktop/DesktopAdNetworkConfig.h"

namespace zv {

class DesktopAdNetwork : public AdMediationSdk, public std::enable_shared_from_this<DesktopAdNetwork> {
 public:
  static constexpr const char* kNetworkName = "Zorvalune Test Network";
  // Seconds of real time an advertisement runs before it can be closed (rewarded: before it pays).
  static constexpr float kAppOpenSeconds = 3, kInterstitialSeconds = 5, kRewardedSeconds = 10;
  static constexpr float kBannerRefreshSeconds = 30;
  static constexpr double kImpressionRevenue = 0.01;  // US dollars per impression

  // The full-screen advertisement on screen.
  struct Screen {
    Format format;
    std::string unit;
    float watched = 0;  // seconds of real time on screen
    float length = 0;   // seconds until it can be closed (rewarded: until it pays)
    bool rewardSent = false;
  };

  static std::shared_ptr<DesktopAdNetwork> Create(DesktopAdNetworkConfig config, uint64_t seed);
  ~DesktopAdNetwork() override;

  // --- AdMediationSdk --------------------------------------------------------------
  bool IsInitialized() const override { return initialized_; }
  void SetSdkKey(const std::string& key) override { keySet_ = !key.empty(); }
  // Also puts the network's screen object (DesktopAdScreen) into the running game.
  void InitializeSdk() override;
  void LoadAppOpenAd(const std::string& adUnitId) override { Load(Format::AppOpen, adUnitId); }
  bool IsAppOpenAdReady(const std::string& adUnitId) const override { return IsReady(Format::AppOpen, adUnitId); }
  void ShowAppOpenAd(const std::string& adUnitId) override { ShowFullscreen(Format::AppOpen, adUnitId); }
  void LoadInterstitial(const std::string& adUnitId) override { Load(Format::Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const override {
    return IsReady(Format::Interstitial, adUnitId);
  }
  void ShowInterstitial(const std::string& adUnitId) override { ShowFullscreen(Format::Interstitial, adUnitId); }
  void LoadRewardedAd(const std::string& adUnitId) override { Load(Format::Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(Format::Rewarded, adUnitId); }
  void ShowRewardedAd(const std::string& adUnitId) override { ShowFullscreen(Format::Rewarded, adUnitId); }
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  // --- the screen's side (main thread) ------------------------------------------------
  // Advances loads, banners and the advertisement on screen by `realSeconds`,
  // and delivers the notifications due. Once a frame.
  void Tick(float realSeconds);
  // The full-screen advertisement on screen, or null.
  const Screen* screen() const { return screen_ ? &*screen_ : nullptr; }
  // Whether the close button is there: after the run time, and for a rewarded
  // advertisement from the start (closing it early pays nothing).
  bool CanClose() const;
  // The close button: hides the advertisement.
  void Close();
  // A tap on the advertisement itself.
  void Click();
  // A tap on the banner.
  void ClickBanner();
  bool bannerShown() const;
  const DesktopAdNetworkConfig& config() const { return config_; }

 private:
  enum class UnitState { Idle, Loading, Ready };
  struct Unit {
    Format format;
    std::string id;
    UnitState state = UnitState::Idle;
    float loadLeft = 0;     // seconds until the load ends
    float refreshLeft = 0;  // banners: seconds until the next refresh
    bool visible = false;   // banners
  };

  DesktopAdNetwork(DesktopAdNetworkConfig config, uint64_t seed);
  Unit* Find(Format format, const std::string& id);
  const Unit* Find(Format format, const std::string& id) const;
  Unit& Get(Format format, const std::string& id);
  bool IsReady(Format format, const std::string& id) const;
  void Load(Format format, const std::string& id);
  void FinishLoad(Unit& unit);
  void ShowFullscreen(Format format, const std::string& id);
  void FailToDisplay(Format format, const std::string& id, ErrorCode code, const std::string& message);
  AdInfo Info(const std::string& id) const;
  // Queues a notification for the next Tick.
  void Post(std::function<void()> notice) { notices_.push_back(std::move(notice)); }
  bool Roll(float chance);
  void JoinRewardThread();

  DesktopAdNetworkConfig config_;
  std::mt19937_64 rng_;
  bool keySet_ = false;
  bool initRequested_ = false;
  bool initialized_ = false;
  std::vector<Unit> units_;
  std::vector<std::function<void()>> notices_, delivering_;
  std::optional<Screen> screen_;
  std::thread rewardThread_;  // the SDK's callback thread of the last reward
};

}  // namespace zv
