#pragma once
// PetUnlockReward: the popup that pays the one-time gem reward when land 1's
// pet shop opens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Text;

class PetUnlockReward : public Component {
 public:
  Ref<Text> rewardText, rewardInfoText;
  int gemsReward = 10;

  // Land 1 only: shows the popup and pays the gems.
  void SetPetReward(int land_idx);
  // Bound to the close button.
  void ClosePop();

  void OnEnable() override;
};

}  // namespace zv
