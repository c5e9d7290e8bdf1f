/*
 * Adds the gem to the profile, capped at kMaxGem; without a profile nothing happens.
 */
#include "game/world/Diamond.h"

#include "game/core/Saturating.h"
#include "game/data/Profile.h"

namespace zv {

void Diamond::Pay() {
  if (Profile* p = Profile::Instance()) p->SetGem(SaturatingAdd(p->Gem(), kGemsPerPiece, 0, UserData::kMaxGem));
}

}  // namespace zv
