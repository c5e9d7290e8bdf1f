#pragma once
// DepthDisplay: what a land asks of the sign that shows its depth and the
// depth marks. The interface's DepthInfo derives from it; the land tells it
// its index once and every depth it reaches.
#include "engine/core/Component.h"

namespace zv {

class DepthDisplay : public Component {
 public:
  // Once, when the land is set up: shows the land's saved depth and marks.
  virtual void SetLand(int land_idx) = 0;
  // Each time the land's depth is set; only a depth reached in play (inGame)
  // changes the sign and may announce a mark.
  virtual void SetDepth(int digDepth, bool inGame) = 0;
};

}  // namespace zv
