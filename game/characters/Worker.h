#pragma once
// Worker: a hired hand of one land. It walks from the surface into the hole
// by ladder (or by elevator from depth 100), collects loose mines and digs
// tiles of the current layer until its basket is full, climbs or rides back
// up and unloads: a seller at the land's counter, a builder at the monument.
// Then it goes down again, for ever. Workers of one land claim the mine or
// tile they head for, so two never chase one target while free ones are left.
// A name tag floats over each worker, turned to the camera.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/Pawn.h"
#include "game/world/LandWorker.h"

namespace zv {

class DigTile;
class Land;
class TextMesh;
class WorkerData;

class Worker : public Pawn, public LandWorker {
 public:
  enum class WorkerState : int {
    None = 0,
    MoveToTarget1 = 1,
    MoveToTarget2 = 2,
    MoveEnterClimbTop = 3,
    MoveEnterClimbBottom = 4,
    MoveOutClimbBottm = 5,
    MoveOutClimbTop = 6,
    MoveToDrop1 = 7,
    WaitForDrop1 = 8,
    MoveToDrop2 = 9,
    WaitForDrop2 = 10,
    MoveToCenter = 11,
    CollectMine = 12,
    MoveEnterElevatorTop = 13,
    MoveEnterElevatorBottom = 14,
    DigTiles = 15,
  };
  static constexpr float WORK_SPEED = MOVE_SPEED * 0.6f;  // units per second at level 0

  // --- authored links -------------------------------------------------------
  Ref<Transform> infoTag;  // the name tag
  Ref<TextMesh> nameTxt;   // the tag's text

  WorkerData* workerData = nullptr;  // owned by the land profile for the run
  Ref<Land> land;

  // --- LandWorker -----------------------------------------------------------
  void Init(WorkerData& data, Land& owner) override;
  void Work(float delayTime) override;
  const WorkerData* Record() const override { return workerData; }
  WorldPawn& AsPawn() override { return *this; }

  // Shows the worker and takes the first step of its rounds.
  void processWork();
  // This worker claims `mine` and is still heading for it.
  bool CheckTarget(const Mine& mine) const;
  // This worker claims `digTile` and is still heading for its dig trigger.
  bool CheckTarget(const DigTile& digTile) const;

  WorkerState workerState() const { return workerState_; }
  Transform* target() const { return target_.get(); }

  // --- Pawn -----------------------------------------------------------------
  bool IsPlayer() const override { return false; }
  int GetMineMax() const override;
  float GetSpeed() const override;
  void onClimbTrigger() override;
  void PlayCoinEffect(int /*rate*/) override {}  // a worker's sales show nothing

  void Update() override;

 protected:
  void LeaveElevator() override;

 private:
  void FaceTagToCamera();
  void MoveStep();
  // Walks towards the target; advances on arrival (or at once without one).
  void Walk();
  // Where to head for on the way from `at` to `goal`: `goal`, or a corner around the hole.
  Vector3 AroundTheHole(const Vector3& at, const Vector3& goal) const;
  // Boards the ride at the stage the worker stands at (states 13 and 14).
  bool TryBoard();
  // Starts or ends a climb when the right ladder entry is touched.
  void FollowLadder();
  void UpdateWorkerState();
  void FindWayEnterCave();
  void FindDropTarget();
  void FindNextTarget();
  void SetTarget(WorkerState state, Transform* to);
  bool BasketFull() const;
  bool MonumentComplete() const;

  WorkerState workerState_ = WorkerState::None;
  Ref<Transform> target_;
  Ref<Mine> targetMine_;          // the mine the target belongs to (state 12)
  Ref<DigTile> targetTile_;       // the tile whose trigger is the target (state 15)
  std::vector<Ref<Mine>> mines_;  // scratch: the land's free mines
  std::vector<DigTile*> tiles_;   // scratch: the current layer's undug tiles
};

}  // namespace zv
