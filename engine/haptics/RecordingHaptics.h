#pragma once
// RecordingHaptics: remembers every pulse with the frame and game time it came
// in; for tests.
#include <cstdint>
#include <vector>

#include "engine/haptics/Haptics.h"

namespace zv {

class RecordingHaptics : public Haptics {
 public:
  struct Pulse {
    HapticPreset preset;
    uint64_t frame;
    double time;  // game seconds at the start of the frame
  };
  void Play(HapticPreset preset) override;

  const std::vector<Pulse>& pulses() const { return pulses_; }
  int Count(HapticPreset preset) const;
  void Clear() { pulses_.clear(); }

 private:
  std::vector<Pulse> pulses_;
};

}  // namespace zv
