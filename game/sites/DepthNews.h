#pragma once
// DepthNews: what a site asks of the popup that tells a land's depth-mark
// news (the portal's "portal unlocked"). The interface's UnlockPop derives
// from it; the portal fills it for its land and the mark, then shows it.
#include "engine/core/Component.h"

namespace zv {

class DepthNews : public Component {
 public:
  // Fills the news for land `land_idx` (0..7) reaching `depth` (one of the depth marks).
  virtual void SetState(int land_idx, int depth) = 0;
};

}  // namespace zv
