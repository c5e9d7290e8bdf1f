/*
 * Exercises the player's record and the sound and vibration switches against the preference store.
 * Setters such as SetCoin change the record, save the whole document with a time stamp while no
 * reward waits and, for coins and gems, post an event after the save; Stored reads that text back
 * independently. Other tests put text in the store before a Runtime starts, so that Profile loads
 * it: sound text is taken over, while unreadable text is kept under another key and a fresh record
 * used instead. The switches have no document and use keys of their own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

#include "engine/core/Debug.h"
#include "game/data/Profile.h"
#include "game/data/UserDataJson.h"
#include "game/data/UserSettings.h"
#include "game/world/Diamond.h"
#include "support/SaveTestSupport.h"
#include "support/TempDir.h"

namespace zv {
namespace {
using test::EventRecorder;
using test::ScopedMemoryPrefs;

// The saved document as the store holds it now.
std::unique_ptr<UserData> Stored() {
  // Makes a new reader for each call. The tests use the result unchecked, so call this only after
  // a save has put a whole document in the store.
  SaveReader reader;
  return UserDataJson::Read(PlayerPrefs::GetString(Profile::SAVE_NAME), nullptr, reader);
}

TEST(Profile, FirstStartIsAFreshRecordNotYetStored) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  Profile* p = Profile::Instance();
  EXPECT_EQ(p->Level(), 1);
  EXPECT_EQ(p->Exp(), 0);
  EXPECT_EQ(p->Coin(), 0.f);
  EXPECT_EQ(p->Gem(), 0);
  EXPECT_TRUE(p->FirstTimeBuy());
  EXPECT_TRUE(p->GotDaily());
  EXPECT_FALSE(p->Magnet());
  EXPECT_EQ(p->LastLogin(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("user.dat"));
  p->SetExp(3);
  EXPECT_TRUE(PlayerPrefs::HasKey("user.dat"));
}

TEST(Profile, CoinAndGemChangesAreSavedThenAnnouncedOnce) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  Profile* p = Profile::Instance();
  EventRecorder* rec = EventRecorder::Create();
  for (GameEvent e : {GameEvent::OnCoinChange, GameEvent::OnGemChange}) rec->Listen(e);
  float storedCoin = -1, heldCoin = -1;
  rec->onEvent = [&](const EventRecorder::Post& post) {
    if (post.event != GameEvent::OnCoinChange) return;
    storedCoin = Stored()->coin;  // already in the store when the handlers run
    heldCoin = Profile::Instance()->Coin();
  };
  p->SetCoin(41.5f);
  EXPECT_EQ(rec->Count(GameEvent::OnCoinChange), 1u);
  EXPECT_EQ(storedCoin, 41.5f);
  EXPECT_EQ(heldCoin, 41.5f);
  EXPECT_EQ(rec->posts[0].sender, p);
  EXPECT_FALSE(rec->posts[0].param.has_value());
  p->SetGem(9);
  EXPECT_EQ(rec->Count(GameEvent::OnGemChange), 1u);
  EXPECT_EQ(Stored()->gem, 9);
  p->SetLevel(4);
  p->SetExp(2);
  p->SetMagnet(true);
  EXPECT_EQ(rec->posts.size(), 2u);  // level, experience and flags post nothing
  EXPECT_EQ(Stored()->level, 4);
  EXPECT_TRUE(Stored()->magnet);
}

TEST(Profile, SavesStampTheTimeOnlyWhileNoRewardWaits) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  Profile* p = Profile::Instance();
  // Taken before the first save, so that the stamp can be checked to lie between this moment and
  // the one after the save.
  const int64_t before = Profile::LocalNowSeconds();
  p->SetExp(1);
  const int64_t stamped = Stored()->lastLogin;
  EXPECT_GE(stamped, before);
  EXPECT_LE(stamped, Profile::LocalNowSeconds());
  EXPECT_GT(stamped, 63800000000);  // seconds since year 1, not since 1970

  // The welcome-back popup freezes the stamp...
  p->data.lastLogin = 1000;
  // With gotDaily false a save writes lastLogin as it is, so the 1000 set just above reaches the
  // store in place of the current time.
  p->SetGotDaily(false);
  EXPECT_EQ(Stored()->lastLogin, 1000);
  p->SetCoin(5);
  p->SetLastLogin(2000);  // does nothing while a reward waits
  EXPECT_EQ(p->LastLogin(), 1000);
  EXPECT_EQ(Stored()->lastLogin, 1000);
  // ...and claiming it stamps the time again.
  p->SetGotDaily(true);
  EXPECT_GE(Stored()->lastLogin, before);
  // With no reward waiting, SetLastLogin saves first and then keeps the value in memory.
  p->SetLastLogin(77);
  EXPECT_EQ(p->LastLogin(), 77);
  EXPECT_GE(Stored()->lastLogin, before);
}

TEST(Profile, AnInventoryIsMadeAndSavedOnFirstAccess) {
  ScopedMemoryPrefs prefs;
  PlayerPrefs::SetString("user.dat", R"({"level":6,"coin":300.5})");
  Runtime runtime;
  Profile* p = Profile::Instance();
  EXPECT_EQ(p->Level(), 6);
  // Loading alone adds no inventory to the stored text; the PetInInventory call below makes one
  // and saves it.
  EXPECT_EQ(PlayerPrefs::GetString("user.dat").find("petInventoryData"), std::string::npos);
  PetInventoryData* inv = p->PetInInventory();
  ASSERT_TRUE(inv);
  EXPECT_TRUE(inv->petNewDatas.empty());
  EXPECT_EQ(p->PetInInventory(), inv);
  ASSERT_TRUE(Stored()->petInventoryData);
  EXPECT_EQ(Stored()->coin, 300.5f);
}

TEST(Profile, TheRecordSurvivesARestart) {
  ScopedMemoryPrefs prefs;
  {
    Runtime runtime;
    Profile::Instance()->SetCoin(1234.25f);
    Profile::Instance()->SetLevel(3);
    // PetInInventory returns a pointer into the live record, so this assignment changes memory
    // only. The save on the next line must follow, or the unlock would be missing after the
    // restart.
    Profile::Instance()->PetInInventory()->unLocks[1] = true;
    Profile::Instance()->SavePetPetInventoryData();
  }
  Runtime runtime;
  EXPECT_EQ(Profile::Instance()->Coin(), 1234.25f);
  EXPECT_EQ(Profile::Instance()->Level(), 3);
  EXPECT_TRUE(Profile::Instance()->PetInInventory()->unLocks[1]);
}

TEST(Profile, AnUnreadableDocumentIsKeptBeforeTheFirstSave) {
  ScopedMemoryPrefs prefs;
  const std::string broken = R"({"level":40,"coin":98765.0,"gem":)";  // cut off mid-write by an old version
  PlayerPrefs::SetString("user.dat", broken);
  // The plain backup name is already taken, so the broken text must go to the next one, -2, and
  // the older backup must stay as it was.
  PlayerPrefs::SetString("user.dat.unreadable", "an older incident");
  {
    LogCapture log;
    Runtime runtime;
    Profile* p = Profile::Instance();
    EXPECT_EQ(p->Level(), 1);  // a fresh record, as for a new player
    EXPECT_TRUE(log.Contains("user.dat.unreadable-2"));
    p->SetCoin(1);
    EXPECT_EQ(Stored()->coin, 1.f);
  }
  EXPECT_EQ(PlayerPrefs::GetString("user.dat.unreadable-2"), broken);
  EXPECT_EQ(PlayerPrefs::GetString("user.dat.unreadable"), "an older incident");
  // The same unreadable text met again is not kept twice.
  PlayerPrefs::SetString("user.dat", broken);
  Runtime runtime;
  Profile::Instance();
  EXPECT_FALSE(PlayerPrefs::HasKey("user.dat.unreadable-3"));
}

TEST(Profile, TheNewestTenBackupsAreKeptAndNoneIsOverwritten) {
  ScopedMemoryPrefs prefs;
  LogCapture log;
  // Each turn stores a different broken text, so each is kept as a new backup. The eleventh pushes
  // out the one without a number and the twelfth pushes out -2, which leaves 3 to 12, ten in all.
  // Freed names are not used again: the numbers go on rising, so the lowest is the oldest.
  for (int i = 1; i <= 12; ++i) {
    PlayerPrefs::SetString("user.dat", "{broken " + std::to_string(i));
    Runtime runtime;
    Profile::Instance();
  }
  // 1..12 were kept in turn as user.dat.unreadable, -2, ... -12; the two oldest went.
  EXPECT_FALSE(PlayerPrefs::HasKey("user.dat.unreadable"));
  EXPECT_FALSE(PlayerPrefs::HasKey("user.dat.unreadable-2"));
  for (int i = 3; i <= 12; ++i)
    EXPECT_EQ(PlayerPrefs::GetString("user.dat.unreadable-" + std::to_string(i)), "{broken " + std::to_string(i));
  EXPECT_TRUE(log.Contains("deleted the oldest backup \"user.dat.unreadable-2\""));
}

TEST(Profile, ADocumentStoredAsBytesIsReadAndOneStoredAsANumberIsKept) {
  // The first row stores the JSON as bytes, which are read like text and give level 13. The second
  // stores the bare number 13, read as the text 13: that is no record, so the level is a fresh
  // player's 1 and the text is kept.
  struct Case {
    const char* sql;
    int level;
    const char* keptText;  // under user.dat.unreadable; null: nothing kept
  };
  const Case cases[] = {
      {"INSERT INTO prefs VALUES('user.dat', CAST('{\"level\":13}' AS BLOB))", 13, nullptr},
      {"INSERT INTO prefs VALUES('user.dat', 13)", 1, "13"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    // The store is opened first so that the prefs table exists before the SQL statement inserts
    // into it.
    std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenDirectory(dir.path()).store;
    ASSERT_TRUE(store);
    sqlite3* db = nullptr;  // another tool writes the file
    ASSERT_EQ(sqlite3_open(dir.File("prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    PlayerPrefs::Use(store);
    {
      Runtime runtime;
      EXPECT_EQ(Profile::Instance()->Level(), c.level) << c.sql;
      Profile::Instance()->SetExp(1);
    }
    if (c.keptText) {
      EXPECT_EQ(PlayerPrefs::GetString("user.dat.unreadable"), c.keptText) << c.sql;
    }
    // Takes the store out of use before its directory is destroyed at the end of this turn.
    PlayerPrefs::Use(nullptr);
  }
}

TEST(Profile, GemsAtTheTopStayThereAndReadBackAsTheyWere) {
  ScopedMemoryPrefs prefs;
  // 1e39 is far beyond the range of int, so reading has to clamp it to kMaxGem; converting it
  // directly has no defined result in C++.
  PlayerPrefs::SetString("user.dat", R"({"level":13,"gem":1e39})");
  {
    Runtime runtime;
    Profile* p = Profile::Instance();
    EXPECT_EQ(p->Gem(), UserData::kMaxGem);
    // Derives from Diamond only to make Pay callable from here. Two payments at the top must leave
    // the count there and not carry it past the limit.
    struct PayingGem : Diamond {
      using Diamond::Pay;
    };
    auto* gem = GameObject::Create("Gem")->AddComponent<PayingGem>();
    gem->Pay();
    gem->Pay();
    EXPECT_EQ(p->Gem(), UserData::kMaxGem);
    p->SetGem(std::numeric_limits<int>::max());
    EXPECT_EQ(p->Gem(), UserData::kMaxGem);
  }
  Runtime runtime;
  EXPECT_EQ(Profile::Instance()->Gem(), UserData::kMaxGem) << "no gem lost over a restart";
}

TEST(Profile, ClearUserDataEmptiesTheStore) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  Profile::Instance()->SetGem(3);
  PlayerPrefs::SetInt("SoundOn", 0);
  // Clears the whole store and not just user.dat: the sound key, which UserSettings reads, goes as
  // well.
  Profile::ClearUserData();
  EXPECT_FALSE(PlayerPrefs::HasKey("user.dat"));
  EXPECT_FALSE(PlayerPrefs::HasKey("SoundOn"));
}

TEST(UserSettings, SwitchesLiveInTheStore) {
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  UserSettings* s = UserSettings::Instance();
  EXPECT_TRUE(s->SoundOn());  // a missing key reads as on
  EXPECT_TRUE(s->VibrateOn());
  PlayerPrefs::SetInt("SoundOn", 0);
  EXPECT_FALSE(s->SoundOn());
  // A number other than 1, such as 5, also reads as on.
  PlayerPrefs::SetInt("SoundOn", 5);
  EXPECT_TRUE(s->SoundOn());
  s->SetVibrateOn(false);
  // The default 9 comes back only if the key is missing, so a 0 here proves that the switch really
  // wrote its value.
  EXPECT_EQ(PlayerPrefs::GetInt("VibrateOn", 9), 0);
  s->SetVibrateOn(true);
  EXPECT_EQ(PlayerPrefs::GetInt("VibrateOn", 9), 1);
}

}  // namespace
}  // namespace zv
