#pragma once
// The ads manager every offer talks to, independent of the ad provider: it reads
// the pacing values from remote configuration, counts launches, holds the
// pending rewarded request and pays it out once, runs the forced-interstitial
// timer and controls the game clock. MAXAdsManager derives from it and connects
// it to the mediation SDK. One live manager per run, reached through INSTANCE().
//
// Rewarded request: ShowRewardAds(type, action). The action runs once, on the
// main thread, at the frame after the SDK reported the reward as earned; never
// when no advertisement was loaded, when it failed to show or was closed early.
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/SdkEvent.h"

namespace zv {

class BaseAdsManager : public Component {
 public:
  // The label of a rewarded request (the reward itself is the requester's action).
  enum class RewardType : int32_t {
    Null = 0,  // no request pending
    GetMoney = 1,
    DoubleMoney = 2,
    GetSkin = 3,
    Revive = 4,
    Test = 5,
    Pet = 6,
    Worker = 7,
    Moto = 8,
    Magnet = 9,
    Accelerate = 10,
    WelcomeBoth = 11,
    Treasue = 12,
    Capacity = 13,
    Black = 14,
  };

  // Per-run counts of the ad funnel, for the run report.
  struct Counters {
    uint64_t adsRequested = 0;        // rewarded requests (ShowRewardAds)
    uint64_t adsShown = 0;            // rewarded advertisements that went on screen
    uint64_t adsPaid = 0;             // reward actions run
    uint64_t interstitialsShown = 0;  // interstitials that went on screen
    uint64_t appOpenAdsShown = 0;     // app-open advertisements that went on screen
    // Reward actions run, by the request's label (RewardType's value): which
    // boosts and rewards the advertisements paid for.
    std::array<uint64_t, 15> paidByType{};
  };

  // --- the one manager and its pacing values (seconds unless said otherwise) -------
  static BaseAdsManager* INSTANCE() { return instance_.get(); }
  // True when the manager exists and a rewarded advertisement is ready to show.
  static bool RewardedReadyNow() { return instance_ && instance_->RewardedAdsIsReady(); }
  static inline float INTER_ADS = 60;  // interstitial period; the remote value or 120 after set-up
  static inline int START_ADS_LV = 3;
  static inline float AFK_ADS = 30;     // idle limit; the remote value or 20 after set-up
  static inline float FORCE_ADS = 180;  // forced-interstitial period; the remote value or 15 after set-up
  // Reference values for the debug panel only.
  static inline float INTER_ADS_R = 50, AFK_ADS_R = 15, FORCE_ADS_R = 60;
  static inline float INTER_ADS_D = 50, AFK_ADS_D = 15, FORCE_ADS_D = 60;
  static inline std::array<float, 3> defaultData{AFK_ADS_D, FORCE_ADS_D, INTER_ADS_D};
  static inline std::array<float, 3> remoteData{AFK_ADS_R, FORCE_ADS_R, INTER_ADS_R};
  // The type of the pending rewarded request (Null: none). Any thread.
  static RewardType rewardType();

  // --- instance state ----------------------------------------------------------------
  float originTimeScale = 1;  // the clock rate to restore after an advertisement
  // Raised after an interstitial closed; subscribers are set by the scene.
  SdkEvent<> onCloseInterstitial;
  int GameStartNum = 0;   // this launch's number, from 1
  bool crunning = false;  // a forced-interstitial timer runs
  RoutineId ForceInter = 0;

  // --- lifecycle and the provider's operations (overridden by the adapter) ---------
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The ad network's name in analytics events.
  virtual std::string GaSdkName() { return "admob"; }
  // Starts the mediation SDK.
  virtual void InitSDK() {}
  virtual bool InterstitialIsReady() { return false; }
  virtual int ReturnADStartLvl() { return START_ADS_LV; }
  // Shows a loaded rewarded advertisement; nothing when none is loaded.
  virtual void PlayerRewardAds() {}
  virtual bool RewardedAdsIsReady() { return false; }
  virtual void NotShowOpenAd() {}
  // A countdown interstitial (the adapter keeps a minimum gap).
  virtual void ShowNormalInterstitial() {}
  // An interstitial now (close buttons); the adapter also restarts the countdown.
  virtual void ShowFalstInterstitial() {}

  // --- requests ------------------------------------------------------------------------
  // Requests a rewarded advertisement; `p` runs once on the main thread if it pays.
  void ShowRewardAds(RewardType rType, std::function<void()> p);
  // The analytics placement of the pending request.
  std::string GetGAPlacementByRewardType() const { return Placement(rewardType()); }
  static std::string Placement(RewardType type);
  static const char* RewardTypeName(RewardType type);

  // --- game clock control ------------------------------------------------------------
  void StopTime();
  void ResetTime();
  void OnApplicationPauseOnAds(bool isPaused);
  // All audio paused (the engine's global pause, held while an advertisement is on screen).
  static bool audioPaused();

  // --- forced-interstitial timer -------------------------------------------------------
  void showForceInterstitial();
  void stopForceInterstitial();

  // Reads the four pacing values from the analytics SDK's remote configuration.
  void MyOnRemoteConfigsUpdateFunction();

  // Pays out the pending rewarded request: queues its action for the main thread
  // and clears the request, so it pays at most once. Safe from any thread (the
  // SDK's reward notification calls it from its own).
  static void ProcessGetReward();

  static Counters& counters();
  // A number in its shortest plain form: 120, 120.5, 0.25.
  static std::string ShortestPlain(float value);

 protected:
  // The interstitial itself, without any check.
  virtual void ShowInterstitial() {}
  // Main-thread step after a payout was queued (the adapter restarts its gap).
  virtual void AfterPayout() {}
  // The adapter tells when the pending request's advertisement goes on screen
  // (it becomes the request that a reward pays, and the pending one ends), and
  // when it leaves the screen: closed, or failed to show (then nothing pays).
  static void RewardedShowing();
  static void RewardedGone(bool failed);
  static void SetAudioPaused(bool paused);

 private:
  Routine ForceInterstitialRoutine();

  static inline Ref<BaseAdsManager> instance_;
  // A rewarded request: its label and what it pays.
  struct Request {
    RewardType type = RewardType::Null;
    std::function<void()> action;
  };
  // The requests cross threads: the SDK's reward thread claims the shown one.
  static inline std::mutex rewardLock_;
  static Request pending_;                     // asked for, not shown yet; guarded by rewardLock_
  static Request shown_;                       // its advertisement was shown: a reward pays it; guarded
  static inline bool rewardOnScreen_ = false;  // shown_'s advertisement is on screen; guarded
};

}  // namespace zv
