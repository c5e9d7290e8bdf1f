#include "game/world/WorldPawn.h"

#include "engine/core/GameObject.h"
#include "game/world/MineScanner.h"

namespace zv {
namespace {
// A weak handle: it reads null once the player's object is freed, so a new
// runtime (one per test) never sees the last one's player.
Ref<WorldPawn> gPlayer;
}  // namespace

MineScanner* WorldPawn::Scanner() const {
  if (!scanner_) scanner_ = gameObject()->GetComponentInChildren<MineScanner>(true);
  return scanner_.get();
}

WorldPawn* WorldPawn::ThePlayer() { return gPlayer.get(); }

void WorldPawn::SetThePlayer(WorldPawn* player) { gPlayer = player; }

}  // namespace zv
