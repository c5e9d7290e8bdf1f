#pragma once
// Keeps the ad button on its object clickable only while a rewarded
// advertisement is ready: off when started, then checked on the 91st frame and
// every 91 frames after.
#include "engine/core/Component.h"
#include "game/services/BaseAdsManager.h"

namespace zv {

class RewardReady : public Component {
 public:
  BaseAdsManager::RewardType type = BaseAdsManager::RewardType::Null;  // set by the scene; not read
  int count = 0;                                                       // frames since the last check

  void Start() override;
  void Update() override;
};

}  // namespace zv
