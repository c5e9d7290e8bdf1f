#pragma once
// The interstitial countdown: from the third launch on, asks for a countdown
// interstitial every INTER_ADS + 1 seconds of play (121 s with the default
// remote value) and shows the countdown panel for the last seconds. Armed 4.5 s
// after start-up; a rewarded request or a close-button interstitial restarts it.
// Lives on the object "CountDown" of the start-up scene, kept for the whole run.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class CountDownPanel;

class CountDownManger : public Component {
 public:
  static CountDownManger* instance() { return instance_.get(); }

  Ref<CountDownPanel> countDown;  // the panel, set by the scene
  float MaxTime = 60;             // seconds of game time per cycle; INTER_ADS + 1 once armed
  float OnUITime = 5;             // the fill runs from 5 s left to 1 s left
  float Timer = 0;                // seconds left
  bool CountDownFlag = false;     // the countdown is armed

  void Awake() override;
  void Start() override;
  void Update() override;

  // Arms the countdown at MaxTime and hides the panel.
  void StartCountDown();
  // Disarms it and hides the panel.
  void StopCountDown();

 private:
  void Init();
  void HidePanel();

  static inline Ref<CountDownManger> instance_;
};

}  // namespace zv
