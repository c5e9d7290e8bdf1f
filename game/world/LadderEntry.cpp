/*
 * Reports ladder touches to pawns and fits the rails to the land's depth.
 */
#include "game/world/LadderEntry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/HangingPiece.h"
#include "game/world/WorldPawn.h"

namespace zv {

void LadderEntry::OnTriggerEnter(Collider& other) { Tell(other, enterType); }

void LadderEntry::OnTriggerExit(Collider& other) { Tell(other, ClimbState::Leave); }

void LadderEntry::SetDepth(int d) {
  depth = d;
  Transform* r = rails.get();
  // The top entry has no rails and only stores the depth.
  if (!r) return;
  StretchDownTo(*r, transform()->position().y);
  // Read after the stretch, the rails' world y scale is their length in units: 10 units at 2 rungs
  // per unit repeat the texture 20 times.
  if (MeshRenderer* board = rungs.get(); board && rungsPerUnit > 0.f)
    board->material()->SetMainTextureScale({1.f, r->lossyScale().y * rungsPerUnit});
}

void LadderEntry::Tell(Collider& other, ClimbState climb) {
  WorldPawn* pawn = other.gameObject()->GetComponentInParent<WorldPawn>();
  if (!pawn) return;
  pawn->ClimbTrigger(climb, transform()->position() - Vector3{0, 0, LADDER_WIDTH});
}

}  // namespace zv
