/*
 * Turns a character's touch into a dig: the tile is checked, the effects and sound are started,
 * and the tile then does the digging itself.
 */
#include "game/world/DigTrigger.h"

#include "engine/physics/Collider.h"
#include "game/fx/EffectManager.h"
#include "game/fx/SoundManager.h"
#include "game/world/DigBlock.h"
#include "game/world/DigTile.h"
#include "game/world/WorldPawn.h"

namespace zv {

void DigTrigger::OnTriggerEnter(Collider& other) {
  const WorldPawn* pawn = other.gameObject()->GetComponentInParent<WorldPawn>();
  if (!pawn) return;
  DigTile* t = tile.get();
  // A tile already dug, or one of a layer not yet reached, ignores the touch, so nothing plays
  // twice.
  if (!t || t->digged || !t->IsCurrentDepth()) return;
  if (DigBlock* block = t->digBlock.get()) {
    if (EffectManager* effects = EffectManager::Instance()) {
      const Vector3 at = transform()->position();
      effects->PlayEffectInPool("Dig", block->effectGroup.get(), at, tileMat);
      if (t->HasTreasureItems()) effects->PlayEffectInPool("Star_Big", block->effectGroup.get(), at, nullptr);
    }
  }
  // Only the player's digs sound: workers dig all the time, in every land.
  if (pawn->IsPlayer()) SoundManager::Play("dig");
  // Comes last because digging releases the hidden items, and the star burst above depends on the
  // tile still holding them.
  t->TriggerDig(other);
}

}  // namespace zv
