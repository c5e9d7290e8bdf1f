#pragma once
// PetFollow: an equipped pet walking behind its target (the player, or the pet
// before it in the line). It runs while it is farther than `distance`, idles
// once it has stood close a moment, and shrinks away while the player climbs a
// ladder or rides the elevator, coming back beside its target afterwards.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/core/EventSubscription.h"

namespace zv {

class Animator;
class Transform;

class PetFollow : public Component {
 public:
  static constexpr float SPEED = 3.f;         // units per second of game time
  static constexpr float IDLE_AFTER = 0.05f;  // seconds close to the target before idling
  static constexpr float SHRINK_TIME = 0.5f;

  float distance = 1.15f;  // how close the pet stays to its target
  Ref<Transform> target;   // the player or the previous pet
  Vector3 originScale{1, 1, 1};
  bool isFollow = false;
  Ref<Animator> animator;  // the model's own, taken when the behaviour starts
  float duration = 0;      // seconds spent close to the target

  // Puts the pet diagonally beside its target, looking at it.
  void InitiPet();

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnPlayerRide(GameEvent, Component* sender, const std::any& param);
  EventSubscription ladder_, elevator_;
  std::string tweenId_;  // "<name>follow"
};

}  // namespace zv
