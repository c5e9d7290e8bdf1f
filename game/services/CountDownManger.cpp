/*
 * Counts game time down frame by frame, feeds the panel near the end, asks the ads manager for an
 * interstitial below zero and starts the next full cycle. Start delays Init, which sets the cycle
 * length and arms the count.
 */
#include "game/services/CountDownManger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/services/BaseAdsManager.h"
#include "game/services/CountDownPanel.h"

namespace zv {

void CountDownManger::Awake() {
  instance_ = this;
  if (!countDown)
    if (Transform* panel = transform()->Find("CountDown"))
      countDown = panel->gameObject()->GetComponent<CountDownPanel>();
}

void CountDownManger::Start() {
  DontDestroyOnLoad(gameObject());
  HidePanel();
  Invoke("Init", 4.5f, [this] { Init(); });
}

void CountDownManger::Init() {
  // INTER_ADS is copied here: a value that changes later leaves MaxTime, and so the cycle length,
  // as it was.
  MaxTime = Timer = BaseAdsManager::INTER_ADS + 1;
  StartCountDown();
}

void CountDownManger::StartCountDown() {
  CountDownFlag = true;
  Timer = MaxTime;
  HidePanel();
}

void CountDownManger::StopCountDown() {
  CountDownFlag = false;
  HidePanel();
}

void CountDownManger::HidePanel() {
  if (countDown) countDown->Hide();
}

void CountDownManger::Update() {
  BaseAdsManager* ads = BaseAdsManager::INSTANCE();
  if (!ads || ads->GameStartNum < 3 || !CountDownFlag) return;
  Timer -= Time::deltaTime();  // halts while an advertisement holds the clock
  if (Timer >= 0 && Timer < 6 && countDown) {
    countDown->Show();
    // With OnUITime 5 the fill is 0 at 5 s, 0.5 at 3 s and 1 at 1 s; outside that span SetFill
    // clamps it.
    countDown->SetFill((OnUITime - Timer) / (OnUITime - 1));
    countDown->SetSecondsText(std::to_string(static_cast<int>(Timer)));
  }
  if (Timer < 0) {
    if (countDown) countDown->SetSecondsText("0");
    HidePanel();
    ads->ShowNormalInterstitial();
    CountDownFlag = false;
    StartCountDown();
  }
}

}  // namespace zv
