/*
 * Forwards analytics calls to static methods of a Java class through JNI. Create looks up the
 * class and its methods once and keeps them in a shared record, so later calls need only the
 * thread's environment. When there is no environment or Java throws, an event is dropped and a
 * remote value falls back to the caller's default. Ad revenue takes its own path:
 * SubscribeMaxImpressions leaves a listener with the ad SDK, which reports to Java directly.
 */
#include "platform/android/AndroidGameAnalytics.h"

#include "game/services/AdMediationSdk.h"
#include "platform/android/JavaEnv.h"
#include "platform/android/JniClass.h"

namespace zv {

std::shared_ptr<AndroidGameAnalytics> AndroidGameAnalytics::Create(JNIEnv* env) {
  auto java = std::make_shared<Java>();
  java->analytics = JniClass::Find(env, "com/zorvalune/game/Analytics");
  if (!java->analytics) return nullptr;
  constexpr const char* kString = "Ljava/lang/String;";
  const std::string four = std::string("(") + kString + kString + kString + kString + ")V";
  java->initialize = java->analytics->StaticMethod(env, "initialize", "()V");
  java->adEvent = java->analytics->StaticMethod(env, "adEvent", four.c_str());
  java->adRevenue =
      java->analytics->StaticMethod(env, "adRevenue", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;D)V");
  java->remoteValue =
      java->analytics->StaticMethod(env, "remoteValue", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  // One missing method gives null for the whole object, so the calls below use the handles
  // unchecked.
  if (!java->initialize || !java->adEvent || !java->adRevenue || !java->remoteValue) return nullptr;
  return std::shared_ptr<AndroidGameAnalytics>(new AndroidGameAnalytics(std::move(java)));
}

void AndroidGameAnalytics::Initialize() {
  if (initialized_) return;
  // Set before the call and kept if Java throws: it records that initialization was asked for, and
  // a second call does nothing.
  initialized_ = true;
  if (JNIEnv* env = JavaEnv::Get()) {
    env->CallStaticVoidMethod(java_->analytics->get(), java_->initialize);
    JavaEnv::Threw(env, "analytics: initialize");
  }
}

std::string AndroidGameAnalytics::GetRemoteConfigsValueAsString(const std::string& key,
                                                                const std::string& defaultValue) {
  JNIEnv* env = JavaEnv::Get();
  if (!env) return defaultValue;
  JavaString k(env, key), fallback(env, defaultValue);
  auto* value = static_cast<jstring>(
      env->CallStaticObjectMethod(java_->analytics->get(), java_->remoteValue, k.get(), fallback.get()));
  // An exception or a null gives the default, but an empty string from Java is returned as it is.
  if (JavaEnv::Threw(env, "analytics: remoteValue") || !value) return defaultValue;
  std::string out = JavaEnv::Text(env, value);
  // Local references go by themselves only when native code returns to Java, so a long-running
  // game loop has to release each one.
  env->DeleteLocalRef(value);
  return out;
}

void AndroidGameAnalytics::NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                                      const std::string& adPlacement) {
  JNIEnv* env = JavaEnv::Get();
  if (!env) return;
  JavaString a(env, AdActionName(action)), t(env, AdTypeName(adType)), sdk(env, adSdkName), at(env, adPlacement);
  env->CallStaticVoidMethod(java_->analytics->get(), java_->adEvent, a.get(), t.get(), sdk.get(), at.get());
  JavaEnv::Threw(env, "analytics: adEvent");
}

void AndroidGameAnalytics::SubscribeMaxImpressions(AdMediationSdk& sdk) {
  // Capture the Java side, not this object: the ad SDK may outlive the analytics.
  sdk.AddRevenueListener([java = java_](const std::string& unit, const AdMediationSdk::AdInfo& info) {
    // An environment belongs to one thread, so it is fetched at each event rather than kept from
    // Create.
    JNIEnv* env = JavaEnv::Get();
    if (!env) return;
    JavaString u(env, unit), network(env, info.networkName), placement(env, info.placement);
    env->CallStaticVoidMethod(java->analytics->get(), java->adRevenue, u.get(), network.get(), placement.get(),
                              static_cast<jdouble>(info.revenue));
    JavaEnv::Threw(env, "analytics: adRevenue");
  });
}

}  // namespace zv
