#include "game/world/Diamond.h"

#include "game/data/Profile.h"

namespace zv {

void Diamond::Pay() {
  if (Profile* p = Profile::Instance()) p->SetGem(p->Gem() + kGemsPerPiece);
}

}  // namespace zv
