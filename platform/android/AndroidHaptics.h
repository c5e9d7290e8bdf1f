#pragma once
// Haptic pulses on an Android phone: each preset is handed to the Java side's
// com.zorvalune.game.Vibration.pulse through JNI (android/), which drives the
// phone's vibrator. Built only into the Android library.
#include "engine/haptics/Haptics.h"

namespace zv {

class AndroidHaptics : public Haptics {
 public:
  void Play(HapticPreset preset) override;
};

}  // namespace zv
