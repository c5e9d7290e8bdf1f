#pragma once
// TestDigger: the smallest character the dig site needs, for tests that run
// before the real player and workers exist. It carries what a pawn carries for
// the world (an upright capsule on the Character layer, a body that never
// turns, a mine scanner child) and writes down everything the world tells it.
// Move it by setting its position, as the game moves characters:
//
//   TestDigger* d = test::MakeDigger("Player", {0, 0.6f, 0}, /*player=*/true);
//   d->transform()->SetPosition(tileTop);
//   runtime.RunFrames(3);
//   EXPECT_EQ(d->digs, 1);
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/world/CharacterCapsule.h"
#include "game/world/Elevator.h"
#include "game/world/Mine.h"
#include "game/world/MineScanner.h"
#include "game/world/WorldLayers.h"
#include "game/world/WorldPawn.h"

namespace zv::test {

class TestDigger : public WorldPawn {
 public:
  bool isPlayer = false;
  int capacity = 1000;       // basket size; magnetic mines always fit
  bool magnetBoost = false;  // the player's magnet boost
  bool inCave = false;
  int digs = 0;  // Dig() calls
  int caveEnters = 0, caveExits = 0;
  int diamondTips = 0, goldTips = 0;
  std::vector<Ref<Mine>> basket;  // mines taken, in order
  struct Climb {
    ClimbState state;
    Vector3 pos;
  };
  std::vector<Climb> climbs;  // ladder entries touched and left
  struct Stage {
    Ref<Elevator> elevator;
    bool enter, top;
  };
  std::vector<Stage> stages;  // elevator stages entered and left

  bool IsPlayer() const override { return isPlayer; }
  void Dig() override { ++digs; }
  void CollectMine(Mine& mine) override {
    if (int(basket.size()) >= capacity && !mine.IsMagnetic()) return;
    mine.Collected();
    mine.transform()->SetParent(transform(), true);
    mine.mineState = Mine::MineState::Bag;
    basket.emplace_back(&mine);
  }
  void ClimbTrigger(ClimbState state, const Vector3& pos) override { climbs.push_back({state, pos}); }
  void ElevatorTrigger(Elevator& elevator, bool enter, bool top) override {
    stages.push_back({Ref<Elevator>(&elevator), enter, top});
  }
  bool IsInCave() const override { return inCave; }
  void EnterCave() override {
    inCave = true;
    ++caveEnters;
  }
  void OutCave() override {
    inCave = false;
    ++caveExits;
  }
  bool IsMagnetBoostOn() const override { return magnetBoost; }
  void ShowDiamondPlaneTips() override { ++diamondTips; }
  void ShowGoldPlaneTips() override { ++goldTips; }
};

// A character's body with its feet at `feet` (world): the upright capsule on
// the Character layer and a body that never turns and does not fall.
inline GameObject* MakeCharacterBody(const std::string& name, const Vector3& feet) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(WorldLayers::Character);
  go->transform()->SetPosition(feet);
  CharacterCapsule::Fit(*go->AddComponent<CapsuleCollider>());
  auto* body = go->AddComponent<RigidBody>();
  body->SetUseGravity(false);
  body->SetFreezeRotation(true);
  return go;
}

// A digger standing with its feet at `feet` (world), in land `landIdx`. The
// player also registers as the world's player. Radii in units: collect reach
// (horizontal) and magnet reach (in space).
inline TestDigger* MakeDigger(const std::string& name, const Vector3& feet, bool player, int landIdx = 0,
                              float scannerRadius = 1.f, float magneticRadius = 5.f) {
  GameObject* go = MakeCharacterBody(name, feet);
  auto* digger = go->AddComponent<TestDigger>();
  digger->isPlayer = player;
  digger->landIdx = landIdx;
  GameObject* scan = GameObject::Create("MineScanner", go->transform());
  scan->SetLayer(WorldLayers::Character);
  auto* scanner = scan->AddComponent<MineScanner>();
  scanner->pawn = digger;
  scanner->scannerRadius = scannerRadius;
  scanner->magneticRadius = magneticRadius;
  if (player) WorldPawn::SetThePlayer(digger);
  return digger;
}

}  // namespace zv::test
