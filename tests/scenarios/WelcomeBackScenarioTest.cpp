// The welcome-back reward through restarts of the real game scene, with the
// wall clock pinned: the time away decides the popup and its amounts; a claim
// pays and lets the player go; an untaken reward comes back from the old stamp.
#include <gtest/gtest.h>

#include <limits>

#include "content/ui/MainScreen.h"
#include "engine/core/WallClock.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/boosts/WelcomeBack.h"
#include "game/characters/Player.h"
#include "game/core/PlayCounters.h"
#include "game/data/Profile.h"
#include "game/data/UserData.h"
#include "game/data/UserDataJson.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

constexpr int64_t kStartMs = 1'800'000'000'000;  // a fixed moment, far from a change of the clocks

class WelcomeBackScenario : public ::testing::Test, public test::GameRig {
 protected:
  ~WelcomeBackScenario() override { WallClock::Unpin(); }

  // A first run at the fixed moment, then a restart `away` seconds later.
  void PlayThenReturn(int64_t away, const test::GameStart& start = {}) {
    WallClock::Pin(kStartMs);
    Boot();
    Seconds(1);
    Stop();
    WallClock::Pin(kStartMs + away * 1000);
    Boot(start);
  }
  WelcomeBack& Popup() { return *Screen().welcomeBack->GetComponent<WelcomeBack>(); }
  bool Open() { return Screen().welcomeBack->activeSelf(); }
  static int64_t Now() { return Profile::LocalNowSeconds(); }
};

TEST_F(WelcomeBackScenario, TimeAwayDecidesThePopupAndItsAmounts) {
  struct Case {
    int64_t away;
    bool opens;
    int coins, gems;
  } cases[] = {
      {15, false, 0, 0},
      {16, true, 5, 5},
      {59, true, 5, 5},
      {60, true, 55, 15},
      {630, true, 505, 105},
      {-3600, false, 0, 0},  // a clock set back an hour
      // A century away (a clock far ahead) pays the most a counter holds, never a wrapped amount.
      {3'200'000'000, true, std::numeric_limits<int>::max(), 533'333'335},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    NewSave();
    PlayThenReturn(c.away);
    ASSERT_EQ(Open(), c.opens);
    if (!c.opens) {
      EXPECT_EQ(Profile::Instance()->LastLogin(), Now());  // the stamp is refreshed
      EXPECT_TRUE(P().enableMove);
      continue;
    }
    EXPECT_EQ(Popup().getCoins, c.coins);
    EXPECT_EQ(Popup().getGemmer, c.gems);
    EXPECT_FALSE(Profile::Instance()->GotDaily());
    EXPECT_EQ(PlayCounters::Current().popups.welcomeBack, 1u);
  }
}

TEST_F(WelcomeBackScenario, NewProfileGetsNoPopupButAStamp) {
  WallClock::Pin(kStartMs);
  Boot();
  EXPECT_FALSE(Open());
  EXPECT_EQ(Profile::Instance()->LastLogin(), Now());
}

// A record from before the pets has no pet inventory: the pet slots make it
// as the scene starts, and that save stamps the record with now before the
// main screen looks. The reward is measured from the stamp the game started with.
TEST_F(WelcomeBackScenario, ASaveBeforeTheMainScreenStartsKeepsTheReward) {
  WallClock::Pin(kStartMs);
  const int64_t left = Now() - 630;
  Boot({.save = [left] {
    UserData visit;
    visit.lastLogin = left;
    visit.gotDaily = true;
    PlayerPrefs::SetString(Profile::SAVE_NAME, UserDataJson::Write(visit));
  }});
  ASSERT_TRUE(Open());
  EXPECT_EQ(Popup().getCoins, 505);
}

TEST_F(WelcomeBackScenario, PlayerIsHeldUntilTheCoinsAreTaken) {
  PlayThenReturn(630);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(P().enableMove);
  const Vector3 before = P().transform()->position();
  Drag({0, 200}, 30, {270, 300});  // a drag on the world below the card
  Release();
  EXPECT_EQ(P().transform()->position(), before);

  WallClock::Pin(kStartMs + 700 * 1000);
  ASSERT_TRUE(Tap(content::kWelcomeCoinPath));
  EXPECT_FALSE(Open());
  EXPECT_TRUE(P().enableMove);
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), 505.f);
  EXPECT_EQ(Profile::Instance()->Gem(), 0);
  EXPECT_TRUE(Profile::Instance()->GotDaily());
  EXPECT_EQ(Profile::Instance()->LastLogin(), Now());  // claiming stamps the visit
  EXPECT_EQ(PlayCounters::Current().welcomeBackCoins, 505u);
}

TEST_F(WelcomeBackScenario, UntakenRewardComesBackFromTheOldStamp) {
  PlayThenReturn(630);
  ASSERT_TRUE(Open());
  Seconds(2);  // saves while the popup is open leave the stamp alone
  Stop();
  WallClock::Pin(kStartMs + 3 * 3600 * 1000);
  Boot();
  ASSERT_TRUE(Open());
  EXPECT_EQ(Popup().getCoins, 5 + 50 * 180);
  ASSERT_TRUE(Tap(content::kWelcomeGemPath));
  EXPECT_EQ(Profile::Instance()->Gem(), 5 + 10 * 180);
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), 0.f);
}

TEST_F(WelcomeBackScenario, BothArePaidOnlyOnceTheAdvertisementPays) {
  PlayThenReturn(630, {.ads = true, .adReady = true});
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Screen().welcomeBack->activeSelf());
  EXPECT_TRUE(Popup().collect->activeSelf());
  EXPECT_FALSE(Popup().loading->activeSelf());
  ASSERT_TRUE(Tap(content::kWelcomeBothPath));
  EXPECT_TRUE(Open());  // nothing paid before the advertisement has been watched
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), 0.f);
  WatchAd();
  EXPECT_FALSE(Open());
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), 505.f);
  EXPECT_EQ(Profile::Instance()->Gem(), 105);
  EXPECT_TRUE(P().enableMove);
}

TEST_F(WelcomeBackScenario, WithoutAnAdvertisementTheBothOfferWaits) {
  PlayThenReturn(630, {.ads = true, .adReady = false});
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Popup().collect->activeSelf());
  EXPECT_TRUE(Popup().loading->activeSelf());
  ASSERT_TRUE(Tap(content::kWelcomeCoinPath));
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), 505.f);
}

}  // namespace
