/*
 * Sets up and takes down the phone's services for one run. InstallAndroidServices stores the VM
 * first, because later JNI calls find their environment through it, then settles the settings and
 * only then creates the services. Ads, analytics and haptics do not depend on each other: a
 * missing Java class costs only its own service.
 */
#include "platform/android/AndroidServices.h"

#include <charconv>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/haptics/Haptics.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Services.h"
#include "platform/android/AndroidAdMediationSdk.h"
#include "platform/android/AndroidGameAnalytics.h"
#include "platform/android/AndroidHaptics.h"
#include "platform/android/JavaEnv.h"
#include "platform/android/JniClass.h"

namespace zv {

// Without the class or its method the settings stay as they were loaded.
void ReadBuildSettings(JNIEnv* env, ServiceSettings& s) {
  const std::shared_ptr<JniClass> build = JniClass::Find(env, "com/zorvalune/game/BuildSettings");
  jmethodID value = build ? build->StaticMethod(env, "value", "(Ljava/lang/String;)Ljava/lang/String;") : nullptr;
  if (!value) return;
  // Gives an empty string when Java throws or returns null, so the callers below have a single
  // case for "no value".
  const auto read = [&](const char* name) {
    JavaString key(env, name);
    auto* text = static_cast<jstring>(env->CallStaticObjectMethod(build->get(), value, key.get()));
    if (JavaEnv::Threw(env, "build settings") || !text) return std::string();
    std::string out = JavaEnv::Text(env, text);
    env->DeleteLocalRef(text);
    return out;
  };
  for (auto [name, member] : {std::pair{"adSdkKey", &s.adSdkKey},
                              {"openScreenAppId", &s.openScreenAppId},
                              {"interstitialAdsAppId", &s.interstitialAdsAppId},
                              {"bannerAppid", &s.bannerAppid},
                              {"rewardedAppId", &s.rewardedAppId},
                              {"velkAppKey", &s.velkAppKey},
                              {"velkAppSecret", &s.velkAppSecret},
                              {"reachabilityUrl", &s.reachabilityUrl}}) {
    std::string v = read(name);
    // An empty answer keeps the loaded value, so a build can replace a setting but not blank it.
    if (!v.empty()) *member = std::move(v);
  }
  const std::string id = read("velkAppId");
  if (id.empty()) return;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  // from_chars also succeeds on a leading number, so the end is compared too: "12ab" yields 12 but
  // stops at the a and is refused. A number too large for 64 bits sets the error.
  if (error == std::errc() && end == id.data() + id.size())
    s.velkAppId = number;
  else
    Debug::LogWarning("build settings: velkAppId is not a whole number; skipped");  // by name only
}

void InstallAndroidServices(JNIEnv* env, const std::string& dataDir) {
  JavaVM* vm = nullptr;
  if (env->GetJavaVM(&vm) == JNI_OK) JavaEnv::SetVm(vm);
  ServiceSettings settings = ServiceSettings::Load(dataDir);
  ReadBuildSettings(env, settings);
  // Made current before the services are created, so whatever reads the settings from here on
  // finds this run's.
  ServiceSettings::SetCurrent(std::move(settings));

  if (auto ads = AndroidAdMediationSdk::Create(env))
    Services::Install(std::move(ads));
  else
    Debug::LogWarning("ads: the APK has no ad mediation; the game plays without advertisements");
  if (auto analytics = AndroidGameAnalytics::Create(env))
    Services::Install(std::move(analytics));
  else
    Debug::LogWarning("analytics: the APK has no analytics; events go nowhere");
  Haptics::Install<AndroidHaptics>(env);
}

// Goes in the reverse order of the installation: the services are dropped before their settings
// are reset to defaults.
void RemoveAndroidServices() {
  Services::Clear();
  ServiceSettings::SetCurrent({});
}

}  // namespace zv
