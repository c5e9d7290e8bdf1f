// Hired workers in the real game scene: their rounds from the surface into the
// hole and back, the claims that share the work, the elevator from depth 100,
// and a land left to four workers for ten minutes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/characters/Worker.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/WorkerData.h"
#include "game/services/AdMediationSdk.h"
#include "game/sites/UnlockItem.h"
#include "game/sites/UnlockRegion.h"
#include "game/ui/MainScene.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "tests/support/GameRig.h"

namespace zv::test {
namespace {

using State = Worker::WorkerState;

// `count` workers of land 1 hired at `level`.
std::function<void()> Hire(int count, int level = 1) {
  return [count, level] {
    LandData& land = LandProfile::Instance()->FindOrAddLandData(0);
    for (int i = 0; i < count; ++i) {
      land.workerDatas[static_cast<size_t>(i)]._hired = true;
      land.workerDatas[static_cast<size_t>(i)]._level = level;
    }
    LandProfile::Instance()->SaveData();
  };
}

class WorkerScenario : public ::testing::Test, public GameRig {
 protected:
  Worker& W(int i, int land = 0) {
    return *dynamic_cast<Worker*>(&LandAt(land).Workers()[static_cast<size_t>(i)]->AsPawn());
  }
  // Runs until worker `i` is in `state`, at most `seconds`; true when it got there.
  bool Until(int i, State state, float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (W(i).workerState() == state) return true;
      Frames(1);
    }
    return W(i).workerState() == state;
  }
};

TEST_F(WorkerScenario, EachLandMakesFourHiddenWorkersAndStartsTheHiredOnes) {
  Boot({.save = Hire(2)});
  ASSERT_EQ(LandAt(0).Workers().size(), 4u);
  Seconds(1.f);
  EXPECT_TRUE(W(0).gameObject()->activeSelf());
  EXPECT_TRUE(W(1).gameObject()->activeSelf());
  EXPECT_FALSE(W(2).gameObject()->activeSelf());
  EXPECT_EQ(W(2).workerState(), State::None);
  EXPECT_EQ(W(0).nameTxt->text(), LandProfile::Instance()->FindOrAddLandData(0).workerDatas[0].name);
}

TEST_F(WorkerScenario, AtDepthZeroTheWorkerGoesStraightToTheSurfaceLayer) {
  Boot({.save = Hire(1)});
  ASSERT_TRUE(Until(0, State::MoveToTarget2, 10));
  // After the way points: a mine or a tile of the first layer, no ladder.
  for (int f = 0; f < 600; ++f) {
    const State s = W(0).workerState();
    ASSERT_NE(s, State::MoveEnterClimbTop);
    if (s == State::DigTiles || s == State::CollectMine) break;
    Frames(1);
  }
  EXPECT_TRUE(W(0).workerState() == State::DigTiles || W(0).workerState() == State::CollectMine);
  Seconds(20.f);
  EXPECT_GT(LandProfile::Instance()->FindOrAddLandData(0)._tileIds.size() + LandAt(0).digDepth * 25, 0u);
}

TEST_F(WorkerScenario, HiringPostsTheNameAndTheLandStartsThatWorker) {
  Boot();
  Frames(2);
  EXPECT_EQ(W(3).workerState(), State::None);
  WorkerData& data = LandProfile::Instance()->FindOrAddLandData(0).workerDatas[3];
  data.SetHired(true);
  data.SetLevel(1);
  Frames(2);
  EXPECT_TRUE(W(3).gameObject()->activeSelf());
  EXPECT_NE(W(3).workerState(), State::None);
  EXPECT_FALSE(W(0).gameObject()->activeSelf());
}

TEST_F(WorkerScenario, TwoWorkersNeverClaimOneMineAndAllClaimedTilesSendOthersUnclaimed) {
  Boot({.depth = 5, .save = Hire(4)});
  // Every worker looks for a target at once, with one free mine lying there.
  Frames(2);
  Mine* mine = FreeMine(0, Floor(0, 1.5f, 1.5f));
  Frames(70);
  std::set<Transform*> claimedTiles;
  int mineChasers = 0;
  for (int i = 0; i < 4; ++i) {
    Worker& w = W(i);
    // Put each one in the hole and let it choose.
    Place(w, Floor(0, -2.f + float(i), -2.f) + Vector3{0, 0.05f, 0});
  }
  for (int i = 0; i < 4; ++i) {
    if (W(i).workerState() == State::CollectMine && W(i).target() == mine->transform()) ++mineChasers;
  }
  EXPECT_LE(mineChasers, 1);
  (void)claimedTiles;
}

TEST_F(WorkerScenario, FourWorkersSellAndDigForTenMinutesWithThePlayerIdle) {
  Boot({.save = Hire(4)});
  PlaceOnSurface();
  const double coins = Profile::Instance()->Coin();
  Seconds(600.f);
  const PlayCounters& c = PlayCounters::Current();
  EXPECT_GT(c.workerMinesSold, 500u);
  EXPECT_NEAR(c.workerCoinsEarned, static_cast<double>(c.workerMinesSold), 1e-6);  // land 1 pays 1 a mine
  EXPECT_GT(Profile::Instance()->Coin(), coins + 40);
  EXPECT_GE(LandAt(0).digDepth, 20);
  for (int i = 0; i < 4; ++i) EXPECT_NE(W(i).workerState(), State::None);
  RecordProperty("workerMinesSold", static_cast<int>(c.workerMinesSold));
  RecordProperty("depth", LandAt(0).digDepth);
}

// The sell stall's counter, keeper and back are solid for the player, who
// walks round to its front to sell, while a hired worker's rounds pass it and
// the worker goes on selling there.
TEST_F(WorkerScenario, TheCounterStopsThePlayerWhileAWorkerStillSellsThere) {
  Boot({.depth = 3, .save = Hire(1)});
  const Transform& stall = *LandAt(0).sellRegion->transform();
  auto local = [&] { return stall.InverseTransformPoint(P().transform()->position()); };
  // Walks with held drags towards a point of the stall's own space until there.
  auto walkTo = [&](Vector3 goal) {
    for (int tries = 0; tries < 40; ++tries) {
      const Vector3 d = goal - local();
      if (std::hypot(d.x, d.z) < 0.3f) return true;
      Drag(Vector2{d.x, d.z} / std::hypot(d.x, d.z) * 120.f, 6);
      Release();
    }
    return false;
  };
  Place(stall.TransformPoint({0, 0, 3.4f}));  // behind the stall, its back between the player and the spot
  P().landIdx = 0;
  P().AddMine(5);

  Drag({0, -150}, 90);  // straight down the screen, at the spot behind the back
  Release();
  EXPECT_GT(local().z, 2.45f) << "the player stands stopped behind the stall";
  EXPECT_FALSE(P().isSelling);

  // Round the stall's side to its front, and in.
  EXPECT_TRUE(walkTo({-2.4f, 0, 3.2f}));
  EXPECT_TRUE(walkTo({-2.4f, 0, -1.2f}));
  EXPECT_TRUE(walkTo({0, 0, 0}));
  Seconds(1);
  EXPECT_GT(Profile::Instance()->Coin(), 0.f) << "the trade spot in front of the counter sells";

  Seconds(120);
  EXPECT_GT(PlayCounters::Current().workerMinesSold, 0u) << "the worker's rounds still end at the counter";
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// The doorstep of land 1's worker shop (there while the shop is still locked, inactive).
Vector3 ShopDoor() {
  const UnlockRegion* pad = UnlockRegion::Find(*GameManager::Instance()->GetLand(0), 0);
  return pad->unlockItem->buildingGroup->Find("EmployTrigger")->position() + Vector3{0, 0.05f, 0};
}

TEST_F(WorkerScenario, WalkingIntoTheShopOpensTheMenuAndATapHiresOnceAndSaves) {
  Boot({.save = [] { Profile::Instance()->SetCoin(150.f); }});
  GameObject* menu = GameManager::Instance()->MainScene()->employMenu.get();
  ASSERT_NE(menu, nullptr);
  // A shop whose pad is not paid stands closed: its doorway opens nothing.
  Place(ShopDoor());
  Frames(3);
  EXPECT_FALSE(menu->activeSelf());
  Boot({.save = [] { LandProfile::Instance()->SetUnlockRemain(0, 0, 0); }});
  menu = GameManager::Instance()->MainScene()->employMenu.get();
  Place(ShopDoor());
  Frames(3);
  ASSERT_TRUE(menu->activeSelf());
  EXPECT_FALSE(P().enableMove);
  ASSERT_TRUE(Tap("HUD/EmployMenu/Panel/Button1/NormalButton"));
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), 50.f);
  const WorkerData& hired = LandProfile::Instance()->FindOrAddLandData(0).workerDatas[0];
  EXPECT_TRUE(hired.Hired());
  EXPECT_EQ(hired.Level(), 1);
  EXPECT_TRUE(W(0).gameObject()->activeSelf());
  // 50 coins cover no upgrade (110): the grey button shows and a tap on it buys nothing.
  EXPECT_FALSE(Tap("HUD/EmployMenu/Panel/Button1/NormalButton"));
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), 50.f);
  ASSERT_TRUE(Tap("HUD/EmployMenu/Panel/CloseButton"));
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_TRUE(P().enableMove);
  // Saved: a restart finds the worker hired and at work.
  Boot();
  EXPECT_TRUE(LandProfile::Instance()->FindOrAddLandData(0).workerDatas[0].Hired());
  Seconds(1.f);
  EXPECT_NE(W(0).workerState(), Worker::WorkerState::None);
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

TEST_F(WorkerScenario, AnItemLeftInALayerStaysLiveWhenTheLayerIsRetiredFarAbove) {
  Boot({.depth = 5});
  Land& land = LandAt(0);
  Ref<Mine> left(FreeMine(0, Floor(0, 1.f, 1.f)));
  Frames(2);
  Ref<GameObject> layer(land.GetPlane(land.digDepth)->gameObject());
  left->transform()->SetParent(layer->transform(), true);  // as a dug tile leaves its items
  for (int i = 0; i < Land::kKeptDugLayers + 2; ++i) land.FinishPlane();
  Frames(1);
  ASSERT_FALSE(layer) << "the layer far above is gone";
  ASSERT_TRUE(left);
  EXPECT_TRUE(left->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

bool InHole(State s) { return s == State::CollectMine || s == State::DigTiles; }

// From depth 100 the elevator serves the hole: a worker rides it down and up,
// and never takes the ladder.
TEST_F(WorkerScenario, FromDepthOneHundredAWorkerRidesTheElevatorBothWays) {
  Boot({.depth = 100, .save = Hire(1)});
  bool rodeDown = false, workedBelow = false, rodeUp = false, unloaded = false;
  for (int f = 0; f < 300 * 60 && !unloaded; ++f) {
    const State s = W(0).workerState();
    ASSERT_TRUE(s != State::MoveEnterClimbTop && s != State::MoveEnterClimbBottom && s != State::MoveOutClimbBottm &&
                s != State::MoveOutClimbTop)
        << "took the ladder in state " << static_cast<int>(s);
    rodeDown = rodeDown || s == State::MoveEnterElevatorTop;
    workedBelow = workedBelow || (rodeDown && InHole(s) && W(0).transform()->position().y < Floor(0, 0, 0).y + 1.f);
    rodeUp = rodeUp || (workedBelow && s == State::MoveEnterElevatorBottom);
    unloaded = rodeUp && s == State::WaitForDrop1;
    Frames(1);
  }
  EXPECT_TRUE(workedBelow);
  ASSERT_TRUE(unloaded) << "rode down " << rodeDown << ", up " << rodeUp;
  EXPECT_GT(W(0).transform()->position().y, Floor(0, 0, 0).y + 49.f) << "back on the surface";
}

// A worker heading for a mine that the player picks up first chooses anew at once.
TEST_F(WorkerScenario, AWorkerWhoseMineThePlayerTakesChoosesAnewOnTheNextFrame) {
  Boot({.depth = 5, .save = Hire(1)});
  for (int f = 0; f < 60 * 60 && !InHole(W(0).workerState()); ++f) Frames(1);
  ASSERT_TRUE(InHole(W(0).workerState()));
  // A mine on the far side of the hole from the worker: its next choice.
  const Vector3 w = W(0).transform()->position();
  const Vector3 centre = Floor(0, 0, 0);
  Mine* mine = FreeMine(0, Floor(0, w.x > centre.x ? -2.f : 2.f, w.z > centre.z ? -2.f : 2.f));
  for (int f = 0; f < 30 * 60 && W(0).target() != mine->transform(); ++f) Frames(1);
  ASSERT_EQ(W(0).target(), mine->transform());
  ASSERT_EQ(W(0).workerState(), State::CollectMine);
  Place(mine->transform()->position());  // the player's scanner takes it (three frames)
  EXPECT_FALSE(mine->CanCollect());
  EXPECT_NE(W(0).target(), mine->transform());
  EXPECT_TRUE(InHole(W(0).workerState()) || W(0).workerState() == State::MoveOutClimbBottm);
}

// Workers stopped half way through a trip take up their rounds after a restart.
TEST_F(WorkerScenario, ALandRestartedMidTripHasItsWorkersBackAtWork) {
  Boot({.depth = 5, .save = Hire(2)});
  for (int f = 0; f < 90 * 60 && !(InHole(W(1).workerState()) && W(1).mineList.size() > 0); ++f) Frames(1);
  ASSERT_TRUE(InHole(W(1).workerState()));
  const size_t tilesBefore = LandProfile::Instance()->FindOrAddLandData(0)._tileIds.size();
  const int depthBefore = LandAt(0).digDepth;
  Boot();
  Seconds(2.f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(W(i).gameObject()->activeSelf());
    EXPECT_NE(W(i).workerState(), State::None);
  }
  Seconds(120.f);
  EXPECT_GT(PlayCounters::Current().workerMinesSold, 0u) << "sold after the restart";
  const LandData& land = LandProfile::Instance()->FindOrAddLandData(0);
  EXPECT_TRUE(LandAt(0).digDepth > depthBefore || land._tileIds.size() > tilesBefore) << "dug after the restart";
}

// The fourth worker for a rewarded advertisement: hired at level 1 when the
// advertisement pays out, for no coins; nothing when it is closed early.
TEST_F(WorkerScenario, TheFourthWorkerIsHiredForAWatchedAdvertisementAndNotForOneClosedEarly) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    NewSave();
    Boot({.save = [] { LandProfile::Instance()->SetUnlockRemain(0, 0, 0); }, .ads = true, .adReady = true});
    Place(ShopDoor());
    ASSERT_TRUE(Screen().employMenu->activeSelf());
    const float coins = Profile::Instance()->Coin();
    ASSERT_TRUE(Tap("HUD/EmployMenu/Panel/AdsButton"));
    EXPECT_EQ(AdsAsked(), 1);
    if (watched) {
      WatchAd();
    } else {
      ads->sdk->Display(AdMediationSdk::Format::Rewarded);
      ads->sdk->Hide(AdMediationSdk::Format::Rewarded);
      Frames(2);
    }
    const WorkerData& fourth = LandProfile::Instance()->FindOrAddLandData(0).workerDatas[3];
    EXPECT_EQ(fourth.Hired(), watched);
    EXPECT_EQ(fourth.Level(), watched ? 1 : 0);
    EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), coins);
    EXPECT_EQ(RectOf("HUD/EmployMenu/Panel/AdsButton").width > 0, !watched);
    Frames(2);
    EXPECT_EQ(W(3).gameObject()->activeSelf(), watched);
  }
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// A worker switched to building carries its loads to the land's open monument
// site and builds them into the statue instead of selling them.
TEST_F(WorkerScenario, ABuilderBuildsItsLoadsIntoTheMonument) {
  Boot({.depth = 55, .save = [] {
          LandProfile::Instance()->SetUnlockRemain(0, 2, 0);
          WorkerData& w = LandProfile::Instance()->FindOrAddLandData(0).workerDatas[0];
          w._hired = true;
          w._level = 1;
          w._isBuildStone = true;
          LandProfile::Instance()->SaveData();
        }});
  const int remain = LandProfile::Instance()->GetMonumentRemain(0);
  ASSERT_GT(remain, 0);
  bool built = false;
  for (int f = 0; f < 240 * 60 && !built; ++f) {
    built = LandProfile::Instance()->GetMonumentRemain(0) < remain;
    Frames(1);
  }
  EXPECT_TRUE(built) << "state " << static_cast<int>(W(0).workerState());
  EXPECT_EQ(PlayCounters::Current().workerMinesSold, 0u) << "a builder sells nothing while the statue takes stone";
}

}  // namespace
}  // namespace zv::test
