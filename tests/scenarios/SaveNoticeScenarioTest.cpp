// The game on a disk that fills up: the player is told that saving has
// stopped, the game plays on from memory, and once space comes back every
// change reaches the store and the notice goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/data/Profile.h"
#include "game/ui/SaveNotice.h"
#include "tests/support/GameSceneBoot.h"
#include "tests/support/QuotaVfs.h"
#include "tests/support/TempDir.h"

using namespace zv;

TEST(SaveNoticeScenario, AFullDiskIsToldToThePlayerAndTheGameSavesOnceSpaceComesBack) {
  test::TempDir dir;
  test::QuotaVfs disk(64 << 20);
  {
    std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenDirectory(dir.path()).store;
    ASSERT_TRUE(store);
    PlayerPrefs::Use(store);
    Runtime rt;
    test::LoadGameScene(rt);
    SaveNotice* notice = GameObject::Find("HUD")->GetComponent<SaveNotice>();
    ASSERT_NE(notice, nullptr);
    rt.RunFrames(90, 1 / 60.f);
    EXPECT_FALSE(notice->shown());

    test::QuotaVfs::Free() = 0;
    // A change bigger than the save log's room: the log's pages from the first
    // frames may hold a small one without growing the file.
    PlayerPrefs::SetString("bigger than the log", std::string(1 << 20, 'x'));
    Profile::Instance()->SetCoin(4321.f);
    Profile::Instance()->SetLevel(13);
    rt.RunFrames(90, 1 / 60.f);
    EXPECT_TRUE(notice->shown()) << "the player is told";
    EXPECT_EQ(notice->message->text(), SaveNotice::kText);
    EXPECT_EQ(Profile::Instance()->Level(), 13) << "play goes on from memory";

    test::QuotaVfs::Free() = 64 << 20;
    rt.RunFrames(90, 1 / 60.f);
    EXPECT_FALSE(notice->shown());
    PlayerPrefs::Use(nullptr);
  }
  std::shared_ptr<PreferenceStore> reopened = PreferenceStore::OpenDirectory(dir.path()).store;
  PlayerPrefs::Use(reopened);
  {
    Runtime rt;
    EXPECT_EQ(Profile::Instance()->Level(), 13);
    EXPECT_EQ(Profile::Instance()->Coin(), 4321.f);
  }
  PlayerPrefs::Use(nullptr);
}
