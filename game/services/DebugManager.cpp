/*
 * Keeps four ad timers and a short banner history and puts them, with a table of pacing values,
 * into the panel's texts. Update advances the interstitial and banner timers itself; the idle and
 * forced times hold the last value the ad code reported through the AdsDebugReports methods. Awake
 * registers the one surviving instance for those reports and OnDestroy withdraws it. The table and
 * the provider name are refreshed when the panel opens, not while it stays open.
 */
#include "game/services/DebugManager.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/services/BaseAdsManager.h"

namespace zv {
namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kRewardFlashSeconds = 2;  // of game time

// A timer with one decimal ("12.5"); short enough to need no allocation.
std::string OneDecimal(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
  return text;
}

// Comparing first leaves an unchanged label alone, so calling this each frame sets the text only
// when the shown decimal moves.
void Show(const Ref<Text>& label, std::string text) {
  if (label && label->text() != text) label->SetText(std::move(text));
}
}  // namespace

void DebugManager::Awake() {
  // A second copy, for example from loading its scene again, destroys its own object and returns
  // before it can replace the registered instance.
  if (instance_ && instance_.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance_ = this;
  DontDestroyOnLoad(gameObject());
  AdsDebugReports::Register(this, this);
}

void DebugManager::Start() {
  if (button) button->SetActive(PanelAllowed());
  timeQueue.clear();
}

void DebugManager::OnDestroy() {
  // A destroyed duplicate also gets here; without this check it would unregister the live manager.
  if (instance_.get() != this) return;
  AdsDebugReports::Register(nullptr, nullptr);
}

void DebugManager::Update() {
  const float dt = Time::deltaTime();
  interTime += dt;
  // setBannerTime only raises the flag; the text is rebuilt here, once however many banners were
  // reported since the last frame.
  if (trigger) {
    trigger = false;
    updateBannerTime();
  }
  bannertime += dt;
  if (PanelAllowed() && Input::GetKeyDown(KeyCode::F3)) onClickPerf();
  if (panelShown()) ShowTimers();
}

void DebugManager::ShowTimers() {
  Show(Inter_time, OneDecimal(interTime));
  Show(Banner_time, OneDecimal(bannertime));
  Show(Afk_time, OneDecimal(afkTime));
  Show(F_time, OneDecimal(forceTime));
}

// --- reports from the ad code ------------------------------------------------------------

void DebugManager::initData(const std::array<float, 3>& num) {
  // The order is idle, forced, interstitial, as BaseAdsManager::defaultData and remoteData list
  // them; both ends must change together.
  AfkDefault = num[0];
  FDefault = num[1];
  InterDefault = num[2];
}

void DebugManager::initRemoteData(const std::array<float, 3>& num) {
  AfkRemote = num[0];
  FRemote = num[1];
  InterRemote = num[2];
}

void DebugManager::setInterTime() {
  interTime = 0;
  Debug::Log("InterTime");
}

void DebugManager::updateAFKTimeInterval(float timeafk) {
  afkTime = timeafk;
  if (panelShown()) Show(Afk_time, OneDecimal(afkTime));
}

void DebugManager::updateForceTimeInterval(float time) {
  forceTime = time;
  if (panelShown()) Show(F_time, OneDecimal(forceTime));
}

void DebugManager::resetForceTime() { updateForceTimeInterval(0); }

void DebugManager::setBannerTime() {
  // The interval is stored before the reset. With 10, 20 and 30 queued, a fourth interval of 40
  // makes the size 4 and drops 10.
  timeQueue.push_back(bannertime);
  bannertime = 0;
  trigger = true;
  if (timeQueue.size() == 4) timeQueue.pop_front();
}

// --- what the panel shows ----------------------------------------------------------------------

std::string DebugManager::BannerHistory(const std::deque<float>& queue) {
  std::string text;
  for (float t : queue) text += OneDecimal(t) + "__";
  return text;
}

void DebugManager::updateBannerTime() { Show(Banner_hist, BannerHistory(timeQueue)); }

DebugManager::Row DebugManager::CompareRow(float v, float r, float d, float* inUseField) {
  // The comparison is exact, and remote is tested first: with both references at 15, a value of 15
  // shows only in the remote column. A match leaves *inUseField as it was.
  if (v == r) return {"-", BaseAdsManager::ShortestPlain(r), "-"};
  if (v == d) return {"-", "-", BaseAdsManager::ShortestPlain(d)};
  if (inUseField) *inUseField = v;
  return {BaseAdsManager::ShortestPlain(v), "-", "-"};
}

void DebugManager::updateTimeInfo() {
  struct TableRow {
    float value, remote, byDefault;
    float* inUseField;
    Ref<Text>*inUse, *remoteText, *defaultText;
  };
  const TableRow rows[] = {
      {BaseAdsManager::AFK_ADS, AfkRemote, AfkDefault, &AfkAB, &afkab, &afkremote, &afkdefault},
      {BaseAdsManager::FORCE_ADS, FRemote, FDefault, &FAB, &fab, &fremote, &fdefault},
      {BaseAdsManager::INTER_ADS, InterRemote, InterDefault, &InterAB, &interab, &interremote, &interdefault},
  };
  for (const TableRow& row : rows) {
    Row shown = CompareRow(row.value, row.remote, row.byDefault, row.inUseField);
    Show(*row.inUse, std::move(shown.inUse));
    Show(*row.remoteText, std::move(shown.remote));
    Show(*row.defaultText, std::move(shown.byDefault));
  }
}

void DebugManager::adProvider() {
  // The ads manager's scene object carries its class's name; the second wins.
  if (GameObject::Find("ToponAdsManager")) Show(AdsProvider, "Topon");
  if (GameObject::Find("MAXAdsManager")) Show(AdsProvider, "MAX");
}

// --- buttons -------------------------------------------------------------------------------------

void DebugManager::onClickDebugPanel() {
  if (!debugPanel || !PanelAllowed()) return;
  if (!debugPanel->activeSelf()) {
    // While the panel is hidden, Update skips the timer texts, so they are filled before it is
    // turned on.
    updateTimeInfo();
    adProvider();
    ShowTimers();
    debugPanel->SetActive(true);
  } else {
    debugPanel->SetActive(false);
  }
}

void DebugManager::onClickFps() {
  if (fps && PanelAllowed()) fps->SetActive(!fps->activeSelf());
}

void DebugManager::onClickPerf() {
  if (perfOverlay && PanelAllowed()) perfOverlay->SetActive(!perfOverlay->activeSelf());
}

void DebugManager::test() {
  if (!PanelAllowed()) return;
  if (BaseAdsManager* ads = BaseAdsManager::INSTANCE()) ads->showForceInterstitial();
}

void DebugManager::showReward() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads || !PanelAllowed()) return;
  ads->ShowRewardAds(BaseAdsManager::RewardType::Test, [self = Ref<DebugManager>(this)] {
    // The action runs later, once the advertisement has paid, so the manager and its label are
    // checked then, not at the click.
    DebugManager* m = self.get();
    if (!m || !m->reward) return;
    m->reward->SetColor(kRewardFlash);
    m->Invoke("RewardWhite", kRewardFlashSeconds, [m] {
      if (m->reward) m->reward->SetColor(kWhite);
    });
  });
}

}  // namespace zv
