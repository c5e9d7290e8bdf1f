#include "game/characters/Pawn.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/fx/GameVibrate.h"
#include "game/fx/SoundManager.h"
#include "game/world/Elevator.h"

namespace zv {

namespace {
constexpr float kPlatformGrowTime = 0.5f;  // seconds the ride platform takes to appear or vanish
}  // namespace

void Pawn::Awake() {
  if (basket) basket->SetActive(false);
}

void Pawn::OnDestroy() {
  sellSequence_.Kill();
  buildSequence_.Kill();
}

// --- figure states ------------------------------------------------------------

void Pawn::SetShovel(bool shown) {
  if (spoon) spoon->gameObject()->SetActive(shown);
}

bool Pawn::ShovelOnDig() const { return anim && anim->GetCurrentAnimatorStateInfo(1).IsName("Dig"); }

void Pawn::SetKinematic(bool kinematic) {
  if (rigidBody) rigidBody->SetIsKinematic(kinematic);
}

void Pawn::Idle() {
  playerState_ = PlayerState::Idle;
  if (anim) anim->Play("Idle");
  SetShovel(false);
}

void Pawn::Run() {
  playerState_ = PlayerState::Run;
  if (anim) anim->Play("Run", 0);
  // A dig still playing on the overlay layer keeps its shovel while running.
  SetShovel(ShovelOnDig());
}

void Pawn::Dig() {
  SetShovel(true);
  if (spoon && spoonDigPos) spoon->SetLocalRotation(spoonDigPos->localRotation());
  if (anim) anim->Play("Dig", 1);
  onDig();
  if (ShovelOnDig()) SetShovel(true);
}

void Pawn::Climb() {
  SetShovel(false);
  playerState_ = PlayerState::Climb;
  const Vector3 e = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({e.x, 0.f, e.z});  // face the ladder (+z)
  transform()->SetPosition(ladderPos_);
  SetKinematic(true);
  if (anim) anim->Play("Climb", 0);
}

void Pawn::Ride() {
  SetShovel(false);
  playerState_ = PlayerState::Ride;
  if (anim) anim->Play("Idle");
  if (IsPlayer()) GameVibrate::LowVibrateContinue(1.f);
}

void Pawn::TakeElevator() {
  playerState_ = PlayerState::elevator;
  if (anim) anim->Play("Idle");
}

void Pawn::MoveLadder(int direction) {
  transform()->Translate({0.f, GetSpeed() * Time::deltaTime() * static_cast<float>(direction), 0.f}, Space::World);
  if (anim) anim->SetEnabled(true);
}

void Pawn::StopMoveLadder() {
  if (anim) anim->SetEnabled(false);
}

void Pawn::LeaveLadder() {
  SetKinematic(false);
  climbState_ = ClimbState::Leave;
  Idle();
  if (anim) anim->SetEnabled(true);
}

void Pawn::ExitLadderTop() {
  transform()->SetPosition(ladderPos_ + Vector3{0.f, -0.2f, 0.4f});
  LeaveLadder();
}

void Pawn::ExitLadderBottom() {
  const Vector3 e = transform()->localEulerAngles();
  transform()->SetLocalEulerAngles({e.x, 180.f, e.z});  // face into the hole (-z)
  transform()->SetPosition(ladderPos_ + Vector3{0.f, 0.f, -0.2f});
  LeaveLadder();
}

void Pawn::ClimbTrigger(ClimbState climb, const Vector3& pos) {
  // On a short ladder a character touches both entries at once. Leaving one
  // of them falls back on the other, if it is still touched, rather than on
  // none: otherwise a climb that started inside the far entry would never
  // find its end.
  if (climb == ClimbState::EnterTop || climb == ClimbState::EnterBottom) {
    LadderTouch& t = touch_[static_cast<size_t>(climb)];
    t.inside = true;
    t.pos = pos;
    climbState_ = climb;
    ladderPos_ = pos;
  } else {
    // An entry is known by where it stands on the ground: the foot's entry goes
    // down with every finished layer, also under a character standing in it,
    // which then leaves it at a lower height than it entered.
    for (LadderTouch& t : touch_)
      if (t.inside && glm::length(Vector2(t.pos.x - pos.x, t.pos.z - pos.z)) < 1e-3f) t.inside = false;
    const bool stillTouchingOne = climbState_ != ClimbState::Leave && touch_[static_cast<size_t>(climbState_)].inside;
    if (!stillTouchingOne) {
      climbState_ = ClimbState::Leave;
      ladderPos_ = pos;
      for (size_t k = 0; k < touch_.size(); ++k)
        if (touch_[k].inside) {
          climbState_ = static_cast<ClimbState>(k);
          ladderPos_ = touch_[k].pos;
        }
    }
  }
  onClimbTrigger();
}

// --- the elevator ride -----------------------------------------------------------

void Pawn::ElevatorTrigger(Elevator& elevator, bool enter, bool top) {
  if (enter) {
    // A character already riding passes through the destination stage unchanged.
    if (elevatorState != ElevatorState::None) return;
    isEnterTop_ = top;
    elevatorState = ElevatorState::Enter;
    elevator_ = Ref<Elevator>(&elevator);
    return;
  }
  if (elevatorState == ElevatorState::Enter && isEnterTop_ == top) {
    elevatorState = ElevatorState::None;  // walked away without boarding
    elevator_ = nullptr;
  } else if (isEnterTop_ != top) {
    isPassenger_ = false;  // has left the destination stage
  }
}

void Pawn::EnterElevator() {
  if (IsPlayer()) SoundManager::Play("elevator");
  enableMove = false;
  elevatorState = ElevatorState::MoveIn;
  isPassenger_ = true;
  SetKinematic(true);
  prepareToMove_ = false;
  GameObject* start = elevator_ ? elevator_->GetPlatform(isEnterTop_) : nullptr;
  if (!start) return;
  // The last ride's platform may still be shrinking (boarding again within half
  // a second of arriving): it goes at once, or it would stay behind for good.
  if (platform_) Tweens::Kill(platform_.get(), /*complete=*/true);
  GameObject* copy = Instantiate(start, elevator_->transform());
  copy->SetActive(true);
  copy->transform()->SetPosition(elevator_->GetEnterPos(isEnterTop_));
  copy->transform()->SetLocalScale(vec3::zero);
  platform_ = Ref<GameObject>(copy);
  DOScale(copy->transform(), start->transform()->localScale(), kPlatformGrowTime)
      .OnComplete([this] { prepareToMove_ = true; })
      .SetLink(this);
}

void Pawn::OutElevator() {
  if (IsPlayer()) SoundManager::Play("elevatorStop");
  elevatorState = ElevatorState::MoveOut;
  if (!platform_) return;
  Ref<GameObject> shrinking = platform_;
  Ref<Pawn> self(this);  // the rider may be gone before the platform has shrunk
  DOScale(shrinking->transform(), vec3::zero, kPlatformGrowTime).OnComplete([self, shrinking] {
    if (shrinking) Destroy(shrinking.get());
    if (self && self->platform_ == shrinking) self->platform_ = nullptr;
  });
}

void Pawn::LeaveElevator() {
  if (isPassenger_) return;  // still inside the destination stage
  elevatorState = ElevatorState::None;
  elevator_ = nullptr;
  if (EventManager* events = EventManager::Instance())
    events->PostNotification(GameEvent::OnPlayerInElevator, this, std::any(false));
}

bool Pawn::WalkTowards(const Vector3& target) {
  const Vector3 at = transform()->position();
  Vector3 dir{target.x - at.x, 0.f, target.z - at.z};
  const float dist = glm::length(dir);
  dir = dist > 1e-5f ? dir / dist : vec3::zero;
  if (dist > 1e-5f) transform()->LookAt(at + dir);
  const float step = GetSpeed() * Time::deltaTime();
  if (dist < step) {
    Idle();
    transform()->SetPosition(target);
    return true;
  }
  Run();
  transform()->SetPosition(at + dir * step);
  return false;
}

void Pawn::LateUpdate() {
  switch (elevatorState) {
    case ElevatorState::MoveIn:
      if (elevator_ && WalkTowards(elevator_->GetEnterPos(isEnterTop_))) elevatorState = ElevatorState::Run;
      break;
    case ElevatorState::Run: {
      if (!prepareToMove_ || !platform_ || !elevator_) break;
      float step = ELEVATOR_SPEED * Time::deltaTime();
      const float d = std::fabs(elevator_->GetEndPos(isEnterTop_).y - platform_->transform()->position().y);
      if (d < step) {
        OutElevator();
        step = d;  // land exactly on the end height
      }
      const Vector3 by{0.f, isEnterTop_ ? -step : step, 0.f};
      platform_->transform()->Translate(by, Space::World);
      transform()->Translate(by, Space::World);
      break;
    }
    case ElevatorState::MoveOut:
      if (!elevator_) break;
      if (WalkTowards(elevator_->GetOutPos(isEnterTop_))) {
        enableMove = true;
        elevatorState = ElevatorState::Leave;
        SetKinematic(false);
        elevator_ = nullptr;
        LeaveElevator();
      }
      break;
    case ElevatorState::Leave:
      LeaveElevator();
      break;
    case ElevatorState::None:
    case ElevatorState::Enter:
      break;
  }
}

}  // namespace zv
