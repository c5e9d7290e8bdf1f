/*
 * Adds a piece's coins to the profile and the play counters, or to neither without a profile.
 */
#include "game/world/Gold.h"

#include "game/core/PlayCounters.h"
#include "game/data/Profile.h"

namespace zv {

void Gold::Pay() {
  Profile* p = Profile::Instance();
  if (!p) return;
  p->SetCoin(p->Coin() + kCoinsPerPiece);
  PlayCounters::Current().goldCoinsEarned += kCoinsPerPiece;
}

}  // namespace zv
