#pragma once
// RecordingHaptics: remembers every pulse with the frame and game time it came
// in, so that a test can ask what was felt and when.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"

namespace zv {

class RecordingHaptics : public Haptics {
 public:
  struct Pulse {
    HapticPreset preset;
    uint64_t frame;
    double time;  // game seconds at the start of the frame
  };
  void Play(HapticPreset preset) override { pulses_.push_back({preset, Time::frameCount(), Time::timeAsDouble()}); }

  const std::vector<Pulse>& pulses() const { return pulses_; }
  int Count(HapticPreset preset) const {
    return static_cast<int>(
        std::count_if(pulses_.begin(), pulses_.end(), [&](const Pulse& p) { return p.preset == preset; }));
  }
  void Clear() { pulses_.clear(); }

 private:
  std::vector<Pulse> pulses_;
};

}  // namespace zv
