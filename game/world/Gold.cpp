#include "game/world/Gold.h"

#include "game/data/Profile.h"

namespace zv {

void Gold::Pay() {
  if (Profile* p = Profile::Instance()) p->SetCoin(p->Coin() + kCoinsPerPiece);
}

}  // namespace zv
