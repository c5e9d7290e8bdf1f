/*
 * Stamps each pulse with the current frame count and game time and appends it to a list, which
 * Count scans by preset.
 */
#include "engine/haptics/RecordingHaptics.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace zv {

void RecordingHaptics::Play(HapticPreset preset) {
  pulses_.push_back({preset, Time::frameCount(), Time::timeAsDouble()});
}

int RecordingHaptics::Count(HapticPreset preset) const {
  return static_cast<int>(
      std::count_if(pulses_.begin(), pulses_.end(), [&](const Pulse& p) { return p.preset == preset; }));
}

}  // namespace zv
