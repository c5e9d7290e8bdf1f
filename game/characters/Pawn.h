#pragma once
// Pawn: what every character (the player and the workers) shares: the figure's
// animation state, the shovel shown while digging, ladder climbing, the
// elevator ride, and the basket of mines with its selling and building. A
// pawn decides nothing about where it goes: its owner (touch input or worker
// AI) calls the state operations below.
#include <array>
#include <map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/characters/ElevatorState.h"
#include "game/core/PlayCounters.h"
#include "game/world/WorldPawn.h"

namespace zv {

class Animator;
class BuildStatus;
class Elevator;
class GameObject;
class Mine;
class RigidBody;

class Pawn : public WorldPawn {
 public:
  static constexpr float MOVE_SPEED = 4.f;       // units per second
  static constexpr float CLIMB_SPEED = 4.f;      // units per second (the climb moves at GetSpeed())
  static constexpr float RIDE_SPEED = 9.f;       // on the motorcycle, units per second
  static constexpr float ELEVATOR_SPEED = 25.f;  // platform during a ride, units per second
  static constexpr float SELL_INTERVAL = 0.02f;  // seconds between two unloaded mines
  static constexpr float COLLECT_TIME = 0.5f;    // seconds a taken mine flies into the basket

  enum class PlayerState : int { Run = 0, Idle = 1, Climb = 2, Ride = 3, elevator = 4 };

  struct SellData {
    int landIdx = 0;  // the land whose mines are taken
    int rate = 0;     // coins per mine; 0 when building
    // Where the player's coins are counted (the site that buys); workers' sales
    // always count as the workers' income.
    double PlayCounters::*income = &PlayCounters::counterCoinsEarned;
    SellData() = default;
    SellData(int land_idx, int r, double PlayCounters::*source = &PlayCounters::counterCoinsEarned)
        : landIdx(land_idx), rate(r), income(source) {}
  };

  // --- the basket -----------------------------------------------------------
  std::vector<Ref<GameObject>> mineList;     // carried mines in pickup order; index = slot
  std::map<int, std::vector<int>> mineDict;  // land index -> ascending slots in mineList
  bool enableMove = true;                    // the owner's movement runs only while true
  bool isSelling = false;                    // between StartSell and StopSell

  // --- authored links -------------------------------------------------------
  Ref<Animator> anim;
  Ref<Transform> spoon;        // the shovel model
  Ref<Transform> spoonDigPos;  // its local rotation is the digging pose
  Ref<Transform> minePos;      // basket anchor; carried mines are its children
  Ref<RigidBody> rigidBody;
  Ref<GameObject> basket;  // the basket model

  ElevatorState elevatorState = ElevatorState::None;

  // --- overridable ----------------------------------------------------------
  // Basket capacity.
  virtual int GetMineMax() const = 0;
  virtual void onDig() {}
  virtual void onClimbTrigger() {}
  virtual void onCollectMine() {}
  // Room for one more mine.
  virtual bool CheckMineCapacity() const;
  virtual void onStopSell() {}
  virtual void SetFull(bool /*full*/) {}
  // Units per second.
  virtual float GetSpeed() const { return MOVE_SPEED; }
  // Coin pop-up for one sold mine.
  virtual void PlayCoinEffect(int /*rate*/) {}
  void ElevatorTrigger(Elevator& elevator, bool enter, bool top) override;

  // --- figure states (used by the owners) -----------------------------------
  void Idle();
  void Run();
  void Dig() override;
  void Climb();
  void Ride();
  void TakeElevator();
  // Moves up (+1) or down (-1) the ladder by one frame's step.
  void MoveLadder(int direction);
  // Freezes the figure on the ladder.
  void StopMoveLadder();
  void LeaveLadder();
  // Ladder exits: off the top onto the ground, off the bottom into the hole.
  void ExitLadderTop();
  void ExitLadderBottom();

  void ClimbTrigger(ClimbState climb, const Vector3& pos) override;
  void CollectMine(Mine& mine) override;
  // Starts unloading land `land_idx`'s mines at `rate` coins each towards `drop_pos`.
  void StartSell(int land_idx, int rate, Transform& drop_pos,
                 double PlayCounters::*income = &PlayCounters::counterCoinsEarned);
  void StopSell();
  // Starts unloading land `land_idx`'s mines into `status`.
  void StartBuild(int land_idx, BuildStatus& status);
  void StopBuild();
  // Destroys every carried mine at once (the tunnel sells the whole basket).
  void ClearBasket();
  int MineCount(int land) const;

  PlayerState playerState() const { return playerState_; }
  ClimbState climbState() const { return climbState_; }
  const Vector3& ladderPos() const { return ladderPos_; }
  Elevator* elevator() const { return elevator_.get(); }
  bool isEnterTop() const { return isEnterTop_; }
  bool isPassenger() const { return isPassenger_; }
  GameObject* ridePlatform() const { return platform_.get(); }
  const SellData& sellData() const { return sellData_; }
  // Between StartBuild and StopBuild.
  bool isBuilding() const { return isBuilding_; }

  void Awake() override;
  void Start() override;
  // The elevator ride, after every other per-frame step.
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  // Boards the elevator (elevatorState must be Enter).
  void EnterElevator();
  // Boards at stage `top` of `elevator` without a new contact with it (a
  // worker that never left the stage it last arrived at).
  void BoardElevator(Elevator& elevator, bool top);
  // The ride is over: the pawn no longer holds the elevator.
  void ForgetElevator() { elevator_ = nullptr; }
  // The platform has arrived.
  void OutElevator();
  // Called every frame in state Leave.
  virtual void LeaveElevator();
  // Local position under minePos of the next basket slot.
  Vector3 GetMinePos() const;
  // Local position under minePos of slot `n`: six to a layer, 0.2 apart.
  static Vector3 SlotPos(int n);
  // Files `mine` (already under minePos) into the next slot.
  void AddToBasket(GameObject& mine);

  ClimbState climbState_ = ClimbState::Leave;
  PlayerState playerState_ = PlayerState::Idle;

 private:
  void SetShovel(bool shown);
  bool ShovelOnDig() const;
  void SetKinematic(bool kinematic);
  // Walks horizontally towards `target`; true on arrival (then placed exactly there).
  bool WalkTowards(const Vector3& target);
  void SellTick();
  void BuildTick();
  bool MoveMine(bool isSell);
  void HideBasketIfEmpty();

  Vector3 ladderPos_{0, 0, 0};
  // The ladder entries being touched, by ClimbState (EnterBottom, EnterTop), with their hold points.
  struct LadderTouch {
    bool inside = false;
    Vector3 pos{0, 0, 0};
  };
  std::array<LadderTouch, 2> touch_{};
  SellData sellData_;
  Ref<Transform> mineMoveParent_;
  Vector3 mineMovePos_{0, 0, 0};
  Sequence sellSequence_, buildSequence_;
  Ref<BuildStatus> buildStatus_;
  Ref<Elevator> elevator_;
  bool isEnterTop_ = false;
  bool isPassenger_ = false;
  bool prepareToMove_ = false;
  bool isBuilding_ = false;
  Ref<GameObject> platform_;
};

}  // namespace zv
