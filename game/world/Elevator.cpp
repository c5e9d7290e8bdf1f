#include "game/world/Elevator.h"

#include "engine/core/GameObject.h"
#include "game/world/ElevatorBottom.h"
#include "game/world/HangingPiece.h"
#include "game/world/Land.h"

namespace zv {

void Elevator::Init(Land& l) {
  land = &l;
  if (platform) platform->SetActive(false);
}

void Elevator::AddElevatorRoads(ElevatorBottom* stop, int depth) {
  if (!stop) return;
  elevatorRoads.emplace_back(stop);
  stop->SetElevator(*this, depth);
}

void Elevator::UpdateDepth(ElevatorBottom* stop) {
  if (!gameObject()->activeSelf()) {
    gameObject()->SetActive(true);
    // The shaft down to the current layer, without stages. The stops are in
    // layer order; a deep land does not make its oldest layers, so a stop's
    // own depth says how far down it is, not its place in the list.
    const int depth = land ? land->digDepth : 0;
    for (const Ref<ElevatorBottom>& ref : elevatorRoads) {
      ElevatorBottom* b = ref.get();
      if (!b) continue;
      if (b->depth > depth) break;
      b->Show();
      b->HideStage();
    }
  }
  if (ElevatorBottom* old = elevatorBottom.get()) old->HideStage();
  elevatorBottom = stop;
  if (stop) {
    stop->Show();
    stop->ShowStage();
  }
  StretchShaft();
}

void Elevator::StretchShaft() {
  const ElevatorBottom* b = elevatorBottom.get();
  if (Transform* s = shaft.get(); s && b) StretchDownTo(*s, b->transform()->position().y);
}

Vector3 Elevator::PlatformPos(bool top) const {
  if (top) return platform ? platform->transform()->position() : transform()->position();
  const ElevatorBottom* b = elevatorBottom.get();
  if (!b) return transform()->position();
  return b->platform ? b->platform->transform()->position() : b->transform()->position();
}

Vector3 Elevator::GetEnterPos(bool isEnterTop) const { return PlatformPos(isEnterTop); }

Vector3 Elevator::GetEndPos(bool isEnterTop) const { return PlatformPos(!isEnterTop); }

Vector3 Elevator::GetOutPos(bool isEnterTop) const {
  return isEnterTop ? PlatformPos(false) + Vector3{0, 0, -1} : PlatformPos(true) + Vector3{0, 0, 1};
}

GameObject* Elevator::GetPlatform(bool isEnterTop) const {
  if (isEnterTop) return platform.get();
  const ElevatorBottom* b = elevatorBottom.get();
  return b ? b->platform.get() : nullptr;
}

}  // namespace zv
