/*
 * Hires and upgrades a land's workers, for coins or for an advertisement. The land must be set
 * before the menu is enabled, because OnEnable picks the advertisement state for it; freshView
 * then draws the tabs. Presses change the saved worker record first and redraw from it afterwards,
 * so the records, not the tabs, hold the state.
 */
#include "game/ui/EmpolyMenu.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/WorkerData.h"
#include "game/fx/GameVibrate.h"
#include "game/fx/SoundManager.h"
#include "game/services/BaseAdsManager.h"
#include "game/ui/PopupPlayer.h"

namespace zv {

namespace {
constexpr int kAdWorker = 3;  // the worker that can be hired for an advertisement

void Shown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void PlaySound(const char* key) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(key, 1.f);
}

// Returns a pointer into the land's own record, so setters called on it change that record. An id
// outside the worker list gives null, which callers must check.
WorkerData* Worker(int land, int id) {
  LandData& record = LandProfile::Instance()->FindOrAddLandData(land);
  if (id < 0 || id >= static_cast<int>(record.workerDatas.size())) return nullptr;
  return &record.workerDatas[static_cast<size_t>(id)];
}
}  // namespace

// Tab i stands for worker i in the land's list; freshView and the stone switch index both by the
// same number.
void EmpolyMenu::Awake() {
  tabs = {WorkerTabs(workerTab1.get(), button1.get()), WorkerTabs(workerTab2.get(), button2.get()),
          WorkerTabs(workerTab3.get(), button3.get()), WorkerTabs(workerTab4.get(), button4.get())};
}

void EmpolyMenu::OnEnable() {
  const WorkerData* fourth = Worker(currentLandID, kAdWorker);
  if (fourth && fourth->Hired()) {
    Shown(adsBtn, false);
    Shown(noAds, false);
  } else if (BaseAdsManager::RewardedReadyNow()) {
    Shown(adsBtn, true);
    Shown(noAds, false);
  } else {
    // The advertisement button is left as it was, since noAds covers it.
    Shown(noAds, true);
  }
}

void EmpolyMenu::freshView() {
  Profile* profile = Profile::Instance();
  const float money = profile ? profile->Coin() : 0.f;
  const bool firstTime = profile && profile->FirstTimeBuy();
  LandData& record = LandProfile::Instance()->FindOrAddLandData(currentLandID);
  // Stone can be built only between two moments: the monument is fully unlocked (nothing remains
  // to pay) and it is not yet finished (some of it remains to build).
  const bool unlockStone = record.unlockRemain[kMonumentType] == 0 && record.monumentRemain != 0;
  bool lastAffordable = false;
  for (size_t i = 0; i < tabs.size() && i < record.workerDatas.size(); ++i)
    lastAffordable = tabs[i].updateAll(record.workerDatas[i], money, unlockStone, firstTime);
  // The first hire cannot be skipped once the player can pay for it.
  Shown(closeButton, !(firstTime && lastAffordable));
}

void EmpolyMenu::pressedButton(int id) {
  WorkerData* worker = Worker(currentLandID, id);
  Profile* profile = Profile::Instance();
  if (!worker || !profile) return;
  // Reached through the buy button, shown while the coins covered the price
  // when the tabs were last drawn; coins that have dropped since buy nothing.
  const int price = worker->Consume();
  // A price equal to the coins still buys: 500 coins pay for a price of 500, 499 only redraw the
  // tabs.
  if (static_cast<float>(price) > profile->Coin()) return freshView();
  PlaySound("levelup");
  {
    // The coins leave the player and the worker is hired or upgraded in one save.
    PlayerPrefs::SaveTogether together;
    profile->SetCoin(profile->Coin() - static_cast<float>(price));
    // The price was read above, before the level changes, so the player pays what the worker cost
    // at the current level. A first hire starts at level 1.
    if (worker->Hired()) {
      worker->SetLevel(worker->Level() + 1);
    } else {
      worker->SetHired(true);
      worker->SetLevel(1);
    }
  }
  PlayCounters::Current().coinsSpent += static_cast<uint64_t>(price);
  // Cleared before freshView below, which reads this flag and could otherwise hide the close
  // button again.
  profile->SetFirstTimeBuy(false);
  Shown(closeButton, true);
  GameVibrate::ButtonVibrate();
  freshView();
}

void EmpolyMenu::pressedStoneSwitch(int id) {
  WorkerData* worker = Worker(currentLandID, id);
  if (!worker || id < 0 || id >= static_cast<int>(tabs.size())) return;
  PlaySound("switch");
  const bool old = worker->IsBuildStone();
  worker->SetIsBuildStone(!old);
  tabs[static_cast<size_t>(id)].setStoneSwitch(old);
  GameVibrate::ButtonVibrate();
}

void EmpolyMenu::pressedAdsButton() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads) return;
  const int land = currentLandID;
  // The land is captured at the press, so the reward goes to that land's worker even if the menu
  // has since been set to another. The record is looked up anew when the advertisement pays.
  ads->ShowRewardAds(BaseAdsManager::RewardType::Worker, [self = Ref<EmpolyMenu>(this), land] {
    WorkerData* worker = Worker(land, kAdWorker);
    // A worker already hired by then keeps its level instead of falling back to 1.
    if (worker && !worker->Hired()) {
      worker->SetHired(true);
      worker->SetLevel(1);
    }
    if (Profile* profile = Profile::Instance()) profile->SetFirstTimeBuy(false);
    GameVibrate::ButtonVibrate();
    // The hire above stands even when the menu is gone; only the redrawing needs it.
    if (!self) return;
    Shown(self->closeButton, true);
    Shown(self->adsBtn, false);
    Shown(self->noAds, false);
    self->freshView();
  });
}

void EmpolyMenu::OnCloseButton() {
  gameObject()->SetActive(false);
  // Ends the hold on the player that MainScene takes when it opens this menu.
  PopupPlayer::Release();
}

}  // namespace zv
