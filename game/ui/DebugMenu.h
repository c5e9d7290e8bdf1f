#pragma once
// DebugMenu: the debug panel's cheat buttons: coins, a basket of mines and every
// pet of the catalogue. They do nothing where the panel may not show (a release
// build started without --debug-panel).
#include "engine/core/Component.h"

namespace zv {

class DebugMenu : public Component {
 public:
  static constexpr float kCoin = 500;
  static constexpr float kCoinPro = 10'000'000;
  static constexpr int kMines = 100;

  void AddCoin();
  void AddCoinPro();
  // 100 mines of the current land straight into the player's basket.
  void AddMine();
  // One of every pet of every land, in catalogue order (kinds owned already are kept once).
  void AddAllPet();
};

}  // namespace zv
