#pragma once
// UnlockLand: sits on the next land's root. Paying the bridge shows that land
// (the land keeps itself hidden while the bridge still owes coins) and tells
// whoever waits for it (OnRegionUnlock).
#include "game/sites/UnlockItem.h"

namespace zv {

class UnlockLand : public UnlockItem {
 public:
  // Nothing to set: the land hides and shows itself.
  void InitState(bool unlock, const std::shared_ptr<Material>& mat, int land_idx, const GameObject* tree) override;
  void ShowAnim() override;
};

}  // namespace zv
