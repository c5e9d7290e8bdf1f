/*
 * Counts the player's solid colliders in the trigger and switches the scenery parts only when that
 * count leaves or returns to zero.
 */
#include "game/world/Cutaway.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
bool IsPlayersBody(Collider& other) {
  if (other.isTrigger()) return false;  // the player's mine scanner is no body
  const WorldPawn* pawn = other.gameObject()->GetComponentInParent<WorldPawn>();
  return pawn && pawn->IsPlayer();
}
}  // namespace

void Cutaway::OnTriggerEnter(Collider& other) {
  if (!IsPlayersBody(other)) return;
  if (inside_++ == 0) Show(false);
}

void Cutaway::OnTriggerExit(Collider& other) {
  // An exit with no counted entry is ignored, so the count cannot go negative.
  if (!IsPlayersBody(other) || inside_ == 0) return;
  if (--inside_ == 0) Show(true);
}

void Cutaway::OnDisable() {
  // Starts the count afresh, so the parts are not left hidden.
  inside_ = 0;
  Show(true);
}

void Cutaway::Show(bool shown) {
  for (const Ref<GameObject>& part : parts)
    if (part) part->SetActive(shown);
}

}  // namespace zv
