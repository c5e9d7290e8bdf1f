/*
 * Runs the land records against a preference store that is set up before the Runtime, because the
 * profile loads from it. The tests change a record through LandProfile, LandData or WorkerData and
 * read the saved text again with Stored, so they see what was saved and not just what is in
 * memory. Handlers that look at the store during an event show that saving comes before the
 * announcement. Later tests compute worker prices and start a Runtime on a store that already
 * holds text, sound or damaged.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/data/LandDataJson.h"
#include "game/data/LandProfile.h"
#include "support/SaveTestSupport.h"

namespace zv {
namespace {
using test::EventRecorder;
using test::ScopedMemoryPrefs;

// Reads the saved lands afresh, past the copy that LandProfile holds. Read gives null when the
// text is no list, and the result is used unchecked, so something must have been saved before the
// call.
std::unique_ptr<LandDataList> Stored() {
  SaveReader reader;
  return LandDataJson::Read(PlayerPrefs::GetString(LandProfile::SAVE_NAME), WorkerDataAsset(), reader);
}

TEST(LandProfile, AskingForALandMakesItsRecordInAskingOrder) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  LandProfile* lp = LandProfile::Instance();
  EXPECT_FALSE(PlayerPrefs::HasKey("landdatas.dat"));  // nothing written at load
  LandData& three = lp->FindOrAddLandData(3);
  lp->FindOrAddLandData(0);
  EXPECT_EQ(&lp->FindOrAddLandData(3), &three);  // the same record, still where it was
  std::unique_ptr<LandDataList> stored = Stored();
  ASSERT_EQ(stored->landDatas.size(), 2u);
  EXPECT_EQ(stored->landDatas[0]->landIdx, 3);
  EXPECT_EQ(stored->landDatas[1]->landIdx, 0);
  // A new land: depth 0, nothing priced, four workers from the shipped catalogue.
  EXPECT_EQ(three._depth, 0);
  EXPECT_EQ(three.unlockRemain, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(three.monumentRemain, -1);
  EXPECT_EQ(three.treasureDepth, -1);
  ASSERT_EQ(three.workerDatas.size(), 4u);
  // The catalogue is one flat list with four workers per land, so land 3 starts at index 3 x 4 =
  // 12.
  EXPECT_EQ(three.workerDatas[0].name, lp->workerDataAsset->workerDatas[12].name);
  EXPECT_FALSE(three.workerDatas[0].name.empty());
  EXPECT_EQ(three.workerDatas[3]._landIdx, 3);
}

TEST(LandProfile, UnlockPricesAreFixedOnFirstRead) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  LandProfile* lp = LandProfile::Instance();
  // The slot starts at -1; the first read replaces that with the price 250 and saves it. The 0 set
  // later is a value of its own and is not priced again.
  EXPECT_EQ(lp->GetUnlockRemain(0, 2), 250);
  EXPECT_EQ(Stored()->landDatas[0]->unlockRemain[2], 250);
  lp->SetUnlockRemain(0, 2, 0);
  EXPECT_EQ(lp->GetUnlockRemain(0, 2), 0);
  EXPECT_EQ(Stored()->landDatas[0]->unlockRemain[2], 0);
  lp->SetMonumentRemain(0, 480);
  EXPECT_EQ(lp->GetMonumentRemain(0), 480);
  EXPECT_EQ(Stored()->landDatas[0]->monumentRemain, 480);
}

TEST(LandProfile, DiggingTilesAndLayersIsSavedAtOnce) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  LandData& land = LandProfile::Instance()->FindOrAddLandData(2);
  EventRecorder* rec = EventRecorder::Create();
  rec->Listen(GameEvent::OnDepthChange);
  int storedDepth = -1;
  // Notes what the store holds while the event is being posted. The list has one record, so index
  // 0 is land 2.
  rec->onEvent = [&](const EventRecorder::Post&) { storedDepth = Stored()->landDatas[0]->_depth; };
  for (int id = 0; id < 24; ++id) land.AddTileId(id);
  EXPECT_FALSE(land.IsTilesAllDiged());
  EXPECT_EQ(Stored()->landDatas[0]->_tileIds.size(), 24u);
  land.AddTileId(24);
  EXPECT_TRUE(land.IsTilesAllDiged());
  EXPECT_TRUE(land.IsTileIdExist(24));
  land.SetDepth(1);
  ASSERT_EQ(rec->posts.size(), 1u);
  // The event carries the land's index, 2, and not the new depth, which is 1.
  EXPECT_EQ(std::any_cast<int>(rec->posts[0].param), 2);
  EXPECT_EQ(rec->posts[0].sender, nullptr);
  EXPECT_EQ(storedDepth, 1);  // saved before the handlers ran
  land.ClearTileId();
  EXPECT_TRUE(Stored()->landDatas[0]->_tileIds.empty());
  land.SetTreasureDepth(105);
  land.SetTreasureIdx(1);
  EXPECT_EQ(Stored()->landDatas[0]->treasureDepth, 105);
  EXPECT_EQ(Stored()->landDatas[0]->treasureIdx, 1);
}

TEST(LandProfile, ATileAddedTwiceCountsTwice) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  LandData& land = LandProfile::Instance()->FindOrAddLandData(0);
  // i % 20 adds 0 to 19 and then 0 to 3 again, 24 entries in all. The 0 added below makes 25, and
  // the layer counts as finished with only 20 different tiles: the length of the list decides.
  for (int i = 0; i < 24; ++i) land.AddTileId(i % 20);
  land.AddTileId(0);
  EXPECT_TRUE(land.IsTilesAllDiged());  // callers add each tile once; the record does not check
}

TEST(LandProfile, HiringIsSavedThenAnnouncedWithTheName) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  // A reference into the live record, so the setters below change and save the land's own third
  // worker. Land 1 is the only record, hence index 0 in the store.
  WorkerData& worker = LandProfile::Instance()->GetWorkerDatas(1)[2];
  EventRecorder* rec = EventRecorder::Create();
  rec->Listen(GameEvent::OnHireWorker);
  bool storedHired = false;
  rec->onEvent = [&](const EventRecorder::Post&) { storedHired = Stored()->landDatas[0]->workerDatas[2]._hired; };
  worker.SetHired(true);
  ASSERT_EQ(rec->posts.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(rec->posts[0].param), worker.name);
  EXPECT_TRUE(storedHired);
  worker.SetLevel(1);
  worker.SetIsBuildStone(true);
  EXPECT_EQ(Stored()->landDatas[0]->workerDatas[2]._level, 1);
  EXPECT_TRUE(Stored()->landDatas[0]->workerDatas[2]._isBuildStone);
  worker.SetHired(false);
  EXPECT_EQ(rec->posts.size(), 2u);  // posted for either value
}

TEST(WorkerData, PricesSpeedAndCapacity) {
  WorkerData w;
  // At level 0 the price is 100 x (land + 1). From level 1 on, the figures follow 100 x (1.1 x
  // (land + 1))^level with the fraction cut off: land 1 at level 3 gives 100 x 2.2^3 = 1064.8, so
  // 1064.
  const int land0[] = {100, 110, 121, 133, 146, 161};
  const int land1[] = {200, 220, 484, 1064, 2342, 5153};
  for (int level = 0; level < 6; ++level) {
    w._level = level;
    w._landIdx = 0;
    EXPECT_EQ(w.Consume(), land0[level]) << "land 0 level " << level;
    w._landIdx = 1;
    EXPECT_EQ(w.Consume(), land1[level]) << "land 1 level " << level;
  }
  w._landIdx = 7;
  w._level = 0;
  EXPECT_EQ(w.Consume(), 800);
  w._level = 1;
  EXPECT_EQ(w.Consume(), 880);
  w._level = 9;  // 8.8^9 x 100 is past the int range: the price saturates, never turns negative
  EXPECT_EQ(w.Consume(), 2147483647);
  w._level = WorkerData::kMaxLevel;
  EXPECT_EQ(w.Consume(), 2147483647);
  w._level = 10;
  EXPECT_FLOAT_EQ(w.SpeedRate(), 1.2f);
  EXPECT_EQ(w.capacity(), 30);
}

TEST(LandProfile, TheLandsSurviveARestartAndBadDocumentsAreKept) {
  ScopedMemoryPrefs prefs;
  {
    // The braces end this Runtime, so the next one has to load its lands from the store; a profile
    // that lived on would hide a lost save.
    Runtime runtime;
    LandData& land = LandProfile::Instance()->FindOrAddLandData(5);
    land.AddTileId(7);
    land.SetDepth(31);
  }
  {
    Runtime runtime;
    const LandData& land = LandProfile::Instance()->FindOrAddLandData(5);
    EXPECT_EQ(land._depth, 31);
    // Setting the depth does not clear the tiles: 7 was added before SetDepth and is still there.
    EXPECT_EQ(land._tileIds, std::vector<int>{7});
    EXPECT_EQ(LandProfile::Instance()->data.landDatas.size(), 1u);
  }
  PlayerPrefs::SetString("landdatas.dat", "{\"landDatas\":[{\"landIdx\":5,\"_depth\":31");
  Runtime runtime;
  EXPECT_TRUE(LandProfile::Instance()->data.landDatas.empty());
  EXPECT_EQ(PlayerPrefs::GetString("landdatas.dat.unreadable"), "{\"landDatas\":[{\"landIdx\":5,\"_depth\":31");
  LandProfile::ClearLandDatas();
  EXPECT_FALSE(PlayerPrefs::HasKey("landdatas.dat.unreadable"));
}

// A document read with repairs (here a record whose land index is not a number,
// which reading drops) is kept as it was: the first save writes over it.
TEST(LandProfile, ADocumentReadWithRepairsIsKeptAsItWasBeforeTheFirstSave) {
  ScopedMemoryPrefs prefs;
  const std::string original = "{\"landDatas\":[{\"landIdx\":\"1\",\"_depth\":500},{\"landIdx\":0,\"_depth\":12}]}";
  PlayerPrefs::SetString("landdatas.dat", original);
  Runtime runtime;
  LandData& land = LandProfile::Instance()->FindOrAddLandData(0);
  EXPECT_EQ(land._depth, 12);
  land.SetDepth(13);  // saves the repaired document
  EXPECT_EQ(PlayerPrefs::GetString("landdatas.dat.repaired"), original);
  // 500 occurs only in the dropped record, so its absence shows that the save wrote the repaired
  // list and not the original text.
  EXPECT_EQ(PlayerPrefs::GetString("landdatas.dat").find("500"), std::string::npos);
}

}  // namespace
}  // namespace zv
