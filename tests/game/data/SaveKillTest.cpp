// A child process plays frames that change coins and tiles one to four times
// each, reporting every frame once it ended; the parent kills it at random
// moments and checks that the store opens, both documents read, and they hold
// exactly the last reported frame or the one after it (never a frame's half).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>

#include "engine/storage/PlayerPrefs.h"
#include "game/data/LandDataJson.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserDataJson.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

namespace zv {
namespace {

// What the store holds, and which change comes next (not stored).
struct KillState {
  int32_t coin = 0, depth = 0, tiles = 0;
  int32_t next = 0;   // 0 a coin, 1 a dug tile (or, on a full layer, the next layer)
  int32_t frame = 0;  // frames ended in this child
  bool SameStore(const KillState& o) const { return coin == o.coin && depth == o.depth && tiles == o.tiles; }
};

// The change that follows `s`, made in the game too when `profile` and `land` are given.
KillState Next(KillState s, Profile* profile = nullptr, LandData* land = nullptr) {
  switch (s.next) {
    case 0:
      s.coin += 1;
      if (profile) profile->SetCoin(static_cast<float>(s.coin));
      s.next = 1;
      break;
    case 1:
      if (s.tiles < LandData::kTileCount) {
        if (land) land->AddTileId(s.tiles);
        s.tiles += 1;
        s.next = 0;
      } else {  // the layer is done: the next depth with no tiles, in one change (as the land does it)
        s.depth += 1;
        s.tiles = 0;
        if (land) land->FinishLayer(s.depth);
        s.next = 0;
      }
      break;
  }
  return s;
}

// How many changes frame `frame` makes.
int ChangesInFrame(int32_t frame) { return 1 + frame % 4; }

// The state once frame `s.frame` has made its changes.
KillState NextFrame(KillState s, Profile* profile = nullptr, LandData* land = nullptr) {
  for (int i = ChangesInFrame(s.frame); i > 0; --i) s = Next(s, profile, land);
  s.frame += 1;
  return s;
}

// Opens the store and reads the saved state; fails the test when a document does not read.
KillState ReadSaved(const std::string& dir) {
  KillState s;
  PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir);
  EXPECT_TRUE(opened.store) << opened.error;
  if (!opened.store) return s;
  PlayerPrefs::Use(std::move(opened.store));
  {
    Runtime runtime;
    SaveReader reader;
    if (PlayerPrefs::HasKey(Profile::SAVE_NAME)) {
      EXPECT_TRUE(UserDataJson::Read(PlayerPrefs::GetString(Profile::SAVE_NAME), nullptr, reader));
    }
    if (PlayerPrefs::HasKey(LandProfile::SAVE_NAME)) {
      EXPECT_TRUE(LandDataJson::Read(PlayerPrefs::GetString(LandProfile::SAVE_NAME), WorkerDataAsset(), reader));
    }
    EXPECT_EQ(reader.repairCount(), 0u);
    s.coin = static_cast<int32_t>(Profile::Instance()->Coin());
    const LandData* land = LandProfile::Instance()->data.Find(0);
    if (land) {
      s.depth = land->_depth;
      s.tiles = static_cast<int32_t>(land->_tileIds.size());
    }
  }
  PlayerPrefs::Use(nullptr);
  return s;
}

// The child: a frame of changes, report, a frame, report... until killed.
[[noreturn]] void RunChild(const std::string& dir, int reportFd) {
  test::UseStoreOrExit(dir);
  Runtime runtime;
  Profile* profile = Profile::Instance();
  LandData* land = &LandProfile::Instance()->FindOrAddLandData(0);
  KillState s;
  s.coin = static_cast<int32_t>(profile->Coin());
  s.depth = land->_depth;
  s.tiles = static_cast<int32_t>(land->_tileIds.size());
  for (int i = 0; i < 1000000; ++i) {
    s = NextFrame(s, profile, land);
    runtime.RunFrame(1 / 60.f);
    test::ReportOrExit(reportFd, s);
  }
  _exit(0);
}

TEST(SaveKill, EveryEndedFrameSurvivesAKill) {
  test::TempDir dir;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 25000);
  KillState verified;  // what the store held after the last round
  int reportsSeen = 0;
  for (int round = 0; round < 40; ++round) {
    const std::chrono::microseconds delay(delayMicros(rng));
    // The last whole report is the last change that returned.
    const std::optional<KillState> reported =
        test::RunAndKill<KillState>([&dir](int fd) { RunChild(dir.path(), fd); }, delay);
    KillState last = verified;
    if (reported) {
      last = *reported;
      reportsSeen += reported->frame;  // the child reports once a frame, counting from its first
    } else {
      last.next = last.frame = 0;  // the child starts every run with a coin, at frame 0
    }

    const KillState saved = ReadSaved(dir.path());
    const KillState after = NextFrame(last);  // ended, but killed before it could report
    EXPECT_TRUE(saved.SameStore(last) || saved.SameStore(after))
        << "round " << round << ": saved coin " << saved.coin << " depth " << saved.depth << " tiles " << saved.tiles
        << ", last reported coin " << last.coin << " depth " << last.depth << " tiles " << last.tiles;
    verified = saved;
    verified.next = verified.frame = 0;
  }
  EXPECT_GE(reportsSeen, 40);  // every kill landed in the middle of play
  EXPECT_GT(verified.depth, 0);
}

// Coins paid into an unlock pad, one at a time as a payment's steps pay them,
// each step saving the coins and the pad's remainder together, until killed.
// However the kill falls, what left the player is on the pad.
constexpr int kPadPrice = 1000000, kPadType = 3;
constexpr float kStartCoins = 2000000;

[[noreturn]] void RunPayingChild(const std::string& dir, int reportFd) {
  test::UseStoreOrExit(dir);
  Runtime runtime;
  Profile* profile = Profile::Instance();
  LandProfile* lands = LandProfile::Instance();
  if (!PlayerPrefs::HasKey(Profile::SAVE_NAME)) profile->SetCoin(kStartCoins);
  int remain = lands->GetUnlockRemain(0, kPadType);
  for (int i = 0; i < 1000000 && remain > 0; ++i) {
    {
      PlayerPrefs::SaveTogether together;
      profile->SetCoin(profile->Coin() - 1.f);
      lands->SetUnlockRemain(0, kPadType, --remain);
    }
    test::ReportOrExit(reportFd, remain);
  }
  _exit(0);
}

TEST(SaveKill, CoinsPaidIntoAPadAreNeverLostToAKill) {
  test::TempDir dir;
  {
    // The pad's price in this test: high enough never to be paid off.
    PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir.path());
    ASSERT_TRUE(opened.store);
    PlayerPrefs::Use(std::move(opened.store));
    Runtime runtime;
    LandProfile::Instance()->SetUnlockRemain(0, kPadType, kPadPrice);
    PlayerPrefs::Use(nullptr);
  }
  std::mt19937 rng(20261225);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  int paidSeen = 0;
  for (int round = 0; round < 25; ++round) {
    const std::chrono::microseconds delay(delayMicros(rng));
    const std::optional<int> reported =
        test::RunAndKill<int>([&dir](int fd) { RunPayingChild(dir.path(), fd); }, delay);
    const int remain = reported.value_or(0);
    paidSeen += reported ? 1 : 0;

    PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir.path());
    ASSERT_TRUE(opened.store) << opened.error;
    PlayerPrefs::Use(std::move(opened.store));
    {
      Runtime runtime;
      const float coins = Profile::Instance()->Coin();
      const int saved = LandProfile::Instance()->GetUnlockRemain(0, kPadType);
      EXPECT_EQ(static_cast<double>(coins) + (kPadPrice - saved), kStartCoins)
          << "round " << round << ": " << coins << " coins, " << saved << " still owed";
      EXPECT_LE(saved, remain + 1) << "the last reported step is saved";
    }
    PlayerPrefs::Use(nullptr);
  }
  EXPECT_GE(paidSeen, 20);
}

}  // namespace
}  // namespace zv
