#include "platform/android/AndroidHaptics.h"

#include "platform/android/JavaEnv.h"
#include "platform/android/JniClass.h"

namespace zv {

AndroidHaptics::AndroidHaptics(JNIEnv* env) : vibration_(JniClass::Find(env, "com/zorvalune/game/Vibration")) {
  if (vibration_) pulse_ = vibration_->StaticMethod(env, "pulse", "(I)V");
}

AndroidHaptics::~AndroidHaptics() = default;

void AndroidHaptics::Play(HapticPreset preset) {
  JNIEnv* env = JavaEnv::Get();
  if (!env || !pulse_) return;
  env->CallStaticVoidMethod(vibration_->get(), pulse_, static_cast<jint>(preset));
  JavaEnv::Threw(env, "haptics");  // a vibrator that refuses is no reason to stop the game
}

}  // namespace zv
