// The depth-unlock, monument, settings and treasure popups through real taps:
// their texts, the hold on the player, the switches taking effect at once and
// kept, and a found treasure that survives a stop with its popup open and is
// paid once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/MainScreen.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserSettings.h"
#include "game/fx/GameVibrate.h"
#include "game/ui/FoundTreasure.h"
#include "game/ui/MonumentPop.h"
#include "game/ui/SettingPop.h"
#include "game/ui/UnlockPop.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

class PopupScenario : public ::testing::Test, public test::GameRig {
 protected:
  bool Shown(const GameObject* go) { return go && go->activeSelf(); }
  FoundTreasure& Treasure() { return *Screen().foundTreasure->GetComponent<FoundTreasure>(); }
  // A land whose treasure lies in the layer under depth 5, with the player down
  // in the hole finishing that layer: the treasure is found.
  void FindTreasure(bool adReady) {
    Boot({.depth = 5,
          .save = [] { LandProfile::Instance()->FindOrAddLandData(0).SetTreasureDepth(5); },
          .ads = true,
          .adReady = adReady});
    PlaceInHole();
    std::vector<int> undug;
    for (int id = 0; id < LandData::kTileCount; ++id)
      if (!LandAt(0).landData->IsTileIdExist(id)) undug.push_back(id);
    for (size_t i = 0; i + 1 < undug.size(); ++i) LandAt(0).RecordDugTile(undug[i]);
    // Standing on the floor the last tile opens, as a digger does once it falls through.
    P().transform()->SetPosition(LandAt(0).digGroup->TransformPoint({0, (1.f - 6.f) * Land::LAYER_HEIGHT, 0}));
    LandAt(0).RecordDugTile(undug.back());
    Frames(2);
  }
  float Coins() { return Profile::Instance()->Coin(); }
  int Waiting() { return LandProfile::Instance()->FindOrAddLandData(0).foundTreasureIdx; }
};

TEST_F(PopupScenario, TheUnlockPopupTellsWhatADepthMarkOpened) {
  Boot();
  LandProfile::Instance()->FindOrAddLandData(0).SetDepth(100);
  EventManager::Instance()->PostNotification(GameEvent::OnDepthUnlock, nullptr, std::any(0));
  Frames(1);
  UnlockPop& pop = *Screen().unlockPop;
  ASSERT_TRUE(Shown(pop.gameObject()));
  EXPECT_EQ(pop.landTxt->text(), "HOLE #1");
  EXPECT_EQ(pop.depthTxt->text(), "DEPTH 100");
  EXPECT_EQ(pop.itemTxt->text(), "ELEVATOR UNLOCKED");
  EXPECT_EQ(pop.infoTxt->text(), "You can now use the elevator!");
  EXPECT_EQ(pop.unlockIcon->sprite().get(), Resources::Load<Sprite>("UI/popup/UnlockIcon2"));
  EXPECT_FALSE(P().enableMove);
  ASSERT_TRUE(Tap(content::kUnlockPopClosePath));
  EXPECT_FALSE(Shown(pop.gameObject()));
  EXPECT_TRUE(P().enableMove);
  EXPECT_EQ(PlayCounters::Current().popups.unlock, 1u);
}

TEST_F(PopupScenario, DepthNewsWaitsUnderThePetScreensAndForThePlayerInItsLand) {
  Boot({.save = [] { LandProfile::Instance()->SetUnlockRemain(0, 3, 0); }});  // the bridge to land 2 is open
  PlaceOnSurface(0);
  UnlockPop& pop = *Screen().unlockPop;
  auto reach = [](int land, int depth) {
    LandProfile::Instance()->FindOrAddLandData(land).SetDepth(depth);
    EventManager::Instance()->PostNotification(GameEvent::OnDepthUnlock, nullptr, std::any(land));
  };

  // Land 1 reaches depth 10 while the pet inventory lies over the screen: the
  // news waits until it is closed.
  ASSERT_TRUE(Tap("HUD/PetButton"));
  ASSERT_TRUE(Shown(GameObject::Find("PetSystem/Canvas/PetInventory")));
  reach(0, 10);
  Seconds(1);
  EXPECT_FALSE(Shown(pop.gameObject())) << "no news under a pet screen";
  ASSERT_TRUE(Tap("PetSystem/Canvas/PetInventory/Panel/CloseButton"));
  Seconds(0.5f);
  ASSERT_TRUE(Shown(pop.gameObject()));
  EXPECT_EQ(pop.landTxt->text(), "HOLE #1");
  EXPECT_EQ(pop.itemTxt->text(), "GEMS UNLOCKED");
  ASSERT_TRUE(Tap(content::kUnlockPopClosePath));

  // Land 2's worker reaches depth 100 (and digs on) while the player is in land
  // 1: the news is told when the player walks into land 2, for the mark reached.
  reach(1, 100);
  LandProfile::Instance()->FindOrAddLandData(1).SetDepth(101);
  Seconds(2);
  EXPECT_FALSE(Shown(pop.gameObject())) << "land 2's news is not told in land 1";
  EXPECT_TRUE(P().enableMove);
  PlaceOnSurface(1);
  Seconds(0.5f);
  ASSERT_TRUE(Shown(pop.gameObject()));
  EXPECT_EQ(pop.landTxt->text(), "HOLE #2");
  EXPECT_EQ(pop.depthTxt->text(), "DEPTH 100");
  EXPECT_EQ(pop.itemTxt->text(), "ELEVATOR UNLOCKED");
  ASSERT_TRUE(Tap(content::kUnlockPopClosePath));
  Seconds(1);
  EXPECT_FALSE(Shown(pop.gameObject())) << "each news is told once";
  EXPECT_EQ(PlayCounters::Current().popups.unlock, 2u);
}

TEST_F(PopupScenario, TheMonumentPopupNamesTheLandAndItsNewMineValue) {
  struct Case {
    int land;
    const char* hole;
    const char* info;
  };
  for (const Case& c :
       {Case{0, "HOLE #1", "Ball value went up from 1 to 10"}, Case{7, "HOLE #8", "Ball value went up from 8 to 80"}}) {
    Boot();
    EventManager::Instance()->PostNotification(GameEvent::OnMonumentFinish, nullptr, std::any(c.land));
    MonumentPop& pop = *Screen().monumentPop;
    ASSERT_TRUE(Shown(pop.gameObject()));
    EXPECT_EQ(pop.landTxt->text(), c.hole);
    EXPECT_EQ(pop.infoTxt->text(), c.info);
    EXPECT_FALSE(P().enableMove);
    ASSERT_TRUE(Tap(content::kMonumentPopClosePath));
    EXPECT_FALSE(Shown(pop.gameObject()));
    EXPECT_TRUE(P().enableMove);
  }
}

TEST_F(PopupScenario, SoundAndVibrationSwitchedOffTakeEffectAtOnceAndAreKept) {
  Boot();
  ASSERT_TRUE(Tap(content::kSettingButtonPath));
  SettingPop& pop = *Screen().settingPop->GetComponent<SettingPop>();
  ASSERT_TRUE(Shown(pop.gameObject()));
  EXPECT_TRUE(P().enableMove) << "the settings do not hold the player";
  EXPECT_EQ(pop.SoundTxt->text(), "On");
  EXPECT_FALSE(Shown(pop.SoundSlash.get()));
  ASSERT_TRUE(Tap(content::kSettingSoundPath));
  EXPECT_EQ(pop.SoundTxt->text(), "Off");
  EXPECT_TRUE(Shown(pop.SoundSlash.get()));
  EXPECT_TRUE(AudioListener::pause()) << "every sound stops at once";
  ASSERT_TRUE(Tap(content::kSettingVibratePath));
  EXPECT_EQ(pop.VibrateTxt->text(), "Off");
  EXPECT_TRUE(GameVibrate::Stop()) << "the next pulse is already stopped";
  ASSERT_TRUE(Tap(content::kSettingClosePath));
  EXPECT_FALSE(Shown(pop.gameObject()));

  Boot();  // a restart: the switches as kept, silent from the start
  EXPECT_EQ(PlayerPrefs::GetInt(UserSettings::SOUND_KEY, 1), 0);
  EXPECT_TRUE(AudioListener::pause());
  ASSERT_TRUE(Tap(content::kSettingButtonPath));
  SettingPop& again = *Screen().settingPop->GetComponent<SettingPop>();
  EXPECT_EQ(again.SoundTxt->text(), "Off");
  EXPECT_EQ(again.VibrateTxt->text(), "Off");
  EXPECT_TRUE(Shown(again.VibrateSlash.get()));
  ASSERT_TRUE(Tap(content::kSettingVibratePath));
  ASSERT_TRUE(Tap(content::kSettingSoundPath));
  EXPECT_FALSE(GameVibrate::Stop());
  EXPECT_FALSE(AudioListener::pause());
}

// Stopped with the popup open, the game offers the treasure again at the next
// start; sold at once it pays 500, once, and is offered no more.
TEST_F(PopupScenario, AFoundTreasureSurvivesAStopAndIsPaidOnce) {
  FindTreasure(false);
  ASSERT_TRUE(Shown(Screen().foundTreasure.get()));
  EXPECT_FALSE(P().enableMove);
  EXPECT_GE(Waiting(), 0) << "the find waits in the record";
  const std::string name = Treasure().Tname->text();
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(Shown(Treasure().loadText.get())) << "no advertisement ready";
  EXPECT_FALSE(Shown(Treasure().prisText.get()));
  ASSERT_TRUE(Tap(content::kTreasureAdSellPath));
  EXPECT_TRUE(Shown(Screen().foundTreasure.get())) << "without an advertisement the offer does nothing";
  const float before = Coins();

  Boot({.ads = true});  // the game was stopped with the popup open
  ASSERT_TRUE(Shown(Screen().foundTreasure.get())) << "offered again";
  EXPECT_EQ(Treasure().Tname->text(), name);
  EXPECT_FLOAT_EQ(Coins(), before);
  ASSERT_TRUE(Tap(content::kTreasureSellPath));
  EXPECT_FALSE(Shown(Screen().foundTreasure.get()));
  EXPECT_FLOAT_EQ(Coins(), before + 500.f);
  EXPECT_EQ(Waiting(), -1);
  EXPECT_TRUE(P().enableMove);

  Boot({.ads = true});
  EXPECT_FALSE(Shown(Screen().foundTreasure.get())) << "paid: offered no more";
  EXPECT_FLOAT_EQ(Coins(), before + 500.f);
}

TEST_F(PopupScenario, ATreasureSoldForAnAdvertisementPays2000) {
  FindTreasure(true);
  ASSERT_TRUE(Shown(Screen().foundTreasure.get()));
  EXPECT_TRUE(Shown(Treasure().prisText.get()));
  EXPECT_FALSE(Shown(Treasure().loadText.get()));
  const float before = Coins();
  ASSERT_TRUE(Tap(content::kTreasureAdSellPath));
  EXPECT_EQ(AdsAsked(), 1);
  WatchAd();
  Frames(2);
  EXPECT_FLOAT_EQ(Coins(), before + 2000.f);
  EXPECT_FALSE(Shown(Screen().foundTreasure.get()));
  EXPECT_EQ(Waiting(), -1);
}

}  // namespace
