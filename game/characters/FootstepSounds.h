#pragma once
// FootstepSounds: the player's steps and ladder rungs, paced by the ground it
// covers rather than by time, so that a faster player steps faster and one
// that stands still is quiet. Running, a step sounds every STRIDE units
// walked (grass on the surface, packed earth inside a hole); climbing, a rung
// knocks every RUNG units climbed. Riding the motorcycle or the elevator makes
// no steps.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class Pawn;

class FootstepSounds : public Component {
 public:
  static constexpr float STRIDE = 1.1f;  // units a step; about 3.6 steps a second at the running speed
  static constexpr float RUNG = 0.6f;    // units climbed a rung

  void Start() override;
  void Update() override;

 private:
  Ref<Pawn> pawn_;  // the character on this object
  Vector3 last_{};  // its position a frame ago
  float walked_ = 0.f;
  float climbed_ = 0.f;
};

}  // namespace zv
