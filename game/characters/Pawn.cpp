#include "game/characters/Pawn.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/BuildStatus.h"
#include "game/core/EventManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/Profile.h"
#include "game/fx/GameVibrate.h"
#include "game/fx/SoundManager.h"
#include "game/pets/PetInventoryData.h"
#include "game/world/Elevator.h"
#include "game/world/Mine.h"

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

void Pawn::BoardElevator(Elevator& elevator, bool top) {
  isEnterTop_ = top;
  elevator_ = Ref<Elevator>(&elevator);
  elevatorState = ElevatorState::Enter;
  EnterElevator();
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

// --- the basket ----------------------------------------------------------------------
// The pawn's basket: picking mines up, stacking them, and unloading them one
// by one into a sell point or a monument statue.

namespace {
constexpr float kMineFlightTime = 0.2f;  // seconds an unloaded mine flies to its drop point
constexpr float kMineFlightRise = 1.f;   // units the flight's midpoint is raised
constexpr float kSlot = 0.2f;            // units between neighbouring mines in the basket
}  // namespace

void Pawn::Start() {
  // One repeating ticker each, paused and resumed by the sites.
  sellSequence_ = Tweens::NewSequence()
                      .AppendCallback([this] { SellTick(); })
                      .AppendInterval(SELL_INTERVAL)
                      .SetLoops(-1)
                      .SetAutoKill(false)
                      .SetLink(this)
                      .Pause();
  buildSequence_ = Tweens::NewSequence()
                       .AppendCallback([this] { BuildTick(); })
                       .AppendInterval(SELL_INTERVAL)
                       .SetLoops(-1)
                       .SetAutoKill(false)
                       .SetLink(this)
                       .Pause();
}

bool Pawn::CheckMineCapacity() const { return static_cast<int>(mineList.size()) < GetMineMax(); }

int Pawn::MineCount(int land) const {
  auto it = mineDict.find(land);
  return it == mineDict.end() ? 0 : static_cast<int>(it->second.size());
}

Vector3 Pawn::SlotPos(int n) {
  const int inLayer = n % 6;  // six to a layer: three across, two deep
  return {kSlot * static_cast<float>(inLayer % 3), kSlot * static_cast<float>(n / 6),
          -kSlot * static_cast<float>(inLayer / 3)};
}

Vector3 Pawn::GetMinePos() const { return SlotPos(static_cast<int>(mineList.size())); }

void Pawn::AddToBasket(GameObject& mine) {
  mineList.emplace_back(&mine);
  mineDict[landIdx].push_back(static_cast<int>(mineList.size()) - 1);
}

void Pawn::CollectMine(Mine& mine) {
  if (basket && !basket->activeSelf()) basket->SetActive(true);
  if (!CheckMineCapacity() && !mine.IsMagnetic()) return;  // a full basket leaves it lying
  mine.Collected();
  Transform* t = mine.transform();
  t->SetParent(minePos ? minePos.get() : transform(), true);
  Ref<Mine> taken(&mine);
  const bool player = IsPlayer();
  // The clink climbs as the basket fills; it sounds when the ore lands.
  const float fill = static_cast<float>(mineList.size() + 1) / static_cast<float>(std::max(1, GetMineMax()));
  DOLocalMove(t, GetMinePos(), COLLECT_TIME).OnComplete([taken, player, fill] {
    if (!taken) return;
    taken->mineState = Mine::MineState::Bag;
    if (!player) return;
    GameVibrate::LowVibrate();
    SoundManager::PlayAt("collect", fill);
  });
  AddToBasket(*mine.gameObject());
  ++PlayCounters::Current().minesCollected;
  onCollectMine();
}

void Pawn::ClearBasket() {
  for (Ref<GameObject>& m : mineList)
    if (m) Mine::Retire(*m);
  mineList.clear();
  mineDict.clear();
}

void Pawn::StartSell(int land_idx, int rate, Transform& drop_pos, double PlayCounters::*income) {
  isSelling = true;
  SetFull(false);
  mineMoveParent_ = Ref<Transform>(&drop_pos);
  sellData_ = SellData(land_idx, rate, income);
  mineMovePos_ = drop_pos.position();
  if (IsPlayer()) GameVibrate::LowVibrate();
  sellSequence_.Play();
}

void Pawn::StartBuild(int land_idx, BuildStatus& status) {
  SetFull(false);
  buildStatus_ = Ref<BuildStatus>(&status);
  sellData_ = SellData(land_idx, 0);
  mineMoveParent_ = status.mineGroup;
  isBuilding_ = true;
  buildSequence_.Play();
}

void Pawn::HideBasketIfEmpty() {
  if (mineList.empty() && basket) basket->SetActive(false);
}

void Pawn::StopSell() {
  sellSequence_.Pause();
  isSelling = false;
  HideBasketIfEmpty();
  onStopSell();
}

void Pawn::StopBuild() {
  buildSequence_.Pause();
  isBuilding_ = false;
  HideBasketIfEmpty();
  onStopSell();
}

void Pawn::SellTick() {
  if (!MoveMine(true)) return;
  Profile* profile = Profile::Instance();
  if (!profile) return;
  // Only the player's sales earn the pets' bonus; fractional coins are kept.
  PetInventoryData* pets = IsPlayer() ? profile->PetInInventory() : nullptr;
  const float paid = (pets ? pets->TotlaBonus() : 1.f) * static_cast<float>(sellData_.rate);
  profile->SetCoin(profile->Coin() + paid);
  PlayCounters& counters = PlayCounters::Current();
  ++counters.minesSold;
  counters.coinsEarned += paid;
  counters.*(IsPlayer() ? sellData_.income : &PlayCounters::workerCoinsEarned) += paid;
  if (IsPlayer())
    SoundManager::Play("coin");
  else
    ++counters.workerMinesSold;
  PlayCoinEffect(static_cast<int>(paid));
}

void Pawn::BuildTick() {
  if (!buildStatus_) {
    StopBuild();
    return;
  }
  mineMovePos_ = buildStatus_->GetMinePos();
  if (!MoveMine(false)) return;
  if (buildStatus_->AddMine()) StopBuild();
}

bool Pawn::MoveMine(bool isSell) {
  std::vector<int>& own = mineDict[sellData_.landIdx];
  if (own.empty()) {
    if (isSell)
      StopSell();
    else
      StopBuild();
    return false;
  }
  const int p = own.back();
  Ref<GameObject> mine = mineList[static_cast<size_t>(p)];
  // Close the gap: every newer mine of another land drops one slot. Each goes
  // to the layout place of its new slot (copying the place of the mine below
  // would go wrong once that one had already dropped); one still flying in
  // lands at once.
  for (auto& [land, slots] : mineDict) {
    if (land == sellData_.landIdx) continue;
    for (auto it = slots.rbegin(); it != slots.rend() && *it > p; ++it) {
      const int e = *it;
      if (GameObject* moved = mineList[static_cast<size_t>(e)].get()) {
        Tweens::Kill(moved->transform(), true);
        moved->transform()->SetLocalPosition(SlotPos(e - 1));
      }
      *it = e - 1;
    }
  }
  mineList.erase(mineList.begin() + p);
  own.pop_back();
  if (mine) {
    Transform* t = mine->transform();
    Tweens::Kill(t);  // a mine still flying in lands now
    t->SetParent(mineMoveParent_ ? mineMoveParent_.get() : nullptr, true);
    const Vector3 from = t->position();
    const Vector3 mid = 0.5f * (from + mineMovePos_) + Vector3{0.f, kMineFlightRise, 0.f};
    DOPath(t, {from, mid, mineMovePos_}, kMineFlightTime, PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnComplete([mine] {
          if (mine) Mine::Retire(*mine);
        });
  }
  return true;
}

}  // namespace zv
