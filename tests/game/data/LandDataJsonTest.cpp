/*
 * Checks how land records become JSON text and are read again, and what becomes of damaged text.
 * TwoLands builds in memory the list that kTwoLands spells out, so writing is compared letter for
 * letter, and reading is judged by writing the result again. ReadBack hands the reader a test
 * catalogue, which fills in missing worker members. The parameterised suite gives the reader one
 * damaged document per case and then runs that case's own check on the list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/LandDataJson.h"
#include "support/Catalogues.h"

namespace zv {
namespace {

// Joins one worker's JSON from strings, with the members in the order the writer uses, since the
// result is compared letter for letter. The name goes in unescaped, so it must hold no quotes or
// backslashes.
std::string Worker(int land, const std::string& name, int level, bool stone, bool hired) {
  return R"({"_landIdx":)" + std::to_string(land) + R"(,"name":")" + name + R"(","description":"Digs )" + name +
         R"(.","_level":)" + std::to_string(level) + R"(,"_isBuildStone":)" + (stone ? "true" : "false") +
         R"(,"_hired":)" + (hired ? "true" : "false") + "}";
}

// Land 1, asked for first, half way down its 12th layer with its first worker
// hired and building; then a new land 0.
const std::string kTwoLands =
    R"({"landDatas":[{"landIdx":1,"_depth":12,"_tileIds":[4,0,24],"unlockRemain":[0,150,-1,-1],)"
    R"("monumentRemain":-1,"workerDatas":[)" +
    Worker(1, "B0", 2, true, true) + "," + Worker(1, "B1", 0, false, false) + "," + Worker(1, "B2", 0, false, false) +
    "," + Worker(1, "B3", 0, false, false) + R"(],"treasureDepth":104,"treasureIdx":2},)" +
    R"({"landIdx":0,"_depth":0,"_tileIds":[],"unlockRemain":[-1,-1,-1,-1],"monumentRemain":-1,"workerDatas":[)" +
    Worker(0, "A0", 0, false, false) + "," + Worker(0, "A1", 0, false, false) + "," + Worker(0, "A2", 0, false, false) +
    "," + Worker(0, "A3", 0, false, false) + R"(],"treasureDepth":-1,"treasureIdx":-1}]})";

const WorkerDataAsset& Workers() {
  static const auto workers = test::TestWorkers();
  return *workers;
}

LandDataList TwoLands() {
  LandDataList list;
  auto one = std::make_unique<LandData>();
  one->landIdx = 1;
  one->_depth = 12;
  one->_tileIds = {4, 0, 24};
  one->unlockRemain = {0, 150, -1, -1};
  one->workerDatas = Workers().GetWorkerDatasWithLandIdx(1);
  one->workerDatas[0]._level = 2;
  one->workerDatas[0]._isBuildStone = true;
  one->workerDatas[0]._hired = true;
  one->treasureDepth = 104;
  one->treasureIdx = 2;
  auto zero = std::make_unique<LandData>();
  // Only the workers are set here. Land index 0, depth 0, no tiles and the -1 of the remainders
  // and treasure come from the defaults of LandData, so the text comparison checks those defaults
  // too.
  zero->workerDatas = Workers().GetWorkerDatasWithLandIdx(0);
  list.landDatas.push_back(std::move(one));
  list.landDatas.push_back(std::move(zero));
  return list;
}

// Returns null when the text is no list. The reader is copied to out after the read, because only
// then does it hold the number of repairs.
std::unique_ptr<LandDataList> ReadBack(const std::string& text, SaveReader* out = nullptr) {
  SaveReader reader;
  std::unique_ptr<LandDataList> list = LandDataJson::Read(text, Workers(), reader);
  if (out) *out = reader;
  return list;
}

TEST(LandDataJson, WritesKnownRecordsTextForText) {
  EXPECT_EQ(LandDataJson::Write(LandDataList{}), R"({"landDatas":[]})");
  EXPECT_EQ(LandDataJson::Write(TwoLands()), kTwoLands);
}

TEST(LandDataJson, ReadsBackWhatItWroteInItsOrder) {
  SaveReader reader;
  std::unique_ptr<LandDataList> list = ReadBack(kTwoLands, &reader);
  ASSERT_TRUE(list);
  EXPECT_EQ(LandDataJson::Write(*list), kTwoLands);
  EXPECT_EQ(reader.repairCount(), 0u);
  EXPECT_EQ(list->landDatas[0]->landIdx, 1);  // creation order, not land order
}

TEST(LandDataJson, TextThatIsNoListReadsAsNone) {
  for (const char* text : {"", "[", "[]", "7", "null", "{\"landDatas\":[}"}) EXPECT_FALSE(ReadBack(text)) << text;
  // An object without landDatas counts as an empty list, unlike the texts above, which give null.
  EXPECT_TRUE(ReadBack("{}")->landDatas.empty());
}

TEST(WorkerDataAsset, CopiesFourWorkersPerLandOrBlanks) {
  std::vector<WorkerData> land1 = Workers().GetWorkerDatasWithLandIdx(1);
  ASSERT_EQ(land1.size(), 4u);
  EXPECT_EQ(land1[3].name, "B3");
  EXPECT_EQ(land1[3]._landIdx, 1);
  // Neither index has workers in the test catalogue, yet the caller still gets four entries,
  // nameless but carrying the land index it asked for.
  for (int land : {2, -1}) {
    std::vector<WorkerData> blank = Workers().GetWorkerDatasWithLandIdx(land);
    ASSERT_EQ(blank.size(), 4u);
    EXPECT_EQ(blank[0].name, "");
    EXPECT_EQ(blank[0]._landIdx, land);
  }
}

// One damaged document with the check its result must pass. The name also becomes part of the
// test's name, so it may hold only letters, digits and underscores and must differ from the
// others.
struct BadLand {
  const char* name;
  std::string json;
  std::function<void(const LandDataList&)> check;
  friend void PrintTo(const BadLand& b, std::ostream* os) { *os << b.name; }
};

class LandDataBadInput : public testing::TestWithParam<BadLand> {};

TEST_P(LandDataBadInput, ReadsASoundValue) {
  SaveReader reader;
  std::unique_ptr<LandDataList> list = ReadBack(GetParam().json, &reader);
  ASSERT_TRUE(list);
  GetParam().check(*list);
  // The right values are not enough: the damage must also be counted, since a count above zero is
  // how a caller learns that the text was not sound.
  EXPECT_GT(reader.repairCount(), 0u);
}

// A document of one land record with `members` after its land index.
std::string OneLand(const std::string& members, int land = 0) {
  return R"({"landDatas":[{"landIdx":)" + std::to_string(land) + (members.empty() ? "" : ",") + members + "}]}";
}

const LandData& First(const LandDataList& l) { return *l.landDatas.at(0); }

INSTANTIATE_TEST_SUITE_P(
    Fields, LandDataBadInput,
    testing::Values(
        BadLand{"LandsOutsideTheEightOrUnnamed",
                R"({"landDatas":[{"landIdx":8},{"landIdx":-1},{"_depth":3},{"landIdx":"2"},5,{"landIdx":7}]})",
                [](const LandDataList& l) {
                  // 8 and -1 are out of range, the third entry has no index, the index "2" is a
                  // string and 5 is no record. That leaves the last entry, whose 7 is the highest
                  // valid index.
                  ASSERT_EQ(l.landDatas.size(), 1u);
                  EXPECT_EQ(First(l).landIdx, 7);
                }},
        // A name of megabytes would be rewritten at every save: cut at a character, the original kept by the owner.
        BadLand{"AWorkerNameOfMegabytes",
                OneLand(R"("workerDatas":[{"name":")" + std::string(255, 'n') + "\u00e9" + std::string(1 << 20, 'x') +
                        R"(","description":"ok"}])"),
                [](const LandDataList& l) {
                  // The accented letter takes two bytes in UTF-8, the 256th and 257th of the name.
                  // Expecting just the 255 letters before it shows that no half of it is left
                  // behind.
                  EXPECT_EQ(First(l).workerDatas.at(0).name, std::string(255, 'n'));
                  EXPECT_EQ(First(l).workerDatas.at(0).description, "ok");
                }},
        BadLand{"ALandSavedTwiceKeepsTheFirst", R"({"landDatas":[{"landIdx":2,"_depth":5},{"landIdx":2,"_depth":9}]})",
                [](const LandDataList& l) {
                  ASSERT_EQ(l.landDatas.size(), 1u);
                  EXPECT_EQ(First(l)._depth, 5);
                }},
        BadLand{"LandsNotAList", R"({"landDatas":{"landIdx":0}})",
                [](const LandDataList& l) { EXPECT_TRUE(l.landDatas.empty()); }},
        BadLand{"NegativeDepth", OneLand(R"("_depth":-40)"),
                [](const LandDataList& l) { EXPECT_EQ(First(l)._depth, 0); }},
        BadLand{"DepthNoPlayerReaches", OneLand(R"("_depth":2147483647)"),
                [](const LandDataList& l) { EXPECT_EQ(First(l)._depth, LandData::kMaxDepth); }},
        BadLand{"DepthPastEveryNumber", OneLand(R"("_depth":1e300)"),
                [](const LandDataList& l) { EXPECT_EQ(First(l)._depth, LandData::kMaxDepth); }},
        BadLand{"TileIdsOutsideTheLayerOrRepeated", OneLand(R"("_tileIds":[3,25,-1,3,"4",24,7.5,null,0])"),
                [](const LandDataList& l) {
                  // 25 and -1 lie outside 0 to 24, the second 3 is a repeat, and the string and
                  // null are no numbers, so all five go. 7.5 is cut to 7, and the rest keep their
                  // order.
                  EXPECT_EQ(First(l)._tileIds, (std::vector<int>{3, 24, 7, 0}));
                }},
        BadLand{"TileIdsNotAList", OneLand(R"("_tileIds":12)"),
                [](const LandDataList& l) { EXPECT_TRUE(First(l)._tileIds.empty()); }},
        BadLand{"UnlockRemainTooShort", OneLand(R"("unlockRemain":[0,7])"),
                [](const LandDataList& l) {
                  EXPECT_EQ(First(l).unlockRemain, (std::array<int, 4>{0, 7, -1, -1}));
                }},
        BadLand{"UnlockRemainTooLongOrBelowMinusOne", OneLand(R"("unlockRemain":[-9,1,2,"x",5,6])"),
                [](const LandDataList& l) {
                  // -9 is raised to -1, the string in the fourth slot reads as -1, and 5 and 6
                  // fall beyond the four slots and are dropped.
                  EXPECT_EQ(First(l).unlockRemain, (std::array<int, 4>{-1, 1, 2, -1}));
                }},
        BadLand{"RemaindersAndTreasureBelowMinusOne",
                OneLand(R"("monumentRemain":-7,"treasureDepth":-100,"treasureIdx":-2)"),
                [](const LandDataList& l) {
                  EXPECT_EQ(First(l).monumentRemain, -1);
                  EXPECT_EQ(First(l).treasureDepth, -1);
                  EXPECT_EQ(First(l).treasureIdx, -1);
                }},
        BadLand{"TreasureNoPlayerReaches", OneLand(R"("treasureDepth":2000000000)"),
                [](const LandDataList& l) { EXPECT_EQ(First(l).treasureDepth, LandData::kMaxTreasureDepth); }},
        BadLand{"WorkersMissingComeFromTheCatalogue", OneLand(R"("workerDatas":[{"_level":3,"_hired":true},"x"])", 1),
                [](const LandDataList& l) {
                  // The first entry sets only its level and hiring, the second is no object, and
                  // the last two are absent. The gaps are filled from land 1's catalogue worker at
                  // the same position, hence B0 to B3.
                  const auto& w = First(l).workerDatas;
                  ASSERT_EQ(w.size(), 4u);
                  EXPECT_EQ(w[0].name, "B0");  // a missing member keeps the catalogue's value
                  EXPECT_EQ(w[0]._level, 3);
                  EXPECT_EQ(w[1].name, "B1");
                  EXPECT_EQ(w[3].description, "Digs B3.");
                }},
        BadLand{"WorkersBeyondFourOfAnotherLandOrTooStrong",
                OneLand(R"("workerDatas":[{"_landIdx":5,"_level":-2},{"_level":1e9},{},{},{"name":"Extra"}])"),
                [](const LandDataList& l) {
                  // The fifth entry is dropped. The land index 5 gives way to the 0 of the record
                  // that holds the worker, and the levels -2 and 1e9 are brought to the ends of
                  // the allowed range.
                  const auto& w = First(l).workerDatas;
                  ASSERT_EQ(w.size(), 4u);
                  EXPECT_EQ(w[0]._landIdx, 0);
                  EXPECT_EQ(w[0]._level, 0);
                  EXPECT_EQ(w[1]._level, WorkerData::kMaxLevel);
                }}),
    [](const testing::TestParamInfo<BadLand>& i) { return i.param.name; });

}  // namespace
}  // namespace zv
