/*
 * Fills the finished-monument popup and ties the player's hold to it: OnEnable takes the hold and
 * ClosePop hides the popup and gives the hold back.
 */
#include "game/ui/MonumentPop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/GameFormula.h"
#include "game/ui/PopupPlayer.h"

namespace zv {

void MonumentPop::Awake() {
  if (statusImage)
    if (GameManager* registry = GameManager::Instance()) statusImage->SetTexture(registry->monumentRT());
}

void MonumentPop::SetState(int land_idx) {
  // Land indexes count from 0 and the text from 1: land 0 reads "HOLE #1".
  if (landTxt) landTxt->SetText("HOLE #" + std::to_string(land_idx + 1));
  // The land's mine value before and after its monument.
  if (infoTxt)
    infoTxt->SetText("Ball value went up from " + std::to_string(GameFormula::GetMineRate(land_idx, 0)) + " to " +
                     std::to_string(GameFormula::GetMineRate(land_idx, 2)));
}

void MonumentPop::OnEnable() { PopupPlayer::Hold(); }

// This class releases its hold only here; its OnEnable has no matching OnDisable.
void MonumentPop::ClosePop() {
  gameObject()->SetActive(false);
  PopupPlayer::Release();
}

}  // namespace zv
