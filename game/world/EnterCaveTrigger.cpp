/*
 * Filters hole crossings down to the player and passes them to its pawn.
 */
#include "game/world/EnterCaveTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
// Searches the parents too, as the collider may sit below the pawn; a worker gives null, like an
// object without a pawn.
WorldPawn* PlayerOf(Collider& other) {
  WorldPawn* pawn = other.gameObject()->GetComponentInParent<WorldPawn>();
  return pawn && pawn->IsPlayer() ? pawn : nullptr;
}
}  // namespace

void EnterCaveTrigger::OnTriggerEnter(Collider& other) {
  if (WorldPawn* player = PlayerOf(other)) player->EnterCave();
}

void EnterCaveTrigger::OnTriggerExit(Collider& other) {
  if (WorldPawn* player = PlayerOf(other)) player->OutCave();
}

}  // namespace zv
