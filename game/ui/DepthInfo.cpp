/*
 * Draws a land's depth and marks in two ways: SetLand redraws every line from the saved record,
 * while SetDepth follows live digging and touches only the mark just reached.
 */
#include "game/ui/DepthInfo.h"

#include <string>

#include "game/core/EventManager.h"
#include "game/data/GameFormula.h"
#include "game/data/LandProfile.h"

namespace zv {

void DepthInfo::SetLand(int land_idx) {
  landIdx = land_idx;
  const int d = LandProfile::Instance()->FindOrAddLandData(land_idx).Depth();
  if (depthTxt) depthTxt->SetText("DEPTH " + std::to_string(d));
  // Every mark at or below the saved depth shows as unlocked: with marks 10, 100 and 1000, depth
  // 150 unlocks the first two. No event is posted here.
  for (size_t i = 0; i < GameFormula::depthMarkList.size(); ++i) ShowMark(i, d >= GameFormula::depthMarkList[i]);
}

void DepthInfo::SetDepth(int digDepth, bool inGame) {
  if (!inGame) return;
  if (depthTxt) depthTxt->SetText("DEPTH " + std::to_string(digDepth));
  for (size_t i = 0; i < GameFormula::depthMarkList.size(); ++i) {
    // Equality makes the event fire at the mark itself: with a mark of 10, depth 11 changes only
    // the depth text.
    if (GameFormula::depthMarkList[i] != digDepth) continue;
    ShowMark(i, true);
    EventManager::Instance()->PostNotification(GameEvent::OnDepthUnlock, this, landIdx);
    return;
  }
}

void DepthInfo::ShowMark(size_t i, bool unlocked) {
  if (unlockTxtList[i])
    unlockTxtList[i]->SetText(unlocked ? unlockStringList[i]
                                       : std::to_string(GameFormula::depthMarkList[i]) + " UNLOCK");
  if (lockedIconList[i]) lockedIconList[i]->SetActive(!unlocked);
  if (unlockIconList[i]) unlockIconList[i]->SetActive(unlocked);
}

}  // namespace zv
