/*
 * Adds up the distance the character moves between frames, in separate running and climbing
 * totals, and plays a sound whenever the current one fills.
 */
#include "game/characters/FootstepSounds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/characters/Pawn.h"
#include "game/fx/SoundManager.h"

namespace zv {

void FootstepSounds::Start() {
  pawn_ = GetComponent<Pawn>();
  last_ = transform()->position();
}

void FootstepSounds::Update() {
  const Pawn* pawn = pawn_.get();
  if (!pawn) return;
  const Vector3 at = transform()->position();
  const Vector3 moved = at - last_;
  // Updated in every state, so ground covered while riding never counts towards a later step.
  last_ = at;
  switch (pawn->playerState()) {
    case Pawn::PlayerState::Run:
      climbed_ = 0.f;
      walked_ += std::sqrt(moved.x * moved.x + moved.z * moved.z);
      if (walked_ < STRIDE) return;
      // Keeps the overshoot: 1.2 units walked leaves 0.1 towards the next step.
      walked_ -= STRIDE;
      SoundManager::Play(pawn->IsInCave() ? "stepEarth" : "stepGrass");
      return;
    case Pawn::PlayerState::Climb:
      walked_ = 0.f;
      climbed_ += std::abs(moved.y);
      if (climbed_ < RUNG) return;
      climbed_ -= RUNG;
      SoundManager::Play("ladder");
      return;
    default:
      // The next step or rung comes half a stride after setting off again.
      walked_ = STRIDE / 2;
      climbed_ = RUNG / 2;
      return;
  }
}

}  // namespace zv
