#pragma once
// What the ad code reports to the debug panel: the pacing values and the running
// ad timers. The debug panel implements this and registers itself; with no panel
// registered every report is skipped.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class AdsDebugReports {
 public:
  virtual ~AdsDebugReports() = default;
  // Idle, forced and interstitial values, in that order (seconds).
  virtual void initData(const std::array<float, 3>& num) = 0;
  virtual void initRemoteData(const std::array<float, 3>& num) = 0;
  // Seconds of game time into the forced-interstitial cycle.
  virtual void updateForceTimeInterval(float time) = 0;
  virtual void resetForceTime() = 0;
  // An interstitial was shown (or its gap restarted).
  virtual void setInterTime() = 0;
  // Seconds since the last touch.
  virtual void updateAFKTimeInterval(float timeafk) = 0;
  // The banner was shown or paid.
  virtual void setBannerTime() = 0;

  // The panel in use, or null. `owner` is the panel's component: the panel is
  // forgotten once it is destroyed.
  static AdsDebugReports* Current() { return owner_ ? current_ : nullptr; }
  static void Register(Component* owner, AdsDebugReports* reports) {
    owner_ = owner;
    current_ = reports;
  }

 private:
  static inline Ref<Component> owner_;
  static inline AdsDebugReports* current_ = nullptr;  // valid while owner_ is alive
};

}  // namespace zv
