// Ladder entries, elevator stops, the cave trigger and the land entrances in the
// game scene, reacting to test characters through real trigger contacts.
#include <gtest/gtest.h>

#include <memory>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/world/DigPlane.h"
#include "game/world/Elevator.h"
#include "game/world/ElevatorBottom.h"
#include "game/world/ElevatorStage.h"
#include "game/world/LadderEntry.h"
#include "game/world/Land.h"
#include "tests/support/GameRig.h"
#include "tests/support/TestDigger.h"

using namespace zv;

namespace {

class TransitScenario : public ::testing::Test, public test::GameRig {
 protected:
  // Starts the game scene; land 1 (index 0) restored at `depth`.
  void Boot(int depth = 0) { GameRig::Boot({.depth = depth}); }
};

struct LadderCase {
  const char* name;
  bool top;
  float approachZ;  // the entry is touched from the rim behind it (top) or from the hole (bottom)
  friend void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }
};

class LadderEntries : public TransitScenario, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderEntries, TouchingAnEntryTellsItsTypeAndHoldPointAndLeavingItTellsLeave) {
  Boot(12);
  const LadderCase& c = GetParam();
  Transform* entry = c.top ? LandAt(0).ladderTop.get() : LandAt(0).ladderBottom.get();
  const Vector3 pos = entry->position();
  auto* d = test::MakeDigger("Player", pos + Vector3{0, 0, c.approachZ * 4}, true);
  Frames(3);
  d->climbs.clear();
  Place(*d, pos + Vector3{0, 0, c.approachZ});
  ASSERT_EQ(d->climbs.size(), 1u) << c.name;
  EXPECT_EQ(d->climbs[0].state, c.top ? ClimbState::EnterTop : ClimbState::EnterBottom);
  EXPECT_LT(Distance(d->climbs[0].pos, pos - Vector3{0, 0, LadderEntry::LADDER_WIDTH}), 1e-4f);
  Place(*d, pos + Vector3{0, 0, c.approachZ * 4});
  ASSERT_EQ(d->climbs.size(), 2u);
  EXPECT_EQ(d->climbs[1].state, ClimbState::Leave);
}

INSTANTIATE_TEST_SUITE_P(Ladder, LadderEntries,
                         ::testing::Values(LadderCase{"top", true, 0.3f}, LadderCase{"bottom", false, -0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitScenario, OnlyThePlayerIsToldItWentIntoTheHoleAndCameOut) {
  Boot(12);
  auto* player = test::MakeDigger("Player", At(0, 0, -6), true);
  auto* worker = test::MakeDigger("Worker", At(1, 0, -6), false);
  Frames(3);
  Place(*worker, At(0, -4, 0));  // down in the hole
  EXPECT_EQ(worker->caveEnters, 0);
  EXPECT_FALSE(player->inCave);
  Place(*player, At(0, -4, 0.5f));
  EXPECT_EQ(player->caveEnters, 1);
  EXPECT_TRUE(player->inCave);
  Place(*worker, At(1, 0, -6));
  EXPECT_TRUE(player->inCave);  // the worker leaving changes nothing for the player
  Place(*player, At(0, 0, -6));
  EXPECT_EQ(player->caveExits, 1);
  EXPECT_FALSE(player->inCave);
}

TEST_F(TransitScenario, ThePlayerWalkingIntoALandMakesItCurrentBeforeTheNewsGoesOut) {
  Boot();
  Listen({GameEvent::OnLandChange});
  auto* player = test::MakeDigger("Player", At(0, 0, -40), true, 5);
  auto* worker = test::MakeDigger("Worker", At(2, 0, -40), false, 5);
  Frames(3);
  events->posts.clear();  // the scene's own player arrived in land 1 at start-up
  int seenByHandler = -1;
  events->onEvent = [&](const test::EventRecorder::Post&) { seenByHandler = player->landIdx; };
  Place(*worker, At(2, 0, -6));
  EXPECT_EQ(worker->landIdx, 5);  // workers keep their own land
  EXPECT_EQ(events->posts.size(), 0u);
  Place(*player, At(0, 0, -6));
  ASSERT_EQ(events->posts.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(events->posts[0].param), 0);
  EXPECT_EQ(player->landIdx, 0);
  EXPECT_EQ(seenByHandler, 0);
}

TEST_F(TransitScenario, ALandRestoredAtDepth150ShowsItsShaftDownToLayer150WithOnlyThatStageOpen) {
  Boot(150);
  Land& land = LandAt(0);
  Elevator* elevator = land.GetElevator();
  ASSERT_NE(elevator, nullptr);
  EXPECT_TRUE(elevator->gameObject()->activeSelf());
  DigPlane* current = land.GetPlane(150);
  ASSERT_NE(current, nullptr);
  ASSERT_TRUE(current->elevatorBottom);
  EXPECT_EQ(elevator->elevatorBottom.get(), current->elevatorBottom.get());
  int shown = 0;
  for (const Ref<ElevatorBottom>& stop : elevator->elevatorRoads) {
    if (!stop) continue;
    const bool stageOpen = stop->stageBottom->gameObject()->activeInHierarchy();
    if (stop->depth < 150) {
      EXPECT_TRUE(stop->gameObject()->activeSelf()) << stop->depth;
      EXPECT_FALSE(stageOpen) << stop->depth;
      ++shown;
    } else if (stop->depth == 150) {
      EXPECT_TRUE(stageOpen);
      EXPECT_FALSE(stop->platform->activeSelf());  // the ride brings its own copy of the platform
    } else {
      EXPECT_FALSE(stop->gameObject()->activeSelf()) << stop->depth;
    }
  }
  EXPECT_GT(shown, 0);
  // The shaft is one piece reaching from the top stop down to layer 150's stop.
  const float stopY = current->elevatorBottom->transform()->position().y;
  EXPECT_NEAR(elevator->shaft->lossyScale().y, elevator->shaft->position().y - stopY, 1e-3f);
  EXPECT_NEAR(elevator->GetEndPos(true).y, stopY + 0.05f, 1e-3f);

  // The ladder reaches the same layer; its rails are stretched down to the bottom entry.
  auto* bottom = land.ladderBottom->gameObject()->GetComponent<LadderEntry>();
  EXPECT_EQ(bottom->depth, 150);
  EXPECT_EQ(land.ladderTop->gameObject()->GetComponent<LadderEntry>()->depth, 150);
  EXPECT_NEAR(land.ladderBottom->position().y, current->transform()->position().y, 1e-3f);
  ASSERT_TRUE(bottom->rails);
  EXPECT_NEAR(bottom->rails->position().y - bottom->rails->lossyScale().y, land.ladderBottom->position().y, 1e-3f);

  // Both stages greet a character; the bottom one says it is not the top.
  auto* d = test::MakeDigger("Player", elevator->GetOutPos(true) + Vector3{0, 0, -3}, true);
  Frames(3);
  Place(*d, elevator->GetEnterPos(false) + Vector3{0, 0, -0.5f});
  ASSERT_EQ(d->stages.size(), 1u);
  EXPECT_TRUE(d->stages[0].enter);
  EXPECT_FALSE(d->stages[0].top);
  EXPECT_EQ(d->stages[0].elevator.get(), elevator);
  Place(*d, elevator->GetEnterPos(true) + Vector3{0, 0, 0.6f});
  ASSERT_EQ(d->stages.size(), 3u);
  EXPECT_FALSE(d->stages[1].enter);
  EXPECT_TRUE(d->stages[2].enter);
  EXPECT_TRUE(d->stages[2].top);
}

}  // namespace
