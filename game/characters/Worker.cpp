#include "game/characters/Worker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/data/LandData.h"
#include "game/data/WorkerData.h"
#include "game/world/DigTile.h"
#include "game/world/Elevator.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"

namespace zv {

namespace {
constexpr float kNoDistance = 99999.f;  // farther than anything in a land
// The hole's half width with its rim and a body's radius: a walker's centre
// stays outside this square unless it is in the hole or walking into it.
constexpr float kHoleKeepOut = 2.5f + 0.45f;
constexpr float kHoleCorner = kHoleKeepOut + 0.35f;  // detour corners, just clear of the keep-out square

// The segment a -> b passes through the open square |x|, |z| < h (Liang-Barsky).
bool CrossesSquare(Vector2 a, Vector2 b, float h) {
  float t0 = 0.f, t1 = 1.f;
  const Vector2 d = b - a;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x + h, h - a.x, a.y + h, h - a.y};
  for (int i = 0; i < 4; ++i) {
    if (std::fabs(p[i]) < 1e-6f) {
      if (q[i] <= 0.f) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0.f)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return t1 - t0 > 1e-4f;
}

bool InsideSquare(Vector2 a, float h) { return std::fabs(a.x) < h && std::fabs(a.y) < h; }

// The claimant of a target, when it is a worker still heading for it.
template <class T>
bool ClaimHolds(const Ref<WorldPawn>& claimant, const T& target) {
  const auto* w = dynamic_cast<const Worker*>(claimant.get());
  return w && w->isActiveAndEnabled() && w->CheckTarget(target);
}
}  // namespace

void Worker::Init(WorkerData& data, Land& owner) {
  workerData = &data;
  land = Ref<Land>(&owner);
  landIdx = owner.landIdx;
  if (nameTxt) nameTxt->SetText(data.name);
  Idle();
}

void Worker::Work(float delayTime) {
  // A worker already on its rounds (hired twice over, or upgraded) keeps them.
  if (workerState_ != WorkerState::None) return;
  Invoke("processWork", delayTime, [this] { processWork(); });
}

void Worker::processWork() {
  gameObject()->SetActive(true);
  if (workerState_ == WorkerState::None) UpdateWorkerState();
}

int Worker::GetMineMax() const { return workerData ? workerData->capacity() : 20; }

float Worker::GetSpeed() const { return (workerData ? workerData->SpeedRate() : 1.f) * WORK_SPEED; }

bool Worker::BasketFull() const { return static_cast<int>(mineList.size()) >= GetMineMax(); }

bool Worker::MonumentComplete() const { return land && land->landData && land->landData->monumentRemain == 0; }

bool Worker::CheckTarget(const Mine& mine) const {
  return workerState_ == WorkerState::CollectMine && mine.belongWorker.get() == this &&
         target_.get() == mine.transform();
}

bool Worker::CheckTarget(const DigTile& digTile) const {
  return workerState_ == WorkerState::DigTiles && digTile.belongWorker.get() == this &&
         target_.get() == digTile.DigTriggerTransform();
}

// --- every frame ----------------------------------------------------------------------

void Worker::Update() {
  FaceTagToCamera();
  if (enableMove) MoveStep();
}

void Worker::FaceTagToCamera() {
  Transform* tag = infoTag.get();
  const Camera* cam = tag ? Camera::main() : nullptr;
  if (cam) tag->SetRotation(LookRotation(cam->transform()->forward(), vec3::up));
}

void Worker::MoveStep() {
  if (workerState_ == WorkerState::MoveEnterElevatorTop || workerState_ == WorkerState::MoveEnterElevatorBottom) {
    if (TryBoard()) return;
    if (!target_) return;  // the ride is under way
  }
  switch (workerState_) {
    case WorkerState::None:
      return;
    case WorkerState::MoveEnterClimbTop:
    case WorkerState::MoveOutClimbBottm:
      FollowLadder();
      if (playerState() != PlayerState::Climb) Walk();
      return;
    case WorkerState::MoveEnterClimbBottom:
    case WorkerState::MoveOutClimbTop:
      FollowLadder();
      return;
    case WorkerState::WaitForDrop1:
      if (mineList.empty()) UpdateWorkerState();
      return;
    case WorkerState::WaitForDrop2:
      // A site that takes no stone (or no more) lets the worker go on at once:
      // it then sells what it carries at the counter.
      if (mineList.empty() || MonumentComplete() || !isBuilding()) UpdateWorkerState();
      return;
    case WorkerState::CollectMine: {
      const Mine* mine = targetMine_.get();
      if (!mine || !mine->CanCollect() || BasketFull())
        UpdateWorkerState();
      else
        Walk();
      return;
    }
    case WorkerState::DigTiles: {
      // A tile dug by someone else is no target any more.
      const DigTile* tile = targetTile_.get();
      if (!tile || tile->digged || BasketFull())
        UpdateWorkerState();
      else
        Walk();
      return;
    }
    default:
      Walk();
  }
}

void Worker::Walk() {
  Transform* to = target_.get();
  // A target switched off is gone, except an elevator's platform: the one at a
  // stop is a hidden pattern that each ride copies, and it marks where to board.
  const bool atStage =
      workerState_ == WorkerState::MoveEnterElevatorTop || workerState_ == WorkerState::MoveEnterElevatorBottom;
  if (!to || (!atStage && !to->gameObject()->activeInHierarchy())) {
    Idle();
    UpdateWorkerState();
    return;
  }
  Run();
  Transform* t = transform();
  const Vector3 at = t->position();
  const Vector3 goal = to->position();
  const float step = GetSpeed() * Time::deltaTime();
  const float dist = std::hypot(goal.x - at.x, goal.z - at.z);
  if (dist < step) {
    // At a stage it never walked into (it stood inside since its last ride):
    // boards all the same.
    if (atStage && land->GetElevator() && elevatorState == ElevatorState::None) {
      BoardElevator(*land->GetElevator(), workerState_ == WorkerState::MoveEnterElevatorTop);
      target_ = nullptr;
      return;
    }
    // Standing in a tile's trigger since before its layer became the current
    // one (it fell in when the layer above was finished), it hears no contact:
    // it digs where it stands.
    if (workerState_ == WorkerState::DigTiles && targetTile_ && !targetTile_->digged && targetTile_->IsCurrentDepth())
      if (auto* body = gameObject()->GetComponent<Collider>()) targetTile_->TriggerDig(*body);
    UpdateWorkerState();  // arrived (not snapped onto the target)
    return;
  }
  const Vector3 via = AroundTheHole(at, goal);
  Vector3 dir{via.x - at.x, 0.f, via.z - at.z};
  const float len = std::hypot(dir.x, dir.z);
  if (len < 1e-5f) return;
  dir /= len;
  t->LookAt(at + dir);
  t->SetPosition(at + dir * std::min(step, std::max(len, step * 0.5f)));
}

// The rim keeps walkers out of a dug hole, so a walk on the surface whose
// straight line crosses the hole goes by the nearest corner around it.
Vector3 Worker::AroundTheHole(const Vector3& at, const Vector3& goal) const {
  if (!land || !land->digGroup || land->digDepth == 0) return goal;
  const Vector3 c = land->digGroup->position();
  const Vector2 a{at.x - c.x, at.z - c.z};
  if (InsideSquare(a, kHoleKeepOut)) return goal;  // in the hole (or on its ladder or stage)
  Vector2 b{goal.x - c.x, goal.z - c.z};
  // A goal in the hole (a stage by the rim) is reached from the nearest edge.
  const Vector2 edge{std::clamp(b.x, -kHoleKeepOut, kHoleKeepOut), std::clamp(b.y, -kHoleKeepOut, kHoleKeepOut)};
  if (InsideSquare(b, kHoleKeepOut)) {
    const float dx = kHoleKeepOut - std::fabs(b.x), dz = kHoleKeepOut - std::fabs(b.y);
    b = dx < dz ? Vector2{std::copysign(kHoleKeepOut, b.x), edge.y} : Vector2{edge.x, std::copysign(kHoleKeepOut, b.y)};
  }
  if (!CrossesSquare(a, b, kHoleKeepOut - 0.01f)) return goal;
  // Round the square by the shorter side: a corner in sight, then (if the
  // goal is not in sight from there) the next corner along an edge.
  const Vector2 corners[4] = {{kHoleCorner, kHoleCorner},
                              {-kHoleCorner, kHoleCorner},
                              {kHoleCorner, -kHoleCorner},
                              {-kHoleCorner, -kHoleCorner}};
  const auto clear = [](Vector2 from, Vector2 to) { return !CrossesSquare(from, to, kHoleKeepOut - 0.01f); };
  Vector2 best = b;
  float bestLen = kNoDistance;
  for (const Vector2 corner : corners) {
    // The corner it stands at is passed: the next one leads on.
    if (glm::length(corner - a) < 0.1f || !clear(a, corner)) continue;
    float len = kNoDistance;
    if (clear(corner, b)) {
      len = glm::length(b - corner);
    } else {
      for (const Vector2 next : corners) {
        const bool alongAnEdge = (next.x == corner.x) != (next.y == corner.y);
        if (alongAnEdge && clear(next, b)) len = std::min(len, glm::length(next - corner) + glm::length(b - next));
      }
    }
    len += glm::length(corner - a);
    if (len < bestLen) {
      bestLen = len;
      best = corner;
    }
  }
  return {c.x + best.x, goal.y, c.z + best.y};
}

bool Worker::TryBoard() {
  if (elevatorState == ElevatorState::Enter) {
    const bool wantsTop = workerState_ == WorkerState::MoveEnterElevatorTop;
    if (isEnterTop() == wantsTop) {
      EnterElevator();
      target_ = nullptr;
      return true;
    }
  }
  return false;
}

void Worker::FollowLadder() {
  switch (workerState_) {
    case WorkerState::MoveEnterClimbTop:
      if (climbState() == ClimbState::EnterTop) {
        Climb();
        UpdateWorkerState();
      }
      break;
    case WorkerState::MoveEnterClimbBottom:
      if (climbState() == ClimbState::EnterBottom) {
        ExitLadderBottom();
        UpdateWorkerState();
      } else {
        MoveLadder(-1);
      }
      break;
    case WorkerState::MoveOutClimbBottm:
      if (climbState() == ClimbState::EnterBottom) {
        Climb();
        UpdateWorkerState();
      }
      break;
    case WorkerState::MoveOutClimbTop:
      if (climbState() == ClimbState::EnterTop) {
        ExitLadderTop();
        UpdateWorkerState();
      } else {
        MoveLadder(1);
      }
      break;
    default:
      break;
  }
}

// Ladder entries are handled in the move step as well: a worker that starts a
// climb already inside the far entry (a ladder one layer long) hears no new contact.
void Worker::onClimbTrigger() {
  if (workerState_ == WorkerState::MoveEnterClimbTop || workerState_ == WorkerState::MoveOutClimbBottm) FollowLadder();
}

void Worker::LeaveElevator() {
  elevatorState = ElevatorState::None;
  ForgetElevator();
  UpdateWorkerState();
}

// --- choosing the next step ---------------------------------------------------------------

void Worker::SetTarget(WorkerState state, Transform* to) {
  workerState_ = state;
  target_ = Ref<Transform>(to);
  targetMine_ = nullptr;
  targetTile_ = nullptr;
}

void Worker::UpdateWorkerState() {
  if (!land) return;
  switch (workerState_) {
    case WorkerState::None:
      SetTarget(WorkerState::MoveToTarget1, land->workerTarget1.get());
      break;
    case WorkerState::MoveToTarget1:
      SetTarget(WorkerState::MoveToTarget2, land->workerTarget2.get());
      break;
    case WorkerState::MoveToTarget2:
    case WorkerState::WaitForDrop1:
      FindWayEnterCave();
      break;
    case WorkerState::MoveEnterClimbTop:
      SetTarget(WorkerState::MoveEnterClimbBottom, nullptr);
      break;
    case WorkerState::MoveOutClimbBottm:
      SetTarget(WorkerState::MoveOutClimbTop, nullptr);
      break;
    case WorkerState::MoveOutClimbTop:
    case WorkerState::MoveEnterElevatorBottom:
      FindDropTarget();
      break;
    case WorkerState::MoveToDrop1:
      SetTarget(WorkerState::WaitForDrop1, nullptr);
      break;
    case WorkerState::MoveToDrop2:
      SetTarget(WorkerState::WaitForDrop2, nullptr);
      break;
    case WorkerState::WaitForDrop2:
      // Mines left over (the monument completed or took no stone) go to the counter.
      if (!mineList.empty())
        SetTarget(WorkerState::MoveToCenter, land->streetCenter.get());
      else
        FindWayEnterCave();
      break;
    case WorkerState::MoveToCenter:
      SetTarget(WorkerState::MoveToDrop1, land->workerDrop1.get());
      break;
    case WorkerState::MoveEnterClimbBottom:
    case WorkerState::CollectMine:
    case WorkerState::MoveEnterElevatorTop:
    case WorkerState::DigTiles:
      FindNextTarget();
      break;
  }
}

void Worker::FindWayEnterCave() {
  if (land->digDepth == 0) {
    FindNextTarget();
  } else if (land->IsElevatorUnlock() && land->GetElevator()) {
    GameObject* top = land->GetElevator()->GetPlatform(true);
    SetTarget(WorkerState::MoveEnterElevatorTop, top ? top->transform() : nullptr);
  } else {
    SetTarget(WorkerState::MoveEnterClimbTop, land->ladderTop.get());
  }
}

void Worker::FindDropTarget() {
  if (workerData && workerData->IsBuildStone())
    SetTarget(WorkerState::MoveToDrop2, land->workerDrop2.get());
  else
    SetTarget(WorkerState::MoveToDrop1, land->workerDrop1.get());
}

void Worker::FindNextTarget() {
  if (BasketFull()) {
    if (land->IsElevatorUnlock() && land->GetElevator()) {
      GameObject* bottom = land->GetElevator()->GetPlatform(false);
      SetTarget(WorkerState::MoveEnterElevatorBottom, bottom ? bottom->transform() : nullptr);
    } else {
      SetTarget(WorkerState::MoveOutClimbBottm, land->ladderBottom.get());
    }
    return;
  }
  SetTarget(workerState_, nullptr);
  const Vector3 at = transform()->position();
  land->FindMines(mines_);
  Mine* nearest = nullptr;
  float best = kNoDistance;
  for (const Ref<Mine>& m : mines_) {
    if (!m || !m->CanCollect() || ClaimHolds(m->belongWorker, *m)) continue;
    const float d = glm::length(m->transform()->position() - at);
    if (d < best) {
      best = d;
      nearest = m.get();
    }
  }
  if (nearest) {
    SetTarget(WorkerState::CollectMine, nearest->transform());
    targetMine_ = Ref<Mine>(nearest);
    nearest->belongWorker = Ref<WorldPawn>(this);
    return;
  }
  land->FindDigTiles(tiles_);
  if (tiles_.empty()) return;  // a layer is replaced on its last tile, so there is always one
  DigTile* tile = nullptr;
  best = kNoDistance;
  for (DigTile* t : tiles_) {
    if (t->digged || ClaimHolds(t->belongWorker, *t)) continue;
    const float d = glm::length(t->transform()->position() - at);
    if (d < best) {
      best = d;
      tile = t;
    }
  }
  workerState_ = WorkerState::DigTiles;
  if (tile) {
    target_ = Ref<Transform>(tile->DigTriggerTransform());
    targetTile_ = Ref<DigTile>(tile);
    tile->belongWorker = Ref<WorldPawn>(this);
    return;
  }
  // Every tile is claimed: help with one at random (the last is never drawn), unclaimed.
  const int count = static_cast<int>(tiles_.size());
  const int pick = count > 1 ? Random::Range(0, count - 1) : 0;
  DigTile* helped = tiles_[static_cast<size_t>(pick)];
  target_ = Ref<Transform>(helped->DigTriggerTransform());
  targetTile_ = Ref<DigTile>(helped);
}

}  // namespace zv
