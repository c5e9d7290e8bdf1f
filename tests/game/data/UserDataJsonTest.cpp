/*
 * Pins the text form of the player's record and what reading makes of damaged text. Fixed strings
 * are compared with what is written, then read and written again to show that nothing is lost or
 * repaired on the way. Text that is not a JSON object gives no record, while an object with bad
 * members still gives one, with each bad value replaced and counted by the reader. A table of
 * cases holds one kind of damage per entry, and the last test covers reading without a usable pet
 * catalogue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/data/UserDataJson.h"
#include "support/Catalogues.h"

namespace zv {
namespace {

// The text of a default record. It has no petInventoryData member, because a fresh record holds no
// inventory, and the coin total keeps its fraction even at zero.
constexpr const char* kFresh =
    R"({"level":1,"exp":0,"coin":0.0,"gem":0,"firstTimeBuy":true,"lastLogin":0,"gotDaily":true,"magnet":false})";

// A player on level 12 who owns the Mole and the Skink, with the Skink equipped.
constexpr const char* kPlayed =
    R"({"level":12,"exp":40,"coin":5.1000004,"gem":7,"firstTimeBuy":false,"lastLogin":63871234567,)"
    R"("gotDaily":false,"magnet":true,"petInventoryData":{"petNewDatas":[)"
    R"({"id":0,"landidx":0,"name":"Mole","active":false},{"id":0,"landidx":1,"name":"Skink","active":true}],)"
    R"("unLocks":[true,true,false],"petActive":[{"id":0,"landidx":1,"name":"Skink","active":true},)"
    R"({"id":0,"landidx":0,"name":"pet-empty","active":false},{"id":0,"landidx":0,"name":"pet-empty","active":false}]}})";

// Builds in memory the record whose text is kPlayed. The two must be changed together, since one
// test compares them character by character.
UserData PlayedRecord() {
  UserData d;
  d.level = 12;
  d.exp = 40;
  d.coin = std::nextafter(5.1f, 10.f);  // the float just above 5.1
  d.gem = 7;
  d.firstTimeBuy = false;
  // Too large for 32 bits, so a narrowed field or number conversion would show up in the text.
  d.lastLogin = 63871234567;
  d.gotDaily = false;
  d.magnet = true;
  d.petInventoryData = std::make_unique<PetInventoryData>();
  PetInventoryData& inv = *d.petInventoryData;
  auto mole = std::make_shared<PetNewData>(PetNewData{0, 0, "Mole", false});
  auto skink = std::make_shared<PetNewData>(PetNewData{0, 1, "Skink", true});
  inv.petNewDatas = {mole, skink};
  inv.unLocks = {true, true, false};
  // Slot 0 shares the owned record instead of copying it, so the text holds the Skink twice: once
  // in petNewDatas and once in petActive. The other two slots keep their default, which is written
  // as "pet-empty".
  inv.petActive[0] = skink;
  return d;
}

// Reads text with the test catalogue, which is built on the first call and shared by the later
// ones. Each call uses a new reader, so its repair count covers this text alone; a caller that
// wants the count passes a reader to receive the copy. The result is null when the text is no
// record.
std::unique_ptr<UserData> ReadBack(const std::string& text, SaveReader* out = nullptr) {
  static const auto pets = test::TestPets();
  SaveReader reader;
  std::unique_ptr<UserData> d = UserDataJson::Read(text, pets.get(), reader);
  if (out) *out = reader;
  return d;
}

TEST(UserDataJson, WritesKnownRecordsTextForText) {
  EXPECT_EQ(UserDataJson::Write(UserData{}), kFresh);
  EXPECT_EQ(UserDataJson::Write(PlayedRecord()), kPlayed);
  UserData round;
  round.coin = 123.5f;
  round.lastLogin = 315537897599;  // 64-bit, written whole
  EXPECT_NE(UserDataJson::Write(round).find(R"("coin":123.5,"gem")"), std::string::npos);
  EXPECT_NE(UserDataJson::Write(round).find(R"("lastLogin":315537897599,)"), std::string::npos);
}

TEST(UserDataJson, ReadsBackWhatItWrote) {
  // Writing the record again must give the same text, which covers all the members without naming
  // them one by one.
  for (const char* text : {kFresh, kPlayed}) {
    SaveReader reader;
    std::unique_ptr<UserData> d = ReadBack(text, &reader);
    ASSERT_TRUE(d);
    EXPECT_EQ(UserDataJson::Write(*d), text);
    // A repair here would mean that the reader rejects a value the writer itself produces.
    EXPECT_EQ(reader.repairCount(), 0u) << text;
  }
  std::unique_ptr<UserData> played = ReadBack(kPlayed);
  EXPECT_EQ(played->coin, std::nextafter(5.1f, 10.f));
  // After loading, the slot holds a copy of the owned record, equal in value.
  EXPECT_NE(played->petInventoryData->petActive[0], played->petInventoryData->petNewDatas[1]);
  // The check before this one compares pointers, this one the kind of pet, so together they show
  // two separate objects for one pet.
  EXPECT_TRUE(played->petInventoryData->petActive[0]->SameKind(*played->petInventoryData->petNewDatas[1]));
  // The largest coin total survives its own text.
  UserData rich;
  // The upper edge of the coin range: this value must read back without a repair, while 1e39 in
  // the table below is past it and is brought down to it.
  rich.coin = std::numeric_limits<float>::max();
  SaveReader reader;
  EXPECT_EQ(ReadBack(UserDataJson::Write(rich), &reader)->coin, std::numeric_limits<float>::max());
  EXPECT_EQ(reader.repairCount(), 0u);
}

TEST(UserDataJson, TextThatIsNoRecordReadsAsNone) {
  // Covers empty and cut-off text, valid JSON of another type, a trailing comma, and a complete
  // object with something after it. In the last two the level is readable, yet no partial record
  // may come back.
  for (const char* text : {"", "{", "[]", "42", "null", "\"user\"", "{\"level\":1,}", "{\"level\":1} x"})
    EXPECT_FALSE(ReadBack(text)) << text;
}

// One row of the table: the text to read, whether the reader must report a repair, and a check on
// the resulting record. The name becomes the end of the test's name, so it must be unique and hold
// only letters and digits.
struct BadField {
  const char* name;
  const char* json;
  // Tells only whether there was a repair, not how many, so a row with several bad values passes
  // with a count of one or more.
  bool repaired;
  std::function<void(const UserData&)> check;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const BadField& b, std::ostream* os) { *os << b.name; }
};

class UserDataBadInput : public testing::TestWithParam<BadField> {};

TEST_P(UserDataBadInput, ReadsASoundValue) {
  SaveReader reader;
  std::unique_ptr<UserData> d = ReadBack(GetParam().json, &reader);
  // Even the worst row must give a record; stopping here keeps the check from dereferencing null.
  ASSERT_TRUE(d);
  GetParam().check(*d);
  EXPECT_EQ(reader.repairCount() > 0, GetParam().repaired);
}

// Dereferences without a test, so only rows whose text yields an inventory may use it or Slot.
const PetInventoryData& Pets(const UserData& d) { return *d.petInventoryData; }
std::string Slot(const UserData& d, int i) { return Pets(d).petActive[static_cast<size_t>(i)]->name; }

// Numbers outside a field's range move to the nearest allowed value, and the limit can depend on
// another field: at level 1 an exp of 999999 becomes 49. A value of the wrong kind falls back to
// the default instead, as the level given as text does. Missing and unknown members are no damage
// and count no repair.
INSTANTIATE_TEST_SUITE_P(
    Fields, UserDataBadInput,
    testing::Values(
        BadField{"MissingMembersKeepDefaults", "{}", false,
                 [](const UserData& d) { EXPECT_EQ(UserDataJson::Write(d), kFresh); }},
        BadField{"UnknownMembersAreIgnored", R"({"level":2,"hat":{"deep":[1,{"x":null}]},"Level":9})", false,
                 [](const UserData& d) { EXPECT_EQ(d.level, 2); }},
        BadField{"AnyNumberIsAccepted", R"({"level":3.9,"gem":4e2,"coin":12,"exp":2.0})", false,
                 [](const UserData& d) {
                   // Fractions are cut, not rounded, so 3.9 gives 3, and this counts as no repair.
                   EXPECT_EQ(d.level, 3);
                   EXPECT_EQ(d.gem, 400);
                   EXPECT_EQ(d.coin, 12.f);
                   EXPECT_EQ(d.exp, 2);
                 }},
        BadField{"LevelBelowOne", R"({"level":-5})", true, [](const UserData& d) { EXPECT_EQ(d.level, 1); }},
        BadField{"LevelNoPlayerReaches", R"({"level":1e12})", true,
                 [](const UserData& d) { EXPECT_EQ(d.level, UserData::kMaxLevel); }},
        BadField{"LevelAsText", R"({"level":"7"})", true, [](const UserData& d) { EXPECT_EQ(d.level, 1); }},
        BadField{"NegativeExp", R"({"exp":-1})", true, [](const UserData& d) { EXPECT_EQ(d.exp, 0); }},
        BadField{"ExpPastTheLevel", R"({"level":1,"exp":999999})", true,
                 [](const UserData& d) { EXPECT_EQ(d.exp, 49); }},
        BadField{"NegativeCoins", R"({"coin":-10.5})", true, [](const UserData& d) { EXPECT_EQ(d.coin, 0.f); }},
        BadField{"CoinsPastFloat", R"({"coin":1e39})", true,
                 [](const UserData& d) { EXPECT_EQ(d.coin, std::numeric_limits<float>::max()); }},
        BadField{"CoinsAsHugeInteger", R"({"coin":1000000000000000000000000000000})", false,
                 [](const UserData& d) { EXPECT_EQ(d.coin, 1e30f); }},
        BadField{"GemsOutOfRange", R"({"gem":-3})", true, [](const UserData& d) { EXPECT_EQ(d.gem, 0); }},
        BadField{"GemsPastInt", R"({"gem":1e20})", true,
                 [](const UserData& d) { EXPECT_EQ(d.gem, UserData::kMaxGem); }},
        BadField{"GemsAtTheTopOfInt", R"({"gem":2147483647})", true,
                 [](const UserData& d) { EXPECT_EQ(d.gem, UserData::kMaxGem); }},
        BadField{"LastLoginNegative", R"({"lastLogin":-1})", true,
                 [](const UserData& d) { EXPECT_EQ(d.lastLogin, 0); }},
        BadField{"LastLoginPastYear9999", R"({"lastLogin":99999999999999999999})", true,
                 [](const UserData& d) { EXPECT_EQ(d.lastLogin, UserData::kMaxLastLogin); }},
        BadField{"LastLoginKeepsEveryDigit", R"({"lastLogin":315537897598})", false,
                 [](const UserData& d) { EXPECT_EQ(d.lastLogin, 315537897598); }},
        BadField{"FlagsOfTheWrongKind", R"({"gotDaily":"no","magnet":1,"firstTimeBuy":null})", true,
                 [](const UserData& d) {
                   // The three values are the defaults of a fresh record. The number 1 is not
                   // taken as true, so magnet stays false.
                   EXPECT_TRUE(d.gotDaily);
                   EXPECT_FALSE(d.magnet);
                   EXPECT_TRUE(d.firstTimeBuy);
                 }},
        BadField{"InventoryNull", R"({"petInventoryData":null})", false,
                 [](const UserData& d) { EXPECT_FALSE(d.petInventoryData); }},
        BadField{"InventoryNotAnObject", R"({"petInventoryData":[1,2]})", true,
                 [](const UserData& d) { EXPECT_FALSE(d.petInventoryData); }},
        BadField{"InventoryEmptyObject", R"({"petInventoryData":{}})", false,
                 [](const UserData& d) {
                   // An empty object still creates an inventory, unlike null: no pets, slot 0
                   // open, and the empty marker in the slots.
                   EXPECT_TRUE(Pets(d).petNewDatas.empty());
                   EXPECT_EQ(Pets(d).unLocks, (std::array<bool, 3>{true, false, false}));
                   EXPECT_EQ(Slot(d, 2), "pet-empty");
                 }},
        BadField{"PetsNoCatalogueEntryNames",
                 R"({"petInventoryData":{"petNewDatas":[{"id":9,"landidx":0,"name":"Ghost"},)"
                 R"({"id":0,"landidx":12,"name":"Mole"},{"id":1,"landidx":0,"name":"Bun"},7]}})",
                 true,
                 [](const UserData& d) {
                   // Of the four entries only Bun matches the catalogue. An unknown id, an unknown
                   // land and an entry that is no object are each dropped without losing the rest
                   // of the list.
                   ASSERT_EQ(Pets(d).petNewDatas.size(), 1u);
                   EXPECT_EQ(Pets(d).petNewDatas[0]->name, "Bun");
                 }},
        BadField{"PetOwnedTwiceOrEmptyMarkerOwned",
                 R"({"petInventoryData":{"petNewDatas":[{"id":1,"landidx":0,"name":"Bun"},)"
                 R"({"id":1,"landidx":0,"name":"Bun"},{"id":0,"landidx":0,"name":"pet-empty"}]}})",
                 true, [](const UserData& d) { EXPECT_EQ(Pets(d).petNewDatas.size(), 1u); }},
        BadField{"SlotZeroClosedOrWrongLength", R"({"petInventoryData":{"unLocks":[false,true,true,true]}})", true,
                 [](const UserData& d) {
                   // Slot 0 is open whatever the text says, and the fourth entry is ignored
                   // because there are only three slots.
                   EXPECT_EQ(Pets(d).unLocks, (std::array<bool, 3>{true, true, true}));
                 }},
        BadField{"UnlocksShortOrNotBooleans", R"({"petInventoryData":{"unLocks":[true,1]}})", true,
                 [](const UserData& d) {
                   // The number 1 does not open slot 1, and the missing third entry counts as
                   // closed.
                   EXPECT_EQ(Pets(d).unLocks, (std::array<bool, 3>{true, false, false}));
                 }},
        BadField{"SlotsThatDoNotExist",
                 R"({"petInventoryData":{"petNewDatas":[{"id":1,"landidx":0,"name":"Bun"}],)"
                 R"("unLocks":[true,true,true],"petActive":[{"name":"pet-empty"},{"name":"pet-empty"},)"
                 R"({"name":"pet-empty"},{"id":1,"landidx":0,"name":"Bun","active":true}]}})",
                 true,
                 [](const UserData& d) {
                   // Bun is listed fourth, past the last slot. It is dropped, not moved into one
                   // of the open slots.
                   for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(d, i), "pet-empty");
                 }},
        BadField{"SlotsOfPetsNotOwnedClosedOrTwice",
                 R"({"petInventoryData":{"petNewDatas":[{"id":1,"landidx":0,"name":"Bun"},)"
                 R"({"id":0,"landidx":1,"name":"Skink"}],"unLocks":[true,true,false],"petActive":[)"
                 R"({"id":2,"landidx":0,"name":"Shrew"},{"id":1,"landidx":0,"name":"Bun"},)"
                 R"({"id":0,"landidx":1,"name":"Skink"}]}})",
                 true,
                 [](const UserData& d) {
                   EXPECT_EQ(Slot(d, 0), "pet-empty");  // Shrew is not owned
                   // Bun stays at its own index and does not move up into the slot that Shrew
                   // lost.
                   EXPECT_EQ(Slot(d, 1), "Bun");
                   EXPECT_EQ(Slot(d, 2), "pet-empty");  // slot 2 is closed
                 }},
        BadField{"OneSlotListedTwice",
                 R"({"petInventoryData":{"petNewDatas":[{"id":1,"landidx":0,"name":"Bun"}],)"
                 R"("unLocks":[true,true,false],"petActive":[{"id":1,"landidx":0,"name":"Bun"},)"
                 R"({"id":1,"landidx":0,"name":"Bun"}]}})",
                 true,
                 [](const UserData& d) {
                   // The first listing wins; the repeat in slot 1 is emptied although that slot is
                   // open.
                   EXPECT_EQ(Slot(d, 0), "Bun");
                   EXPECT_EQ(Slot(d, 1), "pet-empty");
                   EXPECT_EQ(Slot(d, 2), "pet-empty");
                 }}),
    [](const testing::TestParamInfo<BadField>& i) { return i.param.name; });

// Reads the same text once with a null catalogue and once with an empty one. Neither can confirm
// the pet, and in both cases it must stay, or a catalogue that failed to load would cost the
// player every pet.
TEST(UserDataJson, WithoutACatalogueOwnedPetsAreKept) {
  SaveReader reader;
  const std::string text = R"({"petInventoryData":{"petNewDatas":[{"id":4,"landidx":6,"name":"Night Raven"}]}})";
  std::unique_ptr<UserData> d = UserDataJson::Read(text, nullptr, reader);
  const PetBaseDataAsset none;
  std::unique_ptr<UserData> e = UserDataJson::Read(text, &none, reader);
  EXPECT_EQ(d->petInventoryData->petNewDatas.size(), 1u);
  EXPECT_EQ(e->petInventoryData->petNewDatas.size(), 1u);  // a missing catalogue is no verdict on the pets
}

}  // namespace
}  // namespace zv
