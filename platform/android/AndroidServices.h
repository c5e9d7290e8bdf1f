#pragma once
// A phone's outside services for one run of the game: the ad mediation SDK and
// the game analytics SDK through the Java side (android/), the vibrator, and the
// settings the build was made with. The maker's SDK has no Android side yet, so
// the Java bridge is absent (the game then sends it nothing).
#include <jni.h>

#include <string>

namespace zv {

struct ServiceSettings;

// Reads the settings (services.json in `dataDir`, the environment, then the
// build's own values, which win), installs the services into zv::Services and
// the haptics into the current runtime. `env` is the game thread's.
void InstallAndroidServices(JNIEnv* env, const std::string& dataDir);
// Drops the services; the haptics go with the runtime.
void RemoveAndroidServices();

// Overwrites each member of `settings` that the build gave a value, read
// through com.zorvalune.game.BuildSettings.value.
void ReadBuildSettings(JNIEnv* env, ServiceSettings& settings);

}  // namespace zv
