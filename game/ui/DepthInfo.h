#pragma once
// DepthInfo: the 3D sign standing at each land that lists the three depth
// marks (10, 100, 1000) and what each unlocks. When a mark is reached during
// play it turns that line to "unlocked" and posts OnDepthUnlock with its land.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/world/DepthDisplay.h"

namespace zv {

class DepthInfo : public DepthDisplay {
 public:
  Ref<TextMesh> depthTxt;
  std::array<Ref<TextMesh>, 3> unlockTxtList;
  std::array<Ref<GameObject>, 3> unlockIconList;
  std::array<Ref<GameObject>, 3> lockedIconList;
  std::array<std::string, 3> unlockStringList = {"GEM MINING", "ELEVATOR", "PORTAL"};
  int landIdx = 0;

  void SetLand(int land_idx) override;
  void SetDepth(int digDepth, bool inGame) override;

 private:
  void ShowMark(size_t i, bool unlocked);
};

}  // namespace zv
