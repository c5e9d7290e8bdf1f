#pragma once
// UnlockPop: a land's depth reached a depth mark (10, 100, 1000) and something
// opened there: gem mining, the elevator, the teleporter. It holds the player
// while open; closing it leaves a player riding the elevator to the elevator.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/sites/DepthNews.h"

namespace zv {

class Image;
class Text;

class UnlockPop : public DepthNews {
 public:
  // --- authored links --------------------------------------------------------------
  Ref<Text> depthTxt, landTxt, infoTxt, itemTxt;
  Ref<Image> unlockIcon;
  // One per depth mark, in mark order.
  std::array<std::string, 3> infoList = {"You can now get gems randomly when mining.", "You can now use the elevator!",
                                         "You can now use the teleporter!"};
  std::array<std::string, 3> itemList = {"GEMS UNLOCKED", "ELEVATOR UNLOCKED", "portal unlocked"};

  int shownLand = -1;  // the land and the mark of the news it tells (set by SetState)
  int shownDepth = 0;

  // Fills the popup for land `land_idx` (0..7) reaching `depth` (one of the marks).
  void SetState(int land_idx, int depth) override;
  // Bound to the close button.
  void ClosePop();

  void OnEnable() override;

  // The resource path of the icon of depth mark `i` (0..2).
  static std::string IconPath(int i);
};

}  // namespace zv
