#pragma once
// FPS: the frame-rate label. Once a second (updateInterval) it shows the mean
// of the per-frame rates over that second, "FPS:60.00"; until the first second
// ends it shows the starting value, 15.00. Its object stays across scene loads.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace zv {

class FPS : public Component {
 public:
  Ref<Text> fpsText;
  float updateInterval = 1;  // seconds of real time
  float accumulated = 0;     // sum of per-frame rates this interval
  float frames = 0;
  float timeRemaining = 0;
  float fps = 15;
  float lastSample = 0;  // seconds of real time

  void Start() override;
  void Update() override;
  // "FPS:" and the rate with two decimals.
  static std::string Label(float fps);
};

}  // namespace zv
