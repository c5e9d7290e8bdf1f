/*
 * Switches one stop's shaft piece, platform and stage trigger on and off as its elevator asks.
 */
#include "game/world/ElevatorBottom.h"

#include "engine/core/GameObject.h"
#include "game/world/Elevator.h"
#include "game/world/ElevatorStage.h"

namespace zv {

void ElevatorBottom::SetElevator(Elevator& e, int d) {
  elevator = &e;
  depth = d;
  if (stageBottom) stageBottom->elevator = &e;
  gameObject()->SetActive(false);
}

// Leaves the stage trigger as it was, so the elevator follows with HideStage for passed stops or
// ShowStage for the one in use.
void ElevatorBottom::Show() {
  gameObject()->SetActive(true);
  if (platform) platform->SetActive(false);
}

void ElevatorBottom::HideStage() {
  if (stageBottom) stageBottom->gameObject()->SetActive(false);
}

void ElevatorBottom::ShowStage() {
  if (stageBottom) stageBottom->gameObject()->SetActive(true);
}

}  // namespace zv
