#pragma once
// Haptic pulses on an Android phone: each preset is handed to the Java side's
// com.zorvalune.game.Vibration.pulse through JNI (android/), which drives the
// phone's vibrator.
#include <jni.h>

#include <memory>

#include "engine/haptics/Haptics.h"

namespace zv {

class JniClass;

class AndroidHaptics : public Haptics {
 public:
  // Binds to the Java side through `env` (the game thread's); without the class the pulses go nowhere.
  explicit AndroidHaptics(JNIEnv* env);
  ~AndroidHaptics() override;
  void Play(HapticPreset preset) override;

 private:
  std::shared_ptr<JniClass> vibration_;
  jmethodID pulse_ = nullptr;
};

}  // namespace zv
