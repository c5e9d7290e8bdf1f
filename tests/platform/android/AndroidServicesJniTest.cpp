// The phone's services played through on the desktop's Java VM: the game's ads
// manager over the JNI ad SDK, over the Java side's AdMediation, over a scripted
// ad network that answers from its own threads (ScriptedServices.java). What
// crosses from Java reaches the game on the game's thread, a reward pays once,
// and a build with no network never offers an advertisement.
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "game/services/MAXAdsManager.h"
#include "game/services/Services.h"
#include "platform/android/AndroidAdMediationSdk.h"
#include "platform/android/AndroidGameAnalytics.h"
#include "platform/android/AndroidServices.h"
#include "platform/android/JavaEnv.h"
#include "tests/game/AdsRig.h"
#include "tests/support/TempDir.h"

using namespace zv;

namespace {

// One VM per process (a VM cannot be made twice), on the test's thread.
JNIEnv* TestVm() {
  static JNIEnv* env = [] {
    std::string classPath = std::string("-Djava.class.path=") + ZV_TEST_JAVA_CLASSES;
    JavaVMOption options[] = {{classPath.data(), nullptr}};
    JavaVMInitArgs args{JNI_VERSION_1_6, 1, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* made = nullptr;
    return JNI_CreateJavaVM(&vm, &made, &args) == JNI_OK ? static_cast<JNIEnv*>(made) : nullptr;
  }();
  return env;
}

void CallScripted(JNIEnv* env, bool withNetwork, bool watched) {
  jclass scripted = env->FindClass("com/zorvalune/game/ScriptedServices");
  ASSERT_NE(scripted, nullptr);
  jmethodID install = env->GetStaticMethodID(scripted, "install", "(ZZ)V");
  env->CallStaticVoidMethod(scripted, install, withNetwork ? JNI_TRUE : JNI_FALSE, watched ? JNI_TRUE : JNI_FALSE);
  ASSERT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(scripted);
}

std::string Record(JNIEnv* env) {
  jclass scripted = env->FindClass("com/zorvalune/game/ScriptedServices");
  jmethodID record = env->GetStaticMethodID(scripted, "record", "()Ljava/lang/String;");
  auto* text = static_cast<jstring>(env->CallStaticObjectMethod(scripted, record));
  std::string out = JavaEnv::Text(env, text);
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(scripted);
  return out;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The start-up scene's ad services with the phone's SDKs in place of the doubles.
struct PhoneRig {
  test::TempDir dir;
  test::AdsRig rig{[] {
    test::AdsRig::Setup s;
    s.withAdsManager = false;
    return s;
  }()};
  JNIEnv* env = TestVm();

  explicit PhoneRig(bool withNetwork, bool watched = true) {
    if (!env) return;
    CallScripted(env, withNetwork, watched);
    InstallAndroidServices(env, dir.path());
    rig.AddAdsManager();
  }
  ~PhoneRig() { RemoveAndroidServices(); }
  PhoneRig(const PhoneRig&) = delete;
  PhoneRig& operator=(const PhoneRig&) = delete;
  // Frames until `done` or ten seconds of real time (the network answers from its threads).
  bool FramesUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      rig.Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  bool RewardedReady() const { return Services::Ads() && Services::Ads()->IsRewardedAdReady("reward-unit"); }
};

}  // namespace

TEST(AndroidServices, ARewardWatchedToTheEndPaysOnceOnTheGamesThread) {
  PhoneRig phone(/*withNetwork=*/true);
  ASSERT_NE(phone.env, nullptr) << "no Java VM";
  ASSERT_NE(dynamic_cast<AndroidAdMediationSdk*>(Services::Ads()), nullptr);
  std::thread::id rewardThread;
  Services::Ads()->OnRewardedAdReceivedRewardEvent +=
      [&](const std::string&, const AdMediationSdk::Reward&, const AdMediationSdk::AdInfo&) {
        rewardThread = std::this_thread::get_id();
      };

  // The first load fails; the ads manager's retry loads it.
  ASSERT_TRUE(phone.FramesUntil([&] { return phone.RewardedReady(); }));
  EXPECT_EQ(Count(Record(phone.env), "load 2 reward-unit"), 2u);
  EXPECT_NE(Record(phone.env).find("start key=true"), std::string::npos);

  int paid = 0;
  phone.rig.ads->ShowRewardAds(BaseAdsManager::RewardType::Black, [&] { ++paid; });
  ASSERT_TRUE(phone.FramesUntil([&] { return paid > 0 && Count(Record(phone.env), "load 2 reward-unit") == 3; }));
  phone.rig.Frames(30);
  EXPECT_EQ(paid, 1);  // the network confirmed twice
  EXPECT_EQ(rewardThread, std::this_thread::get_id());
  EXPECT_NE(Record(phone.env).find("event Show RewardedVideo"), std::string::npos);
}

TEST(AndroidServices, ClosedEarlyPaysNothing) {
  PhoneRig phone(/*withNetwork=*/true, /*watched=*/false);
  ASSERT_NE(phone.env, nullptr) << "no Java VM";
  ASSERT_TRUE(phone.FramesUntil([&] { return phone.RewardedReady(); }));
  int paid = 0;
  phone.rig.ads->ShowRewardAds(BaseAdsManager::RewardType::Black, [&] { ++paid; });
  // Hidden, so the manager loads the next one.
  ASSERT_TRUE(phone.FramesUntil([&] { return Count(Record(phone.env), "load 2 reward-unit") == 3; }));
  phone.rig.Frames(30);
  EXPECT_EQ(paid, 0);
}

TEST(AndroidServices, WithNoNetworkNoAdvertisementIsEverReadyAndAnalyticsStillAnswers) {
  PhoneRig phone(/*withNetwork=*/false);
  ASSERT_NE(phone.env, nullptr) << "no Java VM";
  ASSERT_TRUE(phone.FramesUntil([] { return Services::Ads()->IsInitialized(); }));
  phone.rig.RunUntil(20);  // several of the manager's retries
  EXPECT_FALSE(phone.RewardedReady());
  EXPECT_FALSE(Services::Ads()->IsInterstitialReady("inter-unit"));

  GameAnalyticsSdk* analytics = Services::Analytics();
  ASSERT_NE(dynamic_cast<AndroidGameAnalytics*>(analytics), nullptr);
  EXPECT_EQ(analytics->GetRemoteConfigsValueAsString("known", "7"), "42");
  EXPECT_EQ(analytics->GetRemoteConfigsValueAsString("unknown", "7"), "7");
  analytics->Initialize();
  analytics->NewAdEvent(GameAnalyticsSdk::AdAction::FailedShow, GameAnalyticsSdk::AdType::Interstitial, "none", "x");
  const std::string record = Record(phone.env);
  EXPECT_NE(record.find("analytics start"), std::string::npos);
  EXPECT_NE(record.find("event FailedShow Interstitial none"), std::string::npos);
}
