#pragma once
// DebugManager: the developer panel for checking ad pacing on a device. It
// shows the running ad timers (time since the last interstitial, idle time,
// forced-interstitial time, time since the banner was shown, the last three
// banner intervals), compares the pacing values in use with the reference
// values, names the ad provider and offers test buttons (a rewarded
// advertisement, the forced-interstitial timer). It also switches the frame
// rate label and the developer overlay (PerfOverlay; the F3 key on the desktop).
//
// The ad code reports its timers through AdsDebugReports, so the one manager
// lives from the start-up scene on, across scene loads. The button that opens
// the panel shows only in debug builds, or in any build when the desktop's
// --debug-panel asks for it (AllowInRelease); the cheats and test buttons do
// nothing where the button may not show.
#include <array>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/AdsDebugReports.h"

namespace zv {

class DebugManager : public Component, public AdsDebugReports {
 public:
  // The one live manager, or null.
  static DebugManager* instance() { return instance_.get(); }
  // True where the panel may show: debug builds, or a release build started
  // with --debug-panel.
  static bool PanelAllowed() { return Debug::isDebugBuild() || allowedInRelease_; }
  static void AllowInRelease(bool allowed) { allowedInRelease_ = allowed; }

  // --- scene links -----------------------------------------------------------------
  Ref<GameObject> debugPanel, fps, button;
  Ref<GameObject> perfOverlay;  // the developer overlay, hidden at first
  // --- the comparison table's values ---------------------------------------------
  float AfkAB = 0, FAB = 0, InterAB = 0;  // the value in use, when it matches no reference
  float AfkRemote = 0, FRemote = 0, InterRemote = 0;
  float AfkDefault = 0, FDefault = 0, InterDefault = 0;
  // --- texts -------------------------------------------------------------------------
  Ref<Text> Afk_time, F_time, Inter_time, Banner_time, Banner_hist;
  Ref<Text> afkab, fab, interab, afkremote, fremote, interremote, afkdefault, fdefault, interdefault;
  Ref<Text> AdsProvider;
  Ref<Text> reward;  // flashes yellow when a test reward pays
  // --- timers (seconds of game time) ----------------------------------------------------
  float interTime = 0, afkTime = 0, bannertime = 0, forceTime = 0;
  std::deque<float> timeQueue;  // the last banner intervals, oldest first, at most 3
  bool trigger = false;         // the banner history must be drawn again

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- reports from the ad code ------------------------------------------------------------
  void initData(const std::array<float, 3>& num) override;
  void initRemoteData(const std::array<float, 3>& num) override;
  void updateForceTimeInterval(float time) override;
  void resetForceTime() override;
  void setInterTime() override;
  void updateAFKTimeInterval(float timeafk) override;
  void setBannerTime() override;

  // --- buttons -------------------------------------------------------------------------------
  void onClickDebugPanel();
  void onClickFps();
  // Toggles the developer overlay (also the F3 key on the desktop).
  void onClickPerf();
  void test();
  void showReward();
  void addGold() {}
  void skipLevel() {}

  // --- what the panel shows --------------------------------------------------------------------
  void updateBannerTime();
  void updateTimeInfo();
  void adProvider();

  // One row of the comparison table: in use, remote, default.
  struct Row {
    std::string inUse, remote, byDefault;
  };
  // The row for value `v` in use against references `r` and `d`; a value that
  // matches neither is stored in `*inUseField`.
  static Row CompareRow(float v, float r, float d, float* inUseField);
  // "12.5__30.0__": the queued intervals, oldest first, one decimal each.
  static std::string BannerHistory(const std::deque<float>& queue);

  static constexpr Color kRewardFlash{1, 0.92156863f, 0.015686275f, 1};

 private:
  bool panelShown() const { return debugPanel && debugPanel->activeSelf(); }
  // The timers into their texts (only while the panel shows: hidden, it costs nothing).
  void ShowTimers();

  static inline Ref<DebugManager> instance_;
  static inline bool allowedInRelease_ = false;
};

}  // namespace zv
