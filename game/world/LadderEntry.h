#pragma once
// LadderEntry: the trigger at each end of a land's ladder. A character touching
// it learns which end it is at and where to hold on; leaving it, that it
// touches none.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/ClimbState.h"

namespace zv {

class MeshRenderer;

class LadderEntry : public Component {
 public:
  ClimbState enterType = ClimbState::EnterBottom;  // authored: EnterBottom or EnterTop
  static constexpr float LADDER_WIDTH = 0.3f;      // the hold point lies this much nearer in z, units
  int depth = 0;                                   // the land's dig depth, written by the land at every layer change
  // Authored on the bottom entry: the ladder's rails, hanging down from their
  // origin at the top, 1 unit long at y scale 1. One stretched piece: a deep
  // ladder costs no more than a short one.
  Ref<Transform> rails;
  // Authored with the rails: the board whose texture shows one rung per repeat,
  // and how many rungs a unit of ladder has (the texture repeats as it stretches).
  Ref<MeshRenderer> rungs;
  float rungsPerUnit = 0.f;

  // Stores the land's depth; the bottom entry (already moved down by the land)
  // stretches the rails down to itself.
  void SetDepth(int d);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Tell(Collider& other, ClimbState climb);
};

}  // namespace zv
