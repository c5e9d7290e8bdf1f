/*
 * Simulates an ad network in steps of real time. Requests change the unit or screen state at once
 * but only queue their notices; Tick delivers the queue, then advances loads, banner refreshes and
 * the advertisement on screen. A unit goes from Idle through Loading to Ready, and returns to Idle
 * when the load is not filled or a full-screen show uses it up. InitializeSdk comes first, because
 * loads are ignored until a later Tick has marked the network initialized. Rewards take another
 * path, through rewardThread_, which is joined before the state it depends on goes away.
 */
#include "platform/desktop/DesktopAdNetwork.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "platform/desktop/DesktopAdScreen.h"

namespace zv {

std::shared_ptr<DesktopAdNetwork> DesktopAdNetwork::Create(DesktopAdNetworkConfig config, uint64_t seed) {
  return std::shared_ptr<DesktopAdNetwork>(new DesktopAdNetwork(config, seed));
}

DesktopAdNetwork::DesktopAdNetwork(DesktopAdNetworkConfig config, uint64_t seed) : config_(config), rng_(seed) {}

// The worker uses `this`, and destroying a std::thread that is still joinable ends the program, so
// the join comes before the members are destroyed.
DesktopAdNetwork::~DesktopAdNetwork() { JoinRewardThread(); }

// Blocks the caller until the reward handlers have returned, so those handlers must not wait for
// the main thread. With no thread to join it does nothing.
void DesktopAdNetwork::JoinRewardThread() {
  if (rewardThread_.joinable()) rewardThread_.join();
}

bool DesktopAdNetwork::Roll(float chance) {
  // The top 53 bits fill a double exactly: a draw of 2^63 becomes 2^52 and then 0.5. As u stays
  // below 1, a chance of 1 passes each time and a chance of 0 never does. One number is drawn
  // either way.
  const double u = static_cast<double>(rng_() >> 11) * 0x1.0p-53;  // [0, 1)
  return u < chance;
}

AdMediationSdk::AdInfo DesktopAdNetwork::Info(const std::string& id) const {
  return {id, kNetworkName, "", kImpressionRevenue};
}

// --- the SDK -----------------------------------------------------------------------------

void DesktopAdNetwork::InitializeSdk() {
  // A second call would otherwise add a second screen object, and time would then advance twice a
  // frame.
  if (initRequested_) return;
  initRequested_ = true;
  if (!keySet_) Debug::Log("test ad network: no SDK key set; the test network serves without one");
  GameObject* host = GameObject::Create("TestAdNetwork");
  // shared_from_this needs a shared_ptr that already owns the object, which is what Create
  // provides.
  host->AddComponent<DesktopAdScreen>(shared_from_this());
  DontDestroyOnLoad(host);
}

// Format and id together form the key, so one id used for two formats gives two separate units.
DesktopAdNetwork::Unit* DesktopAdNetwork::Find(Format format, const std::string& id) {
  for (Unit& u : units_)
    if (u.format == format && u.id == id) return &u;
  return nullptr;
}

const DesktopAdNetwork::Unit* DesktopAdNetwork::Find(Format format, const std::string& id) const {
  return const_cast<DesktopAdNetwork*>(this)->Find(format, id);
}

// Adding a unit can move the vector's storage, so references and pointers from earlier Find or Get
// calls do not survive a call that adds one.
DesktopAdNetwork::Unit& DesktopAdNetwork::Get(Format format, const std::string& id) {
  if (Unit* u = Find(format, id)) return *u;
  units_.push_back({format, id});
  return units_.back();
}

bool DesktopAdNetwork::IsReady(Format format, const std::string& id) const {
  const Unit* u = Find(format, id);
  return initialized_ && u && u->state == UnitState::Ready;
}

void DesktopAdNetwork::Load(Format format, const std::string& id) {
  if (!initialized_) return;  // a real SDK ignores loads before it is up
  Unit& u = Get(format, id);
  if (u.state != UnitState::Idle) return;  // loading or loaded already
  u.state = UnitState::Loading;
  // With a delay of 0 the load still ends in a Tick, not inside this call.
  u.loadLeft = config_.delay;
}

void DesktopAdNetwork::FinishLoad(Unit& u) {
  // The notices run in a later Tick, so they capture copies of the id and info, not the unit.
  const std::string id = u.id;
  if (!Roll(config_.fill)) {
    // Back to Idle, so the unit can be loaded again; nothing here retries by itself.
    u.state = UnitState::Idle;
    const ErrorInfo e{ErrorCode::NoFill, "No fill"};
    switch (u.format) {
      case Format::AppOpen:
        Post([this, id, e] { OnAppOpenAdLoadFailedEvent.Invoke(id, e); });
        break;
      case Format::Interstitial:
        Post([this, id, e] { OnInterstitialLoadFailedEvent.Invoke(id, e); });
        break;
      case Format::Rewarded:
        Post([this, id, e] { OnRewardedAdLoadFailedEvent.Invoke(id, e); });
        break;
      case Format::Banner:
        Post([this, id, e] { OnBannerAdLoadFailedEvent.Invoke(id, e); });
        break;
    }
    return;
  }
  u.state = UnitState::Ready;
  const AdInfo info = Info(id);
  switch (u.format) {
    case Format::AppOpen:
      Post([this, id, info] { OnAppOpenAdLoadedEvent.Invoke(id, info); });
      break;
    case Format::Interstitial:
      Post([this, id, info] { OnInterstitialLoadedEvent.Invoke(id, info); });
      break;
    case Format::Rewarded:
      Post([this, id, info] { OnRewardedAdLoadedEvent.Invoke(id, info); });
      break;
    case Format::Banner:
      u.refreshLeft = kBannerRefreshSeconds;
      Post([this, id, info] { OnBannerAdLoadedEvent.Invoke(id, info); });
      break;
  }
}

// --- full-screen advertisements ------------------------------------------------------------

void DesktopAdNetwork::FailToDisplay(Format format, const std::string& id, ErrorCode code, const std::string& message) {
  const ErrorInfo e{code, message};
  const AdInfo info = Info(id);
  if (format == Format::Interstitial)
    Post([this, id, e, info] { OnInterstitialAdFailedToDisplayEvent.Invoke(id, e, info); });
  else if (format == Format::Rewarded)
    Post([this, id, e, info] { OnRewardedAdFailedToDisplayEvent.Invoke(id, e, info); });
  else if (format == Format::AppOpen)
    Post([this, id, e, info] { OnAppOpenAdFailedToDisplayEvent.Invoke(id, e, info); });
}

void DesktopAdNetwork::ShowFullscreen(Format format, const std::string& id) {
  // Checked before the unit is touched, so a loaded advertisement stays Ready when another one is
  // in the way.
  if (screen_)
    return FailToDisplay(format, id, ErrorCode::FullscreenAdAlreadyShowing, "Another advertisement is on screen");
  Unit* u = Find(format, id);
  if (!initialized_ || !u || u->state != UnitState::Ready)
    return FailToDisplay(format, id, ErrorCode::FullscreenAdNotReady, "The advertisement is not loaded");
  u->state = UnitState::Idle;  // a shown advertisement is used up
  // The unit is already Idle here, so a show that fails by chance also costs the loaded
  // advertisement and needs a new load.
  if (Roll(config_.fail))
    return FailToDisplay(format, id, ErrorCode::AdDisplayFailed, "The test network failed to show the advertisement");

  const float length = format == Format::AppOpen        ? kAppOpenSeconds
                       : format == Format::Interstitial ? kInterstitialSeconds
                                                        : kRewardedSeconds;
  // Set at once, although the displayed notice waits for a Tick: a second show in the same frame
  // is refused as already showing.
  screen_ = Screen{format, id, 0, length, false};
  const AdInfo info = Info(id);
  switch (format) {
    case Format::AppOpen:
      // Displayed and revenue share one notice, which keeps them in this order and in the same
      // Tick.
      Post([this, id, info] {
        OnAppOpenAdDisplayedEvent.Invoke(id, info);
        OnAppOpenAdRevenuePaidEvent.Invoke(id, info);
      });
      break;
    case Format::Interstitial:
      Post([this, id, info] {
        OnInterstitialDisplayedEvent.Invoke(id, info);
        OnInterstitialAdRevenuePaidEvent.Invoke(id, info);
      });
      break;
    case Format::Rewarded:
      Post([this, id, info] {
        OnRewardedAdDisplayedEvent.Invoke(id, info);
        OnRewardedAdRevenuePaidEvent.Invoke(id, info);
      });
      break;
    case Format::Banner:
      break;
  }
}

bool DesktopAdNetwork::CanClose() const {
  return screen_ && (screen_->format == Format::Rewarded || screen_->watched >= screen_->length);
}

void DesktopAdNetwork::Close() {
  if (!CanClose()) return;
  // The reward notification (if any) has been handed over before the hidden one.
  JoinRewardThread();
  // Format and id are copied out before reset destroys the Screen that holds them.
  const Format format = screen_->format;
  const std::string id = screen_->unit;
  screen_.reset();
  const AdInfo info = Info(id);
  switch (format) {
    case Format::AppOpen:
      Post([this, id, info] { OnAppOpenAdHiddenEvent.Invoke(id, info); });
      break;
    case Format::Interstitial:
      Post([this, id, info] { OnInterstitialHiddenEvent.Invoke(id, info); });
      break;
    case Format::Rewarded:
      Post([this, id, info] { OnRewardedAdHiddenEvent.Invoke(id, info); });
      break;
    case Format::Banner:
      break;
  }
}

// Taps on an app-open advertisement post nothing.
void DesktopAdNetwork::Click() {
  if (!screen_) return;
  const std::string id = screen_->unit;
  const AdInfo info = Info(id);
  if (screen_->format == Format::Interstitial) Post([this, id, info] { OnInterstitialClickedEvent.Invoke(id, info); });
  if (screen_->format == Format::Rewarded) Post([this, id, info] { OnRewardedAdClickedEvent.Invoke(id, info); });
}

// --- banner ----------------------------------------------------------------------------------------

void DesktopAdNetwork::ClickBanner() {
  for (const Unit& u : units_) {
    if (u.format != Format::Banner || !u.visible || u.state != UnitState::Ready) continue;
    const std::string id = u.id;
    const AdInfo info = Info(id);
    Post([this, id, info] { OnBannerAdClickedEvent.Invoke(id, info); });
  }
}

void DesktopAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition) {
  if (!initialized_) return;
  Unit& u = Get(Format::Banner, adUnitId);
  // For a banner that is already loaded this only makes it visible again, since Load leaves a unit
  // alone unless it is Idle.
  u.visible = true;  // a new banner shows until it is hidden
  Load(Format::Banner, adUnitId);
}

void DesktopAdNetwork::SetBannerBackgroundColor(const std::string&, const Color&) {}

void DesktopAdNetwork::ShowBanner(const std::string& adUnitId) {
  if (Unit* u = Find(Format::Banner, adUnitId)) u->visible = true;
}

// Only the flag changes: the unit stays loaded, its refresh countdown stands still while hidden,
// and an unknown id is ignored.
void DesktopAdNetwork::HideBanner(const std::string& adUnitId) {
  if (Unit* u = Find(Format::Banner, adUnitId)) u->visible = false;
}

bool DesktopAdNetwork::bannerShown() const {
  for (const Unit& u : units_)
    if (u.format == Format::Banner && u.visible && u.state == UnitState::Ready) return true;
  return false;
}

// --- time ------------------------------------------------------------------------------------------

void DesktopAdNetwork::Tick(float realSeconds) {
  if (initRequested_ && !initialized_) {
    // Set before the event, so that handlers can start loads right away; Load checks this flag.
    initialized_ = true;
    OnSdkInitializedEvent.Invoke();
  }
  // Deliver what was posted before this tick; what those handlers post waits for the next.
  delivering_.swap(notices_);
  for (auto& notice : delivering_) notice();
  delivering_.clear();

  // FinishLoad and Post add no units, so `u` stays valid through the step.
  for (size_t i = 0; i < units_.size(); ++i) {
    Unit& u = units_[i];
    if (u.state == UnitState::Loading) {
      u.loadLeft -= realSeconds;
      if (u.loadLeft <= 0) FinishLoad(u);
    } else if (u.format == Format::Banner && u.state == UnitState::Ready && u.visible) {
      u.refreshLeft -= realSeconds;
      if (u.refreshLeft <= 0) {
        // The countdown restarts in full instead of carrying the overshoot: with 0.01 s left, a
        // 0.05 s frame leads to 30, not 29.96. However long the frame, a banner refreshes at most
        // once in it.
        u.refreshLeft = kBannerRefreshSeconds;
        const std::string id = u.id;
        const AdInfo info = Info(id);
        Post([this, id, info] {
          OnBannerAdRevenuePaidEvent.Invoke(id, info);
          OnBannerAdLoadedEvent.Invoke(id, info);
        });
      }
    }
  }

  if (screen_) {
    screen_->watched += realSeconds;
    if (screen_->format == Format::Rewarded && !screen_->rewardSent && screen_->watched >= screen_->length) {
      // Marks the reward as sent, so later ticks of the same show start no second thread.
      screen_->rewardSent = true;
      JoinRewardThread();
      // A phone SDK reports the reward on its own thread; so does this one.
      rewardThread_ = std::thread([this, id = screen_->unit, info = Info(screen_->unit)] {
        OnRewardedAdReceivedRewardEvent.Invoke(id, Reward{"reward", 1}, info);
      });
    }
  }
}

}  // namespace zv
