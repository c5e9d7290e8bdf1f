#include "game/sites/BlackEnterRegion.h"

#include "engine/physics/Collider.h"
#include "game/characters/Player.h"
#include "game/sites/TradeSite.h"

namespace zv {

void BlackEnterRegion::Awake() { TradeSite::SetShown(dialogPop, false); }

// The market is hidden with the player standing in it (no exit is heard):
// the bubble goes with it, so that it is not up when the market comes back.
void BlackEnterRegion::OnDisable() { TradeSite::SetShown(dialogPop, false); }

void BlackEnterRegion::OnTriggerEnter(Collider& other) {
  const Player* player = TradeSite::PlayerOf(other);
  if (!player) return;
  if (player->mineList.empty())
    TradeSite::Say(dialogPop, coinTxt.get(), dialogArray[0]);
  else if (player->MineCount(landIdx) == 0)
    TradeSite::Say(dialogPop, coinTxt.get(), dialogArray[1]);
}

void BlackEnterRegion::OnTriggerExit(Collider& other) {
  if (TradeSite::PlayerOf(other)) TradeSite::SetShown(dialogPop, false);
}

}  // namespace zv
