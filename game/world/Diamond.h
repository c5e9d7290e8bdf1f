#pragma once
// Diamond: a gem; one gem to the profile when picked up.
#include "game/world/Pickup.h"

namespace zv {

class Diamond : public Pickup {
 public:
  using DiamondState = Pickup::State;
  static constexpr int kGemsPerPiece = 1;

 protected:
  Look look() const override { return {5.f, 30.f, 0.2f, true, "gem"}; }
  void Pay() override;
};

}  // namespace zv
