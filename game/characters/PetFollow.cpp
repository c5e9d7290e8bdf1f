/*
 * Keeps a pet close behind a target and hides it while the player rides. LateUpdate, which waits
 * for isFollow and a target, moves the pet and picks its animation. Ladder and elevator events,
 * subscribed in Start, shrink it or restore it. The tween id also built in Start lets both the
 * ride's end and OnDestroy stop a running shrink.
 */
#include "game/characters/PetFollow.h"

#include <any>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
void LookAt(Transform& pet, const Vector3& at) {
  // With the target straight above or below there is no horizontal direction to turn to, so the
  // pet keeps its facing.
  const Vector3 here = pet.position();
  // Pets stay upright: they look at the target's point at their own height.
  if (glm::length(Vector2{at.x - here.x, at.z - here.z}) > 1e-4f) pet.LookAt({at.x, here.y, at.z});
}
}  // namespace

void PetFollow::Start() {
  animator = gameObject()->GetComponentInChildren<Animator>(true);
  tweenId_ = gameObject()->name() + "follow";
  ladder_ = EventSubscription(GameEvent::OnPlayerInLadder, this, &PetFollow::OnPlayerRide);
  elevator_ = EventSubscription(GameEvent::OnPlayerInElevator, this, &PetFollow::OnPlayerRide);
}

void PetFollow::OnDestroy() { Tweens::KillById(tweenId_); }

void PetFollow::InitiPet() {
  if (!target) return;
  const Vector3 at = target->position();
  // The offset applies on both axes, so the pet lands about 1.63 units away at the default 1.15
  // and, once following, runs in.
  transform()->SetPosition(at + Vector3{distance, 0, distance});
  LookAt(*transform(), at);
}

void PetFollow::LateUpdate() {
  if (!isFollow || !target) return;
  Transform* t = transform();
  const Vector3 to = target->position();
  const Vector3 from = t->position();
  const float gap = glm::length(to - from);
  if (gap > distance) {
    if (animator) animator->Play("Run");
    // Restarting the count means a brief stop between steps doesn't flicker into idle.
    duration = 0;
    const float step = SPEED * Time::deltaTime();
    // Clamped so a long frame can't overshoot: at 3 units per second, a gap of 1.5 and a 0.1 s
    // frame cover a fifth of the way.
    t->SetPosition(step >= gap ? to : from + (to - from) * (step / gap));
  } else {
    duration += Time::deltaTime();
    if (duration > IDLE_AFTER && animator) animator->Play("Idle_A");
  }
  LookAt(*t, to);
}

void PetFollow::OnPlayerRide(GameEvent, Component* sender, const std::any& param) {
  const WorldPawn* player = WorldPawn::ThePlayer();
  if (!sender || !player || !target || sender->gameObject()->name() != player->gameObject()->name()) return;
  // The pointer form of any_cast gives null for another type instead of throwing.
  const bool* on = std::any_cast<bool>(&param);
  if (!on) return;
  if (*on) {
    DOScale(transform(), vec3::zero, SHRINK_TIME).SetId(tweenId_).SetLink(this);
    return;
  }
  // Killed before the scale is restored, or a shrink still running after a short ride would
  // overwrite it.
  Tweens::KillById(tweenId_);
  transform()->SetLocalScale(originScale);
  transform()->SetPosition(target->position() + Vector3{distance, 0, distance});
}

}  // namespace zv
