/*
 * Carries ad requests from the game to static Java methods and brings their outcomes back as
 * events. Create resolves the method handles and registers the native callback before it makes the
 * new object the target. Requests then go out through JNI, and each one clears a pending Java
 * exception before it returns. Outcomes take the opposite path: DeliverFromJava copies the Java
 * values into an Outcome, Post queues it with a weak pointer to the current target, and Deliver
 * picks the event by notice and format. targetLock guards the target alone; the initialization
 * flags rely on staying on the game's thread.
 */
#include "platform/android/AndroidAdMediationSdk.h"

#include <mutex>

#include "engine/core/Debug.h"
#include "game/services/ThreadedCallbackManager.h"
#include "platform/android/JavaEnv.h"
#include "platform/android/JniClass.h"

namespace zv {
namespace {

// The SDK that Java's outcomes reach; Java threads read it, the game's thread sets it.
std::mutex targetLock;
// Weak, so that this global never keeps the SDK alive: once its owners let go, outcomes still in
// the queue find nothing to lock and are dropped.
std::weak_ptr<AndroidAdMediationSdk> target;  // guarded by targetLock

// Bounds the format number from Java and sizes the table in Deliver, so a new format needs its row
// there before Java may send its number.
constexpr int kFormats = 4;
constexpr int kErrorCodes = 10;

// NativeAdEvents.deliver: one outcome of the Java side, on whichever thread had it.
void JNICALL DeliverFromJava(JNIEnv* env, jclass, jint notice, jint format, jstring unit, jstring network,
                             jstring placement, jdouble revenue, jint error, jstring message, jstring rewardLabel,
                             jint rewardAmount) {
  // Both numbers are checked before the casts below, because Deliver indexes a table of four rows
  // by format and 4 would read past its end. BannerCollapsed is the last notice, so a kind added
  // after it is dropped here until this bound moves.
  if (notice < 0 || notice > static_cast<jint>(AndroidAdMediationSdk::Notice::BannerCollapsed) || format < 0 ||
      format >= kFormats) {
    Debug::LogWarning("ads: an outcome of unknown kind ", notice, " or format ", format, " from Java; dropped");
    return;
  }
  AndroidAdMediationSdk::Outcome o;
  o.notice = static_cast<AndroidAdMediationSdk::Notice>(notice);
  o.format = static_cast<AdMediationSdk::Format>(format);
  // The strings are copied now because the Java references hold only until this native method
  // returns, while the outcome is read later on another thread.
  o.unit = JavaEnv::Text(env, unit);
  o.info = {o.unit, JavaEnv::Text(env, network), JavaEnv::Text(env, placement), revenue};
  // A strange error number does not lose the outcome: 9 is kept, while -1 or 10 becomes
  // Unspecified, and the message goes along in either case.
  o.error = {error >= 0 && error < kErrorCodes ? static_cast<AdMediationSdk::ErrorCode>(error)
                                               : AdMediationSdk::ErrorCode::Unspecified,
             JavaEnv::Text(env, message)};
  o.reward = {JavaEnv::Text(env, rewardLabel), rewardAmount};
  AndroidAdMediationSdk::Post(std::move(o));
}

bool RegisterDeliver(JNIEnv* env) {
  const std::shared_ptr<JniClass> events = JniClass::Find(env, "com/zorvalune/game/NativeAdEvents");
  if (!events) return false;
  // The descriptor must follow the parameters of DeliverFromJava one by one. JNI matches it
  // against the Java method but cannot check it against the C++ function, so the three have to
  // change together.
  static const JNINativeMethod kDeliver{
      const_cast<char*>("deliver"),
      const_cast<char*>(
          "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;DILjava/lang/String;Ljava/lang/String;I)V"),
      reinterpret_cast<void*>(&DeliverFromJava)};
  return env->RegisterNatives(events->get(), &kDeliver, 1) == JNI_OK && !JavaEnv::Threw(env, "ads: deliver");
}

}  // namespace

// Gives either a fully bound SDK or null, so the other methods use the handles without checking
// them.
std::shared_ptr<AndroidAdMediationSdk> AndroidAdMediationSdk::Create(JNIEnv* env) {
  std::shared_ptr<JniClass> mediation = JniClass::Find(env, "com/zorvalune/game/AdMediation");
  if (!mediation || !RegisterDeliver(env)) return nullptr;
  const auto m = [&](const char* name, const char* signature) { return mediation->StaticMethod(env, name, signature); };
  std::shared_ptr<AndroidAdMediationSdk> sdk(new AndroidAdMediationSdk(mediation));
  sdk->initialize_ = m("initialize", "(Ljava/lang/String;)V");
  sdk->load_ = m("load", "(ILjava/lang/String;)V");
  sdk->isReady_ = m("isReady", "(ILjava/lang/String;)Z");
  sdk->show_ = m("show", "(ILjava/lang/String;)V");
  sdk->createBanner_ = m("createBanner", "(Ljava/lang/String;Z)V");
  sdk->setBannerColor_ = m("setBannerColor", "(Ljava/lang/String;I)V");
  sdk->showBanner_ = m("showBanner", "(Ljava/lang/String;)V");
  sdk->hideBanner_ = m("hideBanner", "(Ljava/lang/String;)V");
  for (jmethodID id : {sdk->initialize_, sdk->load_, sdk->isReady_, sdk->show_, sdk->createBanner_,
                       sdk->setBannerColor_, sdk->showBanner_, sdk->hideBanner_})
    if (!id) return nullptr;  // an APK of another version: no advertisements rather than a crash
  // Set last, so that outcomes never reach a half-bound SDK. A later Create replaces the target,
  // while outcomes already queued keep the SDK they were posted for.
  std::lock_guard<std::mutex> lock(targetLock);
  target = sdk;
  return sdk;
}

AndroidAdMediationSdk::AndroidAdMediationSdk(std::shared_ptr<JniClass> mediation)
    : mediation_(std::move(mediation)),
      initialize_(nullptr),
      load_(nullptr),
      isReady_(nullptr),
      show_(nullptr),
      createBanner_(nullptr),
      setBannerColor_(nullptr),
      showBanner_(nullptr),
      hideBanner_(nullptr) {}

// The last owner is gone by now, so a target that still points at this object has expired and is
// reset. If a newer SDK has taken its place, the target is alive and stays.
AndroidAdMediationSdk::~AndroidAdMediationSdk() {
  std::lock_guard<std::mutex> lock(targetLock);
  if (target.expired()) target.reset();
}

// The receiver is chosen when the outcome arrives, not when it is delivered. The lock covers only
// the copy of the pointer and is not held while the callback is queued.
void AndroidAdMediationSdk::Post(Outcome outcome) {
  std::weak_ptr<AndroidAdMediationSdk> to;
  {
    std::lock_guard<std::mutex> lock(targetLock);
    to = target;
  }
  ThreadedCallbackManager::AddCallback([to = std::move(to), o = std::move(outcome)] {
    // The locked pointer keeps the SDK alive until Deliver returns, even if a listener drops the
    // last other owner.
    if (auto sdk = to.lock()) sdk->Deliver(o);
  });
}

// Asks Java once; later calls return at the flag. The key must be set before this, as it is handed
// over here. initialized_ turns true only when the Initialized outcome comes back through Deliver.
void AndroidAdMediationSdk::InitializeSdk() {
  if (initRequested_) return;
  initRequested_ = true;
  JNIEnv* env = JavaEnv::Get();
  if (!env) return;
  JavaString key(env, sdkKey_);
  env->CallStaticVoidMethod(mediation_->get(), initialize_, key.get());
  JavaEnv::Threw(env, "ads: initialize");
}

// The method must be a handle that takes an int and a string and returns nothing (load_ or show_),
// as JNI does not check the arguments against it. The format crosses as its enum number, so both
// sides must number the formats alike.
void AndroidAdMediationSdk::CallWithFormat(jmethodID method, Format format, const std::string& unit) const {
  JNIEnv* env = JavaEnv::Get();
  if (!env) return;
  JavaString id(env, unit);
  env->CallStaticVoidMethod(mediation_->get(), method, static_cast<jint>(format), id.get());
  JavaEnv::Threw(env, "ads");
}

// For handles that take the unit alone: showBanner_ and hideBanner_.
void AndroidAdMediationSdk::CallWithUnit(jmethodID method, const std::string& unit) const {
  JNIEnv* env = JavaEnv::Get();
  if (!env) return;
  JavaString id(env, unit);
  env->CallStaticVoidMethod(mediation_->get(), method, id.get());
  JavaEnv::Threw(env, "ads: banner");
}

void AndroidAdMediationSdk::Load(Format format, const std::string& unit) { CallWithFormat(load_, format, unit); }

void AndroidAdMediationSdk::Show(Format format, const std::string& unit) { CallWithFormat(show_, format, unit); }

bool AndroidAdMediationSdk::IsReady(Format format, const std::string& unit) const {
  JNIEnv* env = JavaEnv::Get();
  // Until the Initialized outcome has arrived the answer is false without asking Java.
  if (!env || !initialized_) return false;
  JavaString id(env, unit);
  const jboolean ready = env->CallStaticBooleanMethod(mediation_->get(), isReady_, static_cast<jint>(format), id.get());
  // Threw comes first because the result means nothing after an exception, and the exception must
  // be cleared in either case.
  return !JavaEnv::Threw(env, "ads: isReady") && ready == JNI_TRUE;
}

void AndroidAdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  JNIEnv* env = JavaEnv::Get();
  if (!env) return;
  JavaString id(env, adUnitId);
  // Java learns only top or not top: each position other than TopCenter is sent as false.
  const jboolean top = position == BannerPosition::TopCenter ? JNI_TRUE : JNI_FALSE;
  env->CallStaticVoidMethod(mediation_->get(), createBanner_, id.get(), top);
  JavaEnv::Threw(env, "ads: createBanner");
}

void AndroidAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) {
  JNIEnv* env = JavaEnv::Get();
  if (!env) return;
  // Clamping keeps a channel within its own eight bits: 1.5 would otherwise give 383, which spills
  // into the next channel. Adding 0.5 rounds to the nearest step instead of cutting off.
  const auto channel = [](float v, int shift) {
    const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint32_t>(clamped * 255.f + 0.5f) << shift;
  };
  // Alpha sits in the top byte, then red, green and blue. Opaque half red (a 1, r 0.5) gives 255
  // and 128, so 0xFF800000; the cast to jint makes that negative but keeps the bits.
  const uint32_t argb = channel(color.a, 24) | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
  JavaString id(env, adUnitId);
  env->CallStaticVoidMethod(mediation_->get(), setBannerColor_, id.get(), static_cast<jint>(argb));
  JavaEnv::Threw(env, "ads: setBannerColor");
}

void AndroidAdMediationSdk::Deliver(const Outcome& o) {
  const std::string& unit = o.unit;
  const AdInfo& info = o.info;
  // Each format's notifications; the SDK has no app-open click nor banner shows.
  struct FormatEvents {
    AdEvent* loaded;
    ErrorEvent* loadFailed;
    AdEvent* displayed;
    DisplayErrorEvent* displayFailed;
    AdEvent* clicked;
    AdEvent* hidden;
    AdEvent* revenuePaid;
  };
  // The rows must stand in the order of the Format numbers, since the cast below is the index. A
  // null entry means that the format has no such event. loadFailed is called without a null check,
  // so each row must fill it.
  const FormatEvents byFormat[kFormats] = {
      {&OnAppOpenAdLoadedEvent, &OnAppOpenAdLoadFailedEvent, &OnAppOpenAdDisplayedEvent,
       &OnAppOpenAdFailedToDisplayEvent, nullptr, &OnAppOpenAdHiddenEvent, &OnAppOpenAdRevenuePaidEvent},
      {&OnInterstitialLoadedEvent, &OnInterstitialLoadFailedEvent, &OnInterstitialDisplayedEvent,
       &OnInterstitialAdFailedToDisplayEvent, &OnInterstitialClickedEvent, &OnInterstitialHiddenEvent,
       &OnInterstitialAdRevenuePaidEvent},
      {&OnRewardedAdLoadedEvent, &OnRewardedAdLoadFailedEvent, &OnRewardedAdDisplayedEvent,
       &OnRewardedAdFailedToDisplayEvent, &OnRewardedAdClickedEvent, &OnRewardedAdHiddenEvent,
       &OnRewardedAdRevenuePaidEvent},
      {&OnBannerAdLoadedEvent, &OnBannerAdLoadFailedEvent, nullptr, nullptr, &OnBannerAdClickedEvent, nullptr,
       &OnBannerAdRevenuePaidEvent},
  };
  const FormatEvents& e = byFormat[static_cast<int>(o.format)];
  const auto raise = [&](AdEvent* event) {
    if (event) event->Invoke(unit, info);
  };
  switch (o.notice) {
    case Notice::Initialized:
      // A repeated notice is ignored, so listeners hear of the initialization once. The flag is
      // set before the event, so a listener that asks IsInitialized already gets true.
      if (initialized_) return;
      initialized_ = true;
      OnSdkInitializedEvent.Invoke();
      return;
    case Notice::Loaded:
      return raise(e.loaded);
    case Notice::LoadFailed:
      return e.loadFailed->Invoke(unit, o.error);
    case Notice::Displayed:
      return raise(e.displayed);
    case Notice::DisplayFailed:
      if (e.displayFailed) e.displayFailed->Invoke(unit, o.error, info);
      return;
    case Notice::Clicked:
      return raise(e.clicked);
    case Notice::Hidden:
      return raise(e.hidden);
    // The reward and the two banner size notices each have a single event, so the format sent with
    // them is not looked at.
    case Notice::Rewarded:
      return OnRewardedAdReceivedRewardEvent.Invoke(unit, o.reward, info);
    case Notice::RevenuePaid:
      return raise(e.revenuePaid);
    case Notice::BannerExpanded:
      return OnBannerAdExpandedEvent.Invoke(unit, info);
    case Notice::BannerCollapsed:
      return OnBannerAdCollapsedEvent.Invoke(unit, info);
  }
}

}  // namespace zv
