/*
 * Forwards both trigger events to the character's pawn through one helper.
 */
#include "game/world/ElevatorStage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/Elevator.h"
#include "game/world/WorldPawn.h"

namespace zv {

void ElevatorStage::OnTriggerEnter(Collider& other) { Tell(other, true); }

void ElevatorStage::OnTriggerExit(Collider& other) { Tell(other, false); }

void ElevatorStage::Tell(Collider& other, bool enter) {
  WorldPawn* pawn = other.gameObject()->GetComponentInParent<WorldPawn>();
  // A bottom stage has no elevator until its stop joins one; until then, touches are dropped.
  if (!pawn || !elevator) return;
  pawn->ElevatorTrigger(*elevator, enter, stageType == StageType::Top);
}

}  // namespace zv
