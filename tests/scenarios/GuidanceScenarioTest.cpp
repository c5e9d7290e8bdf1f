// The guidance arrows through the real game scene: a new game led in priority
// order from the first tile to the counter and on to the worker shop, its
// first worker and the pet shop, each piece done once its goal is reached;
// the way out of the hole up the ladder (or the elevator, deep down); the
// black market's blinking hint; coins and rides hiding the arrows.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "game/boosts/ArrowGroup.h"
#include "game/boosts/ArrowLookAt.h"
#include "game/characters/Player.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/sites/UnlockRegion.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "tests/support/GameRig.h"

using namespace zv;
using Key = ArrowGroup::ArrowKey;

namespace {

class GuidanceScenario : public ::testing::Test, public test::GameRig {
 protected:
  ArrowGroup& Group(int land = 0) {
    ArrowGroup* group = ArrowGroup::Of(LandAt(land));
    EXPECT_NE(group, nullptr);
    return *group;
  }
  bool Shown(Key key) { return Group().Arrow(key)->gameObject()->activeSelf(); }
  Transform* Target() { return Group().target.target.get(); }
  // The player digs one tile of land 1's current layer with its own body.
  void DigATile() {
    for (DigTile* tile : LandAt(0).CurrentPlane()->gameObject()->GetComponentsInChildren<DigTile>()) {
      tile->TriggerDig(*P().gameObject()->GetComponentInChildren<Collider>());
      return;
    }
  }
  // A full basket, as the last pickup makes it.
  void FillBasket() {
    P().AddMine(P().GetMineMax());
    P().onCollectMine();
  }
  void BootWith(int depth, float coins, int level = 1) {
    Boot({.depth = depth, .save = [coins, level] {
            Profile::Instance()->SetCoin(coins);
            Profile::Instance()->SetLevel(level);
          }});
  }
};

TEST_F(GuidanceScenario, ANewGameIsLedFromItsFirstTileToTheCounterAndOnThroughTheShops) {
  Boot();
  PlaceOnSurface();
  Frames(2);
  ArrowGroup& g = Group();
  ASSERT_EQ(g.idx, ArrowGroup::kFirstGame);
  EXPECT_EQ(Target(), g.firstTarget.target.get());
  EXPECT_TRUE(Shown(Key::Player));
  EXPECT_FALSE(Shown(Key::Ladder));
  EXPECT_FALSE(Shown(Key::Ground));
  const Vector3 tile = g.firstTarget.target->position();
  EXPECT_NEAR(g.Arrow(Key::Player)->targetPos.x, tile.x, 1e-4f) << "the arrow points at the first tile";
  EXPECT_NEAR(g.Arrow(Key::Player)->targetPos.z, tile.z, 1e-4f);

  DigATile();
  Frames(2);
  EXPECT_TRUE(g.arrowData.isFisrtGame);
  EXPECT_EQ(g.idx, -1) << "nothing else to do with an empty basket and no coins";
  EXPECT_FALSE(Shown(Key::Player));

  // The first full basket: to the counter (below level 10: not to the black market).
  PlaceOnSurface();
  FillBasket();
  Frames(1);
  ASSERT_EQ(g.idx, ArrowGroup::kSellMan);
  EXPECT_EQ(Target(), g.sellTarget.target.get());
  EXPECT_TRUE(Shown(Key::Player));
  Place(LandAt(0).sellRegion->transform()->position());
  Seconds(5);  // the whole basket sold
  EXPECT_TRUE(P().mineList.empty());
  EXPECT_TRUE(g.arrowData.isSellMall);
  EXPECT_EQ(PlayCounters::Current().guidanceDone, 2u);

  // The worker shop (price 25) is shown once 100 coins more than its price are held.
  PlaceOnSurface();
  Profile::Instance()->SetCoin(120);
  Frames(2);
  EXPECT_NE(g.idx, ArrowGroup::kWorkerGame) << "120 < 100 + 25";
  Profile::Instance()->SetCoin(150);
  EXPECT_FALSE(Shown(Key::Player)) << "a coin change hides the arrows at once";
  Frames(1);
  ASSERT_EQ(g.idx, ArrowGroup::kWorkerGame);
  EXPECT_EQ(Target(), g.workerTarget.target.get());
  EXPECT_TRUE(Shown(Key::Player)) << "...for one frame";

  // Paid on its pad: done, and the first worker's guidance takes over.
  Place(UnlockRegion::Find(LandAt(0), 0)->transform()->position() + Vector3{0, 0.05f, 0});
  Seconds(2);
  ASSERT_EQ(LandAt(0).landData->unlockRemain[0], 0);
  Frames(2);
  EXPECT_TRUE(g.arrowData.isWorker);
  ASSERT_EQ(g.idx, ArrowGroup::kWorkerFirstGame);
  EXPECT_EQ(Target(), g.workerFirstTarget.target.get());

  // The first worker hired (the hiring menu sets this record): done; with the
  // price of the pet shop held, its pad is next.
  LandAt(0).landData->workerDatas.front()._hired = true;
  Frames(2);
  EXPECT_TRUE(g.arrowData.isWorkerBuy);
  ASSERT_EQ(g.idx, ArrowGroup::kPetsGame);
  EXPECT_EQ(Target(), g.petsTarget.target.get());
}

TEST_F(GuidanceScenario, FromTheHoleTheWayGoesUpTheLadderOrDeepDownTheElevator) {
  struct Case {
    int depth;
    bool ladder;
  } cases[] = {{6, true}, {120, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    NewSave();
    BootWith(c.depth, 500);  // coins enough for the worker shop
    PlaceInHole();
    Frames(3);
    ArrowGroup& g = Group();
    ASSERT_EQ(g.idx, ArrowGroup::kWorkerGame);
    EXPECT_TRUE(Shown(Key::Player));
    EXPECT_TRUE(Shown(Key::Ground)) << "from the top on to the pad";
    EXPECT_EQ(Shown(Key::Ladder), c.ladder);
    EXPECT_EQ(Shown(Key::Elevator), !c.ladder);
    EXPECT_EQ(Target(), c.ladder ? g.ladderBottonTarget.target.get() : g.elevatorBottonTarget.target.get());
    EXPECT_EQ(g.targetGround.target.get(), g.workerTarget.target.get());
    const ArrowLookAt& up = *g.Arrow(c.ladder ? Key::Ladder : Key::Elevator);
    EXPECT_TRUE(up.isVertical);
    EXPECT_GT(up.targetPos.y - up.PlayerPos.y, 0.5f * (c.depth - 2) * 0.5f) << "it stands up the way out";

    PlaceOnSurface();
    Frames(2);
    EXPECT_EQ(Target(), g.workerTarget.target.get()) << "on the surface, straight to the pad";
    EXPECT_FALSE(Shown(Key::Ladder));
    EXPECT_FALSE(Shown(Key::Elevator));
    EXPECT_FALSE(Shown(Key::Ground));
  }
}

TEST_F(GuidanceScenario, AtLevelTenAFullBasketBlinksTheBlackMarketHintThreeTimesThenHidesIt) {
  BootWith(3, 0, 10);
  PlaceOnSurface();
  Frames(2);
  FillBasket();
  Frames(2);
  ArrowGroup& g = Group();
  ASSERT_TRUE(g.isFirstSellBlack);
  EXPECT_EQ(g.idx, ArrowGroup::kSellBlack);
  EXPECT_EQ(Target(), g.blackTarget.target.get());
  ArrowLookAt& hint = *g.Arrow(Key::BlackMall);
  EXPECT_TRUE(hint.isSingle);
  EXPECT_TRUE(hint.gameObject()->activeSelf());
  EXPECT_FALSE(Shown(Key::Player)) << "every other piece steps aside";
  Seconds(1.5f);
  EXPECT_GT(hint.material->color().a, 0.9f) << "faded in";
  Seconds(1.5f);
  EXPECT_LT(hint.material->color().a, 0.1f) << "and out again";
  Seconds(6.2f);  // three times in 9 s
  EXPECT_FALSE(hint.gameObject()->activeSelf());
  EXPECT_FALSE(hint.newColorDO);
  Seconds(2);
  EXPECT_FALSE(hint.gameObject()->activeSelf()) << "it stays hidden until the next full basket";
}

TEST_F(GuidanceScenario, RidingTheElevatorHidesTheArrowsAndOnlyTheCurrentLandGuides) {
  BootWith(120, 500);
  PlaceInHole();
  Frames(3);
  ASSERT_TRUE(Shown(Key::Elevator));
  EventManager::Instance()->PostNotification(GameEvent::OnPlayerInElevator, &P(), std::any(true));
  EXPECT_FALSE(Shown(Key::Elevator));
  EXPECT_FALSE(Shown(Key::Player));
  Frames(2);
  EXPECT_FALSE(Shown(Key::Player)) << "nothing is shown while riding";
  EventManager::Instance()->PostNotification(GameEvent::OnPlayerInElevator, &P(), std::any(false));
  Frames(2);
  EXPECT_TRUE(Shown(Key::Player)) << "stepping out, the running piece shows them again";
  EXPECT_FALSE(Group(1).gameObject()->activeInHierarchy()) << "land 2's guidance sleeps";
}

}  // namespace
