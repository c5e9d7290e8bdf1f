#pragma once
// Magnet: hidden in a tile of its land (at most one per land), then lying free
// until the player (never a worker) comes within `pickupDistance`: it shrinks
// away and opens the magnet offer (OnMagnetPickup with its land index).
#include "engine/core/Component.h"

namespace zv {

class Magnet : public Component {
 public:
  // Also the land's magnet state: None (no magnet), Create (hidden), Normal (lying free).
  enum class MagnetState : int { None = -2, Create = -1, Normal = 0, Collect = 2, End = 5 };

  MagnetState magnetState = MagnetState::Create;
  int landIdx = 0;             // the land it lies in (0..7)
  float pickupDistance = 0.f;  // units, in space; authored
  static constexpr float kShrinkSeconds = 0.5f;

  void Update() override;

 private:
  void PickedUp();
};

}  // namespace zv
