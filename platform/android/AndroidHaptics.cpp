#if defined(__ANDROID__)
#include "platform/android/AndroidHaptics.h"

#include <SDL.h>
#include <jni.h>

#include "engine/core/Debug.h"

namespace zv {

void AndroidHaptics::Play(HapticPreset preset) {
  // SDL attaches the game's thread to the Java VM and gives its environment.
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  if (!env) return;
  static jclass vibration = [env] {
    jclass local = env->FindClass("com/zorvalune/game/Vibration");
    jclass global = local ? static_cast<jclass>(env->NewGlobalRef(local)) : nullptr;
    if (local) env->DeleteLocalRef(local);
    return global;
  }();
  static jmethodID pulse = vibration ? env->GetStaticMethodID(vibration, "pulse", "(I)V") : nullptr;
  if (!pulse) {
    if (env->ExceptionCheck()) env->ExceptionClear();
    Debug::LogWarning("haptics: com.zorvalune.game.Vibration.pulse is missing from the APK");
    return;
  }
  env->CallStaticVoidMethod(vibration, pulse, static_cast<jint>(preset));
  if (env->ExceptionCheck()) env->ExceptionClear();  // a vibrator that refuses is no reason to stop the game
}

}  // namespace zv
#endif
