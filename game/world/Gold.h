#pragma once
// Gold: a gold piece; five coins to the profile when picked up.
#include "game/world/Pickup.h"

namespace zv {

class Gold : public Pickup {
 public:
  using GoldState = Pickup::State;
  static constexpr float kCoinsPerPiece = 5.f;

 protected:
  Look look() const override { return {1.25f, 5.f, 0.3f, false, "gold"}; }
  void Pay() override;
};

}  // namespace zv
