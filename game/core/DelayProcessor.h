#pragma once
// Runs an action after a delay without a component of one's own. The waits run
// on a host object "_DelayProcessor" at the root of the active scene; they count
// game time (they halt while the time scale is 0) and a scene change drops them.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace zv {

class DelayProcessor : public Component {
 public:
  // Runs `action` once, `time` seconds of game time from now.
  static void DelayProcess(float time, std::function<void()> action);
  void DelayProcessFunc(float time, std::function<void()> action);
  // Waits `time` seconds of game time, then calls `action` if there is one.
  static Routine IDelayProcess(float time, std::function<void()> action);
};

}  // namespace zv
