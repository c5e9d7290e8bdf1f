#pragma once
// Keeps an ad button clickable only while a rewarded advertisement is ready,
// checking at start and then every 2 s of game time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Button;

class RewardedAdsButtonSelfCheck : public Component {
 public:
  static constexpr float _adButtonInteractCheckTimeThreshold = 2.0f;  // seconds

  float _adButtonInteractCheckTime = 0;  // seconds since the last check
  Ref<Button> _adButton;                 // set by the scene, or the button on this object

  void Start() override;
  void Update() override;

 private:
  void Check();
};

}  // namespace zv
