/*
 * Posts OnOpenEmploy with the land index when a collider entering the trigger belongs to the
 * player's pawn, searched for through the parents; anything else is ignored.
 */
#include "game/ui/OpenEmployMenu.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/world/WorldPawn.h"

namespace zv {

void OpenEmployMenu::OnTriggerEnter(Collider& other) {
  const WorldPawn* pawn = other.gameObject()->GetComponentInParent<WorldPawn>();
  if (!pawn || !pawn->IsPlayer()) return;
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(GameEvent::OnOpenEmploy, this, std::any(pawn->landIdx));
}

}  // namespace zv
