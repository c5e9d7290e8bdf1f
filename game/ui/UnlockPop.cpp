#include "game/ui/UnlockPop.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameFormula.h"
#include "game/ui/PopupPlayer.h"

namespace zv {

std::string UnlockPop::IconPath(int i) { return "UI/popup/UnlockIcon" + std::to_string(i + 1); }

void UnlockPop::SetState(int land_idx, int depth) {
  shownLand = land_idx;
  shownDepth = depth;
  if (landTxt) landTxt->SetText("HOLE #" + std::to_string(land_idx + 1));
  if (depthTxt) depthTxt->SetText("DEPTH " + std::to_string(depth));
  const auto& marks = GameFormula::depthMarkList;
  const auto found = std::find(std::begin(marks), std::end(marks), depth);
  // Only ever called at a mark; anything else shows the first mark's news.
  const int i = found == std::end(marks) ? 0 : static_cast<int>(found - std::begin(marks));
  if (infoTxt) infoTxt->SetText(infoList[static_cast<size_t>(i)]);
  if (itemTxt) itemTxt->SetText(itemList[static_cast<size_t>(i)]);
  if (unlockIcon)
    // Resources keep the icon for the run: the image only borrows it.
    if (Sprite* icon = Resources::Load<Sprite>(IconPath(i)))
      unlockIcon->SetSprite(std::shared_ptr<Sprite>(std::shared_ptr<void>(), icon));
}

void UnlockPop::OnEnable() { PopupPlayer::Hold(); }

void UnlockPop::ClosePop() {
  gameObject()->SetActive(false);
  PopupPlayer::ReleaseUnlessRiding();
}

}  // namespace zv
