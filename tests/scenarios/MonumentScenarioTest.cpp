// The monument site in the game scene: characters building their land's
// mines into its statue piece by piece, the last piece completing it on that
// tick (the label, the padlock, the event, the prices), a second builder
// delivering after completion, the top two layers and the cut kept across a
// restart, and the bubble for the wrong kind of ore.
#include <gtest/gtest.h>

#include <vector>

#include "game/characters/Player.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandProfile.h"
#include "game/sites/BlackRegion.h"
#include "game/sites/MonumentRegion.h"
#include "game/sites/SellRegion.h"
#include "game/sites/Status.h"
#include "game/world/Land.h"
#include "tests/support/GameRig.h"
#include "tests/support/TestSeller.h"

using namespace zv;
using test::MakeSeller;
using test::TestSeller;

namespace {

class MonumentScenario : public ::testing::Test, public test::GameRig {
 protected:
  // Starts with every land open and 50 deep with its monument site open; land `land`'s
  // statue saved with `remain` pieces still to place (-1: nothing built yet).
  void Boot(int land = 0, int remain = -1) {
    GameRig::Boot({.save = [land, remain] {
      LandProfile& lands = *LandProfile::Instance();
      for (int i = 0; i < 8; ++i) {
        lands.FindOrAddLandData(i).SetDepth(50);
        lands.SetUnlockRemain(i, 2, 0);
        if (i < 7) lands.SetUnlockRemain(i, 3, 0);
      }
      lands.SetMonumentRemain(land, remain);
    }});
    Listen({GameEvent::OnMonumentFinish});
  }
  MonumentRegion& Site(int land) { return *LandAt(land).monumentRegion->GetComponent<MonumentRegion>(); }
  Status& Statue(int land) { return *Site(land).status; }
  Vector3 Spot(int land) { return Site(land).transform()->position() + Vector3{0, 0, -1.2f}; }
  Vector3 Away(int land) { return LandAt(land).digGroup->position() + Vector3{0, 0.5f, -4}; }
  int Remain(int land) { return LandProfile::Instance()->GetMonumentRemain(land); }
  // Puts `count` mines picked up in land `land` into the player's basket.
  void Carry(int land, int count) {
    const int here = P().landIdx;
    P().landIdx = land;
    P().AddMine(count);
    P().landIdx = here;
  }
  std::string Label(int land) { return Site(land).mineTxt->text(); }
  bool BubbleShown(int land) { return Site(land).dialogPop->activeSelf(); }
  int Finished(int land) {
    int n = 0;
    for (const auto& post : events->posts)
      n += post.event == GameEvent::OnMonumentFinish && EventLandIndex(post.param) == land;
    return n;
  }
  // Indices whose piece is shown.
  static std::vector<int> Shown(const Status& s) {
    std::vector<int> shown;
    for (int i = 0; i < s.mineTotal; ++i)
      if (s.mineArray[static_cast<size_t>(i)] && s.mineArray[static_cast<size_t>(i)]->activeSelf()) shown.push_back(i);
    return shown;
  }
  // What filling up to its count leaves on a statue: the pieces of the top
  // layer and of the layer below it shown, nothing older, the cut at the
  // layer below's height (no cut while the first layer fills).
  static void ExpectTopTwoLayers(const Status& s) {
    const std::vector<Vector3>& pos = s.statusData->posList;
    const int top = s.mineCount - 1;
    ASSERT_GE(top, 0);
    int topStart = top;
    while (topStart > 0 && pos[topStart - 1].y == pos[top].y) --topStart;
    int from = 0;
    if (topStart > 0) {
      from = topStart - 1;
      while (from > 0 && pos[from - 1].y == pos[topStart - 1].y) --from;
      EXPECT_FLOAT_EQ(s.CutHeight(), pos[topStart - 1].y);
    } else {
      EXPECT_FLOAT_EQ(s.CutHeight(), s.minSlice);
    }
    std::vector<int> expected;
    for (int i = from; i <= top; ++i) expected.push_back(i);
    EXPECT_EQ(Shown(s), expected) << "count " << s.mineCount;
  }
};

TEST_F(MonumentScenario, BuiltMinesBecomePiecesAtTheNextFreeSpotsAndTheLabelCountsThem) {
  Boot();
  const int total = Statue(0).mineTotal;
  EXPECT_EQ(total, 4259);
  EXPECT_EQ(Remain(0), total) << "an untouched statue saves its full remainder";
  EXPECT_EQ(Label(0), "0/" + std::to_string(total));
  const Vector3 first = Statue(0).GetMinePos();
  Carry(0, 12);
  Carry(1, 3);
  Place(Spot(0));
  Seconds(1.f);
  EXPECT_EQ(P().MineCount(0), 0);
  EXPECT_EQ(P().MineCount(1), 3) << "other lands' ore stays in the basket";
  EXPECT_FALSE(P().isBuilding());
  EXPECT_EQ(Statue(0).mineCount, 12);
  EXPECT_EQ(Remain(0), total - 12);
  EXPECT_EQ(Label(0), "12/" + std::to_string(total));
  const GameObject* piece = Statue(0).mineArray[0].get();
  ASSERT_TRUE(piece && piece->activeSelf());
  EXPECT_LT(glm::distance(piece->transform()->position(), first), 1e-4f) << "the first piece fills the first spot";
  ExpectTopTwoLayers(Statue(0));
  EXPECT_EQ(PlayCounters::Current().minesSold, 0u) << "building sells nothing";
}

TEST_F(MonumentScenario, TheLastSpotCompletesTheStatueOnThatTickAndTheLandPaysTenfold) {
  Boot(0, 3);
  Carry(0, 10);
  Place(Spot(0));
  Seconds(1.f);
  EXPECT_EQ(P().MineCount(0), 7) << "the builder stops with its land's mines left";
  EXPECT_FALSE(P().isBuilding());
  EXPECT_EQ(Remain(0), 0);
  EXPECT_EQ(Label(0), "COMPLETE");
  EXPECT_FALSE(Site(0).lockIcon->activeSelf());
  EXPECT_EQ(Finished(0), 1);
  EXPECT_TRUE(Shown(Statue(0)).empty()) << "a complete statue is all solid";
  EXPECT_FLOAT_EQ(Statue(0).CutHeight(), Statue(0).maxSlice);
  EXPECT_TRUE(Statue(0).statusCamera->enabled()) << "the statue renders the monument picture";
  EXPECT_EQ(static_cast<SellRegion&>(*LandAt(0).sellRegion).mineRate, 10);
  EXPECT_EQ(static_cast<BlackRegion&>(*LandAt(0).blackRegion).mineRate, 50);
  EXPECT_EQ(PlayCounters::Current().popups.monument, 1u);
  // A complete monument takes nothing more.
  Place(Away(0));
  Place(Spot(0));
  Seconds(0.5f);
  EXPECT_EQ(P().MineCount(0), 7);
  EXPECT_EQ(Finished(0), 1);
  // And stays complete at the next start.
  Boot(0, 0);
  EXPECT_EQ(Label(0), "COMPLETE");
  EXPECT_FALSE(Site(0).lockIcon->activeSelf());
}

TEST_F(MonumentScenario, ASecondBuilderDeliveringAfterCompletionLosesOneMineAndTheMonumentStaysComplete) {
  Boot(0, 1);
  TestSeller* other = MakeSeller(Away(0) + Vector3{2, 0, 0});
  other->Give(0, 5);
  Carry(0, 5);
  Frames(2);
  // Both walk in on the same frame: both start building.
  P().transform()->SetPosition(Spot(0));
  other->transform()->SetPosition(Spot(0) + Vector3{0.6f, 0, 0});
  Seconds(1.f);
  EXPECT_EQ(P().MineCount(0) + other->MineCount(0), 8) << "the last spot and one mine too late";
  EXPECT_FALSE(P().isBuilding());
  EXPECT_FALSE(other->isBuilding());
  EXPECT_EQ(Remain(0), 0);
  EXPECT_EQ(Statue(0).mineCount, Statue(0).mineTotal);
  EXPECT_EQ(Finished(0), 1);
}

TEST_F(MonumentScenario, ARestartKeepsTheCountTheCutAndThePiecesOfTheTopTwoLayers) {
  // A little before a layer ends, so that building crosses into the next one.
  Boot(0, 4259 - 460);
  TestSeller* builder = MakeSeller(Away(0));
  builder->Give(0, 90);
  Frames(2);
  builder->transform()->SetPosition(Spot(0));
  Seconds(2.5f);
  ASSERT_EQ(Statue(0).mineCount, 550);
  const std::vector<Vector3>& pos = Statue(0).statusData->posList;
  ASSERT_GT(pos[549].y, pos[459].y) << "the build crossed into a new layer";
  ExpectTopTwoLayers(Statue(0));
  const float cut = Statue(0).CutHeight();
  const std::vector<int> shown = Shown(Statue(0));

  Boot(0, Remain(0));
  EXPECT_EQ(Statue(0).mineCount, 550);
  EXPECT_EQ(Label(0), "550/4259");
  EXPECT_FLOAT_EQ(Statue(0).CutHeight(), cut);
  EXPECT_EQ(Shown(Statue(0)), shown);
  // Building on after the restart goes on as if there had been none.
  TestSeller* again = MakeSeller(Away(0));
  again->Give(0, 160);
  Frames(2);
  again->transform()->SetPosition(Spot(0));
  Seconds(4.f);
  ASSERT_EQ(Statue(0).mineCount, 710);
  ASSERT_GT(Statue(0).statusData->posList[709].y, Statue(0).statusData->posList[549].y)
      << "and after the restart into another";
  ExpectTopTwoLayers(Statue(0));
}

struct BubbleCase {
  const char* name;
  int land;   // the land of the carried mines, or -1 for none
  bool said;  // the bubble shows
};

class MonumentBubble : public MonumentScenario, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(MonumentBubble, OnlyACharacterCarryingTheWrongOreHearsTheBubbleAndNothingIsBuilt) {
  const BubbleCase& c = GetParam();
  Boot();
  if (c.land >= 0) Carry(c.land, 4);
  Place(Spot(0));
  Seconds(0.5f);
  EXPECT_EQ(BubbleShown(0), c.said);
  EXPECT_FALSE(P().isBuilding());
  EXPECT_EQ(Statue(0).mineCount, 0);
  EXPECT_EQ(static_cast<int>(P().mineList.size()), c.land >= 0 ? 4 : 0);
  Place(Away(0));
  EXPECT_FALSE(BubbleShown(0)) << "leaving hides the bubble";
}

INSTANTIATE_TEST_SUITE_P(Monument, MonumentBubble,
                         ::testing::Values(BubbleCase{"otherLandsOre", 1, true}, BubbleCase{"emptyHanded", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonumentScenario, Land3sFinishedStatueRaisesItsPricesTo30And150AndLeavesTheOtherLandsAlone) {
  Boot(2, 1);
  TestSeller* builder = MakeSeller(Away(2));
  builder->Give(2, 2);
  Frames(2);
  builder->transform()->SetPosition(Spot(2));
  Seconds(0.5f);
  EXPECT_EQ(builder->MineCount(2), 1);
  EXPECT_EQ(Finished(2), 1);
  for (int land = 0; land < 8; ++land) {
    const int base = land + 1, factor = land == 2 ? 10 : 1;
    EXPECT_EQ(static_cast<SellRegion&>(*LandAt(land).sellRegion).mineRate, factor * base) << land;
    EXPECT_EQ(static_cast<BlackRegion&>(*LandAt(land).blackRegion).mineRate, factor * 5 * base) << land;
    EXPECT_EQ(Site(land).IsComplete(), land == 2) << land;
  }
  EXPECT_EQ(static_cast<SellRegion&>(*LandAt(2).sellRegion).coinTxt->text(), "30");
  EXPECT_EQ(static_cast<BlackRegion&>(*LandAt(2).blackRegion).coinTxt->text(), "150");
}

}  // namespace

namespace {

// A hired worker of land 1 building stone, with the monument five pieces
// short: it carries its load to the statue, builds the last five in, and, the
// monument complete, turns to selling: the rest of that load and every load
// after go to the counter at ten coins a mine.
TEST_F(MonumentScenario, ABuilderWorkerFinishesTheStatueAndTurnsToSellingAtTheTenfoldPrice) {
  GameRig::Boot({.save = [] {
    LandProfile& lands = *LandProfile::Instance();
    LandData& land = lands.FindOrAddLandData(0);
    land.SetDepth(50);
    land.workerDatas[0]._hired = true;
    land.workerDatas[0]._level = 1;
    land.workerDatas[0]._isBuildStone = true;
    lands.SetUnlockRemain(0, 0, 0);
    lands.SetUnlockRemain(0, 2, 0);
    lands.SetUnlockRemain(0, 3, 1000000000);
    lands.SetMonumentRemain(0, 5);
  }});
  Listen({GameEvent::OnMonumentFinish});
  Place(LandAt(0).digGroup->position() + Vector3{6, 0.5f, -8});  // the player out of the way
  const PlayCounters& counters = PlayCounters::Current();
  for (int s = 0; s < 400 && counters.workerMinesSold < 10; ++s) Seconds(1.f);
  EXPECT_EQ(Remain(0), 0);
  EXPECT_EQ(Finished(0), 1);
  EXPECT_EQ(counters.minesBuilt, 5u);
  EXPECT_FALSE(LandProfile::Instance()->FindOrAddLandData(0).workerDatas[0].IsBuildStone())
      << "no worker keeps building for a finished monument";
  ASSERT_GE(counters.workerMinesSold, 10u);
  EXPECT_DOUBLE_EQ(counters.workerCoinsEarned, 10.0 * static_cast<double>(counters.workerMinesSold));
}

}  // namespace
