#pragma once
// WorldPawn: what the dig site asks of a character. The characters' Pawn
// (player and workers) derives from it; until then tests use a small digger of
// their own. Tiles, ladder entries, elevator stages, the cave and land
// entrances, mine scanners and pickups reach characters only through this.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/world/ClimbState.h"

namespace zv {

class Elevator;
class Mine;
class MineScanner;

class WorldPawn : public Component {
 public:
  WorldPawn() = default;
  // A copy finds its own scanner.
  WorldPawn(const WorldPawn& other) : Component(other), landIdx(other.landIdx) {}

  // Land the character is in (0..7); keys its basket. The player's is set by
  // the land entrance it last walked through.
  int landIdx = 0;

  // True for the player's character, false for workers.
  virtual bool IsPlayer() const = 0;
  // A tile of the current layer was dug under the character (animation, experience).
  virtual void Dig() {}
  // Puts a free or magnetic mine into the basket; the character decides
  // whether it has room (magnetic mines always fit).
  virtual void CollectMine(Mine& mine) = 0;
  // A ladder entry was touched (`climb` its type) or left (`Leave`); `pos` is
  // the entry's anchor, 0.3 nearer in z.
  virtual void ClimbTrigger(ClimbState /*climb*/, const Vector3& /*pos*/) {}
  // An elevator stage was entered or left; `top` for the top stage.
  virtual void ElevatorTrigger(Elevator& /*elevator*/, bool /*enter*/, bool /*top*/) {}

  // --- the player only -------------------------------------------------------
  // Inside a hole (between the cave trigger's enter and exit).
  virtual bool IsInCave() const { return false; }
  virtual void EnterCave() {}
  virtual void OutCave() {}
  // The magnet boost is running: free mines of the player's land fly to it.
  virtual bool IsMagnetBoostOn() const { return false; }
  virtual void ShowDiamondPlaneTips() {}
  virtual void ShowGoldPlaneTips() {}

  // The character's mine scanner (a child), or null. Found once: the search
  // would otherwise walk the basket's mines every frame of a magnet flight.
  MineScanner* Scanner() const;

  // The player's character, or null while there is none. The player registers
  // itself when it wakes; a destroyed player reads as none.
  static WorldPawn* ThePlayer();
  static void SetThePlayer(WorldPawn* player);

 private:
  mutable Ref<MineScanner> scanner_;
};

}  // namespace zv
