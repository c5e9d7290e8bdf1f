#include "game/world/EnterLand.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/world/Land.h"
#include "game/world/WorldPawn.h"

namespace zv {

void EnterLand::OnTriggerEnter(Collider& other) {
  WorldPawn* pawn = other.gameObject()->GetComponentInParent<WorldPawn>();
  Land* l = land.get();
  if (!pawn || !pawn->IsPlayer() || !l) return;
  const int idx = l->landIdx;
  pawn->landIdx = idx;  // first, so that the event's handlers already see the new land
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(GameEvent::OnLandChange, this, std::any(idx));
}

}  // namespace zv
