#pragma once
// The game analytics SDK on an Android phone: every call goes through JNI to
// the Java side's com.zorvalune.game.Analytics (android/), which hands it to the
// build's analytics service, or writes it to logcat when the build has none.
// Remote values are read from the Java side when asked (it holds what the
// service last fetched). Everything runs on the game's thread; the Java side
// sends nothing back.
#include <jni.h>

#include <memory>
#include <string>

#include "game/services/GameAnalyticsSdk.h"

namespace zv {

class JniClass;

class AndroidGameAnalytics : public GameAnalyticsSdk {
 public:
  // Binds to the Java side through `env` (the game thread's); null (logged) when the APK lacks it.
  static std::shared_ptr<AndroidGameAnalytics> Create(JNIEnv* env);

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override;
  void NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                  const std::string& adPlacement) override;
  void SubscribeMaxImpressions(AdMediationSdk& sdk) override;

 private:
  // The Java side's methods, shared with the revenue listeners (which may outlive this object).
  struct Java {
    std::shared_ptr<JniClass> analytics;
    jmethodID initialize, adEvent, adRevenue, remoteValue;
  };
  explicit AndroidGameAnalytics(std::shared_ptr<const Java> java) : java_(std::move(java)) {}

  std::shared_ptr<const Java> java_;
  bool initialized_ = false;
};

}  // namespace zv
