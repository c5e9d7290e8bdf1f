#pragma once
// DepthInfo: the 3D sign standing at each land that lists the three depth
// marks (10, 100, 1000) and what each unlocks. When a mark is reached during
// play it turns that line to "unlocked" and posts OnDepthUnlock with its land.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

namespace zv {

class DepthInfo : public Component {
 public:
  Ref<TextMesh> depthTxt;
  std::array<Ref<TextMesh>, 3> unlockTxtList;
  std::array<Ref<GameObject>, 3> unlockIconList;
  std::array<Ref<GameObject>, 3> lockedIconList;
  std::array<std::string, 3> unlockStringList = {"GEM MINING", "ELEVATOR", "PORTAL"};
  int landIdx = 0;

  // Once, when the land is set up: shows the land's saved depth and marks.
  void SetLand(int land_idx);
  // Each time the land's depth is set; only a depth reached in play (inGame)
  // changes the sign and may announce a mark.
  void SetDepth(int digDepth, bool inGame);

 private:
  void ShowMark(size_t i, bool unlocked);
};

}  // namespace zv
