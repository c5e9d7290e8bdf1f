#pragma once
// The ways in and out of a hole: the ladder with its two entries, the elevator
// with its top stop and one stop per layer, the cave trigger spanning the hole
// and the land entrance. Each builder places its objects under the given
// parent (local positions) and returns the links the land keeps.
//
// Hole geometry these pieces assume: tiles centred at local x, z in -2..2 of
// the layer group, +z the far wall; a layer's origin is the floor a character
// stands on while that layer is the current one. Ladder and elevator stand
// against the far wall, so that stepping off (towards -z) leads into the hole.
#include "engine/core/MathTypes.h"

namespace zv {
class ElevatorBottom;
class Elevator;
class EnterLand;
class GameObject;
class Land;
class Transform;
}  // namespace zv

namespace zv::content {

// Where the ladder and the elevator stand in the layer group (x, z) at layer 0's floor (y 0.5).
inline constexpr Vector3 kLadderFootLocal{1.5f, 0.5f, 2.2f};
inline constexpr Vector3 kElevatorLocal{-1.5f, 0.5f, 2.0f};

struct LadderLinks {
  Transform* ladderTop = nullptr;     // carries the EnterTop entry
  Transform* ladderBottom = nullptr;  // carries the EnterBottom entry; the land lowers it with the depth
};

// The ladder at `footLocal` (the foot at depth 0) under `parent` (the layer group).
LadderLinks BuildLadder(Transform& parent, const Vector3& footLocal = kLadderFootLocal);
// The elevator's top stop at `local` under `parent` (the layer group); inactive until the land shows it.
Elevator* BuildElevator(Transform& parent, const Vector3& local = kElevatorLocal);
// Adds a layer's elevator stop to a layer (template or object), under the
// elevator's top at the layer's own floor; returns it for DigPlane::elevatorBottom.
ElevatorBottom* AddElevatorStop(GameObject& layer);
// The cave trigger under the layer group: covers the hole from just above
// layer 0's floor down one layer per unit of its y scale.
GameObject* BuildEnterCaveTrigger(Transform& digGroup);
// The entrance of `owner` at `local` under `parent`: a trigger box of `size`.
EnterLand* BuildEnterLand(Transform& parent, const Vector3& local, const Vector3& size, Land& owner);

}  // namespace zv::content
