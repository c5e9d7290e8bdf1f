/*
 * Handles the pacing of advertisements, the payout of rewarded ones, and the game clock and sound
 * around them. A rewarded request waits in pending_, moves to shown_ when its advertisement
 * appears, and is claimed from there when the reward is reported. That report may come on another
 * thread, so both requests and the on-screen flag are touched only under rewardLock_, and the
 * payout is queued through ThreadedCallbackManager. The pacing values come from remote
 * configuration with built-in defaults, and one of them sets the length of the forced-interstitial
 * cycle.
 */
#include "game/services/BaseAdsManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/DecimalText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Saturating.h"
#include "game/data/UserSettings.h"
#include "game/services/AdsDebugReports.h"
#include "game/services/CountDownManger.h"
#include "game/services/CountDownPanel.h"
#include "game/services/GameAnalyticsSdk.h"
#include "game/services/Services.h"
#include "game/services/ThreadedCallbackManager.h"

namespace zv {
namespace {

struct RemoteKey {
  const char* key;
  const char* defaultText;
  bool decimal;  // else a whole number
  // The least value taken: a remote period of 0 or 1 would put an interstitial
  // on screen every few seconds (most of the play time). Below it the default stays.
  float floor;
};
// MyOnRemoteConfigsUpdateFunction takes the results by position, so the order and number of rows
// must match its assignments. Each default must itself parse and reach its floor, because it is
// used without another check. An INTER_ADS of "25" is below 30, for example, so 120 is kept.
constexpr RemoteKey kRemoteKeys[] = {
    {"INTER_ADS", "120", true, 30},  // an interstitial at most every half minute
    {"START_ADS_LV", "3", false, 0},
    {"AFK_ADS", "20", false, 10},
    {"FORCE_ADS", "15", false, 15},
};

// The result is a view into the same text, which must outlive it. The casts are needed because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A pacing value: a plain decimal (or whole) number, not negative. Anything else
// (text, exponents, infinities, negative periods that would fire every frame)
// is refused.
std::optional<float> ParsePacing(std::string_view text, bool decimal) {
  text = Trim(text);
  const char* end = text.data() + text.size();
  if (decimal) {
    const std::optional<double> v = ParseDecimal(text);
    // The upper limit is tested while the value is still a double, because converting one beyond
    // the float range is undefined.
    if (!v || *v < 0 || *v > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
  }
  int v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // Requiring the parse to end at the end of the text refuses trailing characters: "20.5" for a
  // whole number stops at the point and is rejected. A number too large for int is refused through
  // ec.
  if (ec != std::errc() || ptr != end || v < 0) return std::nullopt;
  return static_cast<float>(v);
}

// Counters start over with every run (tests make one runtime per case).
struct CounterState {
  uint64_t generation = 0;
  BaseAdsManager::Counters counters;
};

}  // namespace

// Static, so a request can outlast the manager object; Awake and OnDestroy clear both.
BaseAdsManager::Request BaseAdsManager::pending_;
BaseAdsManager::Request BaseAdsManager::shown_;

// While an advertisement is on screen this is the type it was shown for, even if another request
// has been made since.
BaseAdsManager::RewardType BaseAdsManager::rewardType() {
  std::lock_guard<std::mutex> lock(rewardLock_);
  return rewardOnScreen_ ? shown_.type : pending_.type;
}

BaseAdsManager::Counters& BaseAdsManager::counters() {
  static CounterState state;
  // The reset is lazy: the first use in a new run finds another generation number and replaces the
  // whole state.
  if (state.generation != Runtime::Generation()) state = {Runtime::Generation(), {}};
  return state.counters;
}

std::string BaseAdsManager::ShortestPlain(float value) {
  char buf[64];
  // Fixed format without a precision gives the fewest digits that read back as the same float,
  // with no exponent: 120 gives "120", 0.1f gives "0.1".
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, ptr) : std::to_string(value);
}

// --- lifecycle -------------------------------------------------------------------------

void BaseAdsManager::Awake() {
  // A second manager removes itself and returns before it can clear the live one's requests or
  // start the SDK again.
  if (instance_ && instance_.get() != this) {
    gameObject()->SetActive(false);
    Destroy(gameObject());
    return;
  }
  if (instance_.get() == this) return;
  instance_ = this;
  {
    std::lock_guard<std::mutex> lock(rewardLock_);  // nothing of an earlier run is pending
    pending_ = {};
    shown_ = {};
    rewardOnScreen_ = false;
  }
  Application::SetTargetFrameRate(60);
  if (GameAnalyticsSdk* analytics = Services::Analytics()) analytics->Initialize();
  // Runs after the analytics start and before InitSDK, so the pacing values are already set when
  // the advertisements start up.
  MyOnRemoteConfigsUpdateFunction();
  InitSDK();
  DontDestroyOnLoad(gameObject());
  Debug::Log("Base Ads Manager Init Success!");
}

void BaseAdsManager::Start() {
  if (AdsDebugReports* debug = AdsDebugReports::Current()) {
    debug->initData(defaultData);
    debug->initRemoteData(remoteData);
  }
  // ResetTime and OnApplicationPauseOnAds go back to this value, which is read once here.
  originTimeScale = Time::timeScale();
  // Counted and committed at once, so a run that dies later still counted.
  GameStartNum = SaturatingAdd(PlayerPrefs::GetInt("GameStartNum", 0), 1);
  PlayerPrefs::SetInt("GameStartNum", GameStartNum);
  Debug::Log("游戏启动的次数：", GameStartNum, " >=3 时启动强制插屏");
}

void BaseAdsManager::OnDestroy() {
  // A duplicate that Awake removed must not clear the requests of the manager in use.
  if (instance_.get() != this) return;
  std::lock_guard<std::mutex> lock(rewardLock_);
  pending_ = {};
  shown_ = {};
  rewardOnScreen_ = false;
}

void BaseAdsManager::MyOnRemoteConfigsUpdateFunction() {
  GameAnalyticsSdk* analytics = Services::Analytics();
  float values[4];
  for (size_t i = 0; i < std::size(kRemoteKeys); ++i) {
    const RemoteKey& k = kRemoteKeys[i];
    const std::string text =
        analytics ? analytics->GetRemoteConfigsValueAsString(k.key, k.defaultText) : std::string(k.defaultText);
    std::optional<float> v = ParsePacing(text, k.decimal);
    if (!v) {
      Debug::LogWarning("remote config: ", k.key, " = \"", text, "\" is not ",
                        k.decimal ? "a plain decimal number" : "a whole number", "; keeping ", k.defaultText);
      v = ParsePacing(k.defaultText, k.decimal);
    } else if (*v < k.floor) {
      Debug::LogWarning("remote config: ", k.key, " = \"", text, "\" is below ", ShortestPlain(k.floor), "; keeping ",
                        k.defaultText);
      v = ParsePacing(k.defaultText, k.decimal);
    }
    // Safe to dereference only because a refused value has been replaced by its parsed default.
    values[i] = *v;
  }
  INTER_ADS = values[0];
  START_ADS_LV = static_cast<int>(values[1]);
  AFK_ADS = values[2];
  FORCE_ADS = values[3];
  Debug::Log(ShortestPlain(INTER_ADS), "_", START_ADS_LV);
  Debug::Log(ShortestPlain(AFK_ADS), "_", ShortestPlain(FORCE_ADS));
}

// --- rewarded requests -------------------------------------------------------------------

void BaseAdsManager::ShowRewardAds(RewardType rType, std::function<void()> p) {
  {
    // A new request replaces one still waiting, whose action is then dropped unpaid. The lock ends
    // with this block because showing may lead to RewardedShowing, which takes the same mutex and
    // would deadlock.
    std::lock_guard<std::mutex> lock(rewardLock_);
    pending_ = {rType, std::move(p)};
  }
  ++counters().adsRequested;
  PlayerRewardAds();
  if (CountDownManger* countdown = CountDownManger::instance()) countdown->StartCountDown();
}

void BaseAdsManager::ProcessGetReward() {
  std::function<void()> paid;
  RewardType type = RewardType::Null;
  {
    // Claim and clear in one step: two notifications racing for one request
    // cannot both see it pending. The reward is the shown advertisement's, not
    // that of a request made since (a network may report it after closing).
    std::lock_guard<std::mutex> lock(rewardLock_);
    if (shown_.type != RewardType::Null) paid = std::move(shown_.action), type = shown_.type;
    // Clearing here makes a second report for the same advertisement find nothing to pay.
    shown_ = {};
  }
  if (paid) {
    // The reward action and the counters belong to the game's own thread and have no lock here, so
    // they are reached only from the queued callback. A request without an action queues no payout
    // and is not counted as paid.
    ThreadedCallbackManager::AddCallback([paid = std::move(paid), type] {
      ++counters().adsPaid;
      const auto byType = static_cast<size_t>(type);
      if (byType < counters().paidByType.size()) ++counters().paidByType[byType];
      paid();
    });
  }
  // The adapter's gap restarts on the main thread, right after the reward.
  ThreadedCallbackManager::AddCallback([] {
    // The manager is looked up when the callback runs, since it may be gone by then. This step is
    // queued even when nothing was paid.
    if (BaseAdsManager* ads = INSTANCE()) ads->AfterPayout();
  });
}

// Moving the request out of pending_ ties the reward to this advertisement, so a request made
// while it plays waits for its own.
void BaseAdsManager::RewardedShowing() {
  std::lock_guard<std::mutex> lock(rewardLock_);
  shown_ = std::move(pending_);
  // A move leaves the type value behind, so without this reset the request would still look as if
  // it were waiting.
  pending_ = {};
  rewardOnScreen_ = true;
}

// A normal close leaves shown_ in place, so a reward reported after closing still pays; the next
// RewardedShowing overwrites it.
void BaseAdsManager::RewardedGone(bool failed) {
  std::lock_guard<std::mutex> lock(rewardLock_);
  rewardOnScreen_ = false;
  if (failed) shown_ = {};  // nothing was watched: nothing can pay
}

// These texts differ from the enumerator names in places: Moto gives "Motorcycle" and Black gives
// "Black market". Null and Pet share the empty text, so the type cannot be told back from it.
std::string BaseAdsManager::Placement(RewardType type) {
  switch (type) {
    case RewardType::Null:
      return "";
    case RewardType::GetMoney:
      return "Get_Money";
    case RewardType::DoubleMoney:
      return "Double_Money";
    case RewardType::GetSkin:
      return "Get_Skin";
    case RewardType::Revive:
      return "Revive";
    case RewardType::Test:
      return "Test";
    case RewardType::Pet:
      return "";
    case RewardType::Worker:
      return "Worker";
    case RewardType::Moto:
      return "Motorcycle";
    case RewardType::Magnet:
      return "Magnet";
    case RewardType::Accelerate:
      return "Accelerate";
    case RewardType::WelcomeBoth:
      return "Welcome Reward";
    case RewardType::Treasue:
      return "Treasue";
    case RewardType::Capacity:
      return "Capacity";
    case RewardType::Black:
      return "Black market";
  }
  return "";
}

// Unlike in Placement, every type has a text of its own here, Pet included.
const char* BaseAdsManager::RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::Null:
      return "Null";
    case RewardType::GetMoney:
      return "GetMoney";
    case RewardType::DoubleMoney:
      return "DoubleMoney";
    case RewardType::GetSkin:
      return "GetSkin";
    case RewardType::Revive:
      return "Revive";
    case RewardType::Test:
      return "Test";
    case RewardType::Pet:
      return "Pet";
    case RewardType::Worker:
      return "Worker";
    case RewardType::Moto:
      return "Moto";
    case RewardType::Magnet:
      return "Magnet";
    case RewardType::Accelerate:
      return "Accelerate";
    case RewardType::WelcomeBoth:
      return "WelcomeBoth";
    case RewardType::Treasue:
      return "Treasue";
    case RewardType::Capacity:
      return "Capacity";
    case RewardType::Black:
      return "Black";
  }
  return "Null";
}

// --- game clock --------------------------------------------------------------------------

void BaseAdsManager::SetAudioPaused(bool paused) { AudioListener::SetPause(paused); }

bool BaseAdsManager::audioPaused() { return AudioListener::pause(); }

void BaseAdsManager::StopTime() {
  Time::SetTimeScale(0);
  SetAudioPaused(true);
}

// Audio comes back after an advertisement only as far as the player's sound
// switch allows: with sound off the game stays muted.
void BaseAdsManager::ResetTime() {
  Time::SetTimeScale(originTimeScale);
  SetAudioPaused(!UserSettings::SavedSoundOn());
}

// Does the work of StopTime and ResetTime in one call: on resume the clock runs again, but the
// sound stays paused if the player has switched it off.
void BaseAdsManager::OnApplicationPauseOnAds(bool isPaused) {
  Time::SetTimeScale(isPaused ? 0.f : originTimeScale);
  SetAudioPaused(isPaused || !UserSettings::SavedSoundOn());
}

// --- forced-interstitial timer --------------------------------------------------------------

void BaseAdsManager::showForceInterstitial() {
  // One cycle at a time: a call while a timer runs is ignored.
  if (crunning) return;
  ForceInter = StartRoutine(ForceInterstitialRoutine());
}

void BaseAdsManager::stopForceInterstitial() {
  // A stopped routine never reaches its own reset of the flag, so it is cleared here; otherwise
  // showForceInterstitial would refuse to start again.
  crunning = false;
  StopRoutine(ForceInter);
}

// Counts up to FORCE_ADS and shows an interstitial just before the end. With 15 seconds, the
// countdown panel appears once t passes 10 and the advertisement comes once t passes 14.9. Without
// a panel the timer runs the same, only unseen.
Routine BaseAdsManager::ForceInterstitialRoutine() {
  crunning = true;
  float t = 0;
  bool showCount = false;
  bool showAds = false;
  CountDownPanel* panel = nullptr;
  if (GameObject* holder = GameObject::Find("CountDown"))
    if (Transform* p = holder->transform()->Find("CountDown")) panel = p->gameObject()->GetComponent<CountDownPanel>();
  Ref<CountDownPanel> panelRef(panel);  // the panel may go while the timer waits

  while (t < FORCE_ADS) {
    t += Time::deltaTime();
    // Fetched anew each frame, because the debug panel may be destroyed while the routine waits.
    AdsDebugReports* debug = AdsDebugReports::Current();
    if (!showAds && debug) debug->updateForceTimeInterval(t);
    if (!showCount && t > FORCE_ADS - 5) {
      showCount = true;
      if (panelRef) panelRef->Show();
    }
    if (t > FORCE_ADS - 5 && !showAds && panelRef) {
      // At t = 12.3 of 15 there are 2.7 seconds left: the text shows 3 and the fill is 1 - 2.7 / 5
      // = 0.46.
      panelRef->SetSecondsText(std::to_string(static_cast<int>(std::ceil(FORCE_ADS - t))));
      panelRef->SetFill(1 - (FORCE_ADS - t) / 5);
    }
    // Tested in the same pass that advances t, so a long frame that jumps past the end still shows
    // the advertisement. showAds keeps the remaining passes from showing a second one.
    if (!showAds && t > FORCE_ADS - 0.1f) {
      showAds = true;
      if (debug) debug->resetForceTime();
      if (panelRef) panelRef->Hide();
      // Must come before showForceInterstitial below, which does nothing while the flag is set.
      crunning = false;
      ShowInterstitial();
      // ForceInter now refers to the new cycle, so stopForceInterstitial stops that one; this
      // routine runs out by itself once t reaches FORCE_ADS.
      showForceInterstitial();  // the next cycle starts from 0 at once
      co_await Wait::NextFrame();
    }
    co_await Wait::NextFrame();
  }
  co_await Wait::NextFrame();
}

}  // namespace zv
