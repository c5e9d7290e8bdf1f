// Interstitial pacing: launch counting, the countdown, the forced timer, the
// remote pacing values, and the game clock while an advertisement is up.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/AdsRig.h"
#include "game/data/Profile.h"
#include "game/data/UserSettings.h"
#include "game/pets/PetInventoryData.h"
#include "game/services/CloseInterAds.h"

using namespace zv;
using namespace zv::test;
using RewardType = BaseAdsManager::RewardType;

TEST(AdPacing, EachLaunchCountsOnceAndTheFirstTwoHaveNoCountdown) {
  for (int before : {0, 1}) {
    AdsRig rig(AdsRig::LaunchesBefore(before));
    rig.BringUpAds();
    bool panelSeen = false;
    // Long enough for two whole cycles: had the countdown been armed, it would have asked at 125.5
    // s and again at 246.5 s.
    while (rig.rt.clock().time < 260) {
      rig.Frames(1);
      // The panel is looked at after each frame, because it could appear and vanish again before
      // the loop ends.
      panelSeen |= rig.panel->isShown();
    }
    EXPECT_EQ(rig.ads->GameStartNum, before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GameStartNum"), before + 1);
    EXPECT_FALSE(panelSeen) << "launch " << before + 1;
    EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 0) << "launch " << before + 1;
  }
}

TEST(AdPacing, FromTheThirdLaunchACountdownInterstitialIsAskedForEvery121Seconds) {
  AdsRig rig;  // two launches before this one
  rig.BringUpAds();
  // Armed 4.5 s after start-up at INTER_ADS + 1 = 121 s: the first ask at 125.5 s.
  rig.RunUntil(119.4);
  EXPECT_FALSE(rig.panel->isShown());
  // 125.5 - 119.6 leaves 5.9 s, which reads 5 because the fraction is dropped. The ring is still
  // exactly empty at this point and reaches half at 3 s left.
  rig.RunUntil(119.6);  // under 6 s left
  EXPECT_TRUE(rig.panel->isShown());
  EXPECT_EQ(rig.panel->secondsText(), "5");
  EXPECT_FLOAT_EQ(rig.panel->fill(), 0.f);
  rig.RunUntil(122.5);  // 3 s left
  EXPECT_EQ(rig.panel->secondsText(), "3");
  EXPECT_NEAR(rig.panel->fill(), 0.5f, 0.01f);
  rig.RunUntil(125.4);
  EXPECT_EQ(rig.panel->secondsText(), "0");
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 0);
  rig.RunUntil(125.6);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 1);
  EXPECT_FALSE(rig.panel->isShown());
  EXPECT_TRUE(rig.countdown->CountDownFlag) << "the next cycle starts at once";
  // A show uses up the loaded interstitial, so the next one has to be made ready by hand or the
  // second cycle would have nothing to show.
  rig.sdk->SetReady(Format::Interstitial, true);
  // The second cycle runs from 125.5 s, so its ask falls at 125.5 + 121 = 246.5 s, between the two
  // stops.
  rig.RunUntil(246.4);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 1);
  rig.RunUntil(246.6);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 2);
}

TEST(AdPacing, ARewardedRequestRestartsTheCountdown) {
  AdsRig rig;
  rig.BringUpAds();
  rig.RunUntil(115.5);  // 10 s before the end
  // The restart comes with the request itself, before anything is displayed. The next ask moves
  // from 125.5 s to 115.5 + 121 = 236.5 s, which is why 130 s passes without an interstitial.
  rig.ads->ShowRewardAds(RewardType::Capacity, [] {});
  EXPECT_FLOAT_EQ(rig.countdown->Timer, 121.f);
  rig.RunUntil(130);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 0);
}

TEST(AdPacing, AnAdvertisementOnScreenHoldsTheClockTheAudioAndTheCountdown) {
  AdsRig rig;
  rig.BringUpAds();
  int closed = 0;
  rig.ads->onCloseInterstitial += [&] { ++closed; };
  // By 20 s the countdown has been armed for 15.5 s, so a Timer that stands still later is held by
  // the advertisement and not merely waiting to start.
  rig.RunUntil(20);
  rig.ads->ShowFalstInterstitial();
  rig.sdk->Display(Format::Interstitial);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(AudioListener::pause());
  const float left = rig.countdown->Timer;
  // With the time scale at 0 these frames add no game time, so Timer must stay equal to the last
  // bit; hence the exact comparison.
  rig.Frames(600);
  EXPECT_EQ(rig.countdown->Timer, left);
  // Taken just before the advertisement closes, so that loads made during start-up do not blur the
  // one that closing must cause.
  const int loadsBefore = rig.sdk->LoadCount(Format::Interstitial);
  rig.sdk->Hide(Format::Interstitial);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(rig.sdk->LoadCount(Format::Interstitial), loadsBefore + 1) << "loads the next one";
  EXPECT_EQ(closed, 1);
}

TEST(AdPacing, WithSoundSwitchedOffTheGameStaysMutedAfterAnAdvertisement) {
  AdsRig rig;
  rig.BringUpAds();
  // The stored setting decides what happens to the audio after an advertisement. With sound on, as
  // in the test above, the same Display and Hide end with the listener running.
  PlayerPrefs::SetInt(UserSettings::SOUND_KEY, 0);
  AudioListener::SetPause(true);  // as the main screen mutes a game whose sound is off
  rig.RunUntil(20);
  rig.ads->ShowFalstInterstitial();
  rig.sdk->Display(Format::Interstitial);
  rig.sdk->Hide(Format::Interstitial);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_TRUE(AudioListener::pause());
  // Returning from the background is a second path that could switch the audio back on, and it has
  // to respect the same setting.
  rig.ads->OnApplicationPauseOnAds(false);
  EXPECT_TRUE(AudioListener::pause());
}

TEST(AdPacing, TheCountdownGapHoldsBackEarlyCountdownInterstitialsButNotCloseButtons) {
  AdsRig rig(AdsRig::LaunchesBefore(0));
  rig.BringUpAds();
  rig.RunUntil(60);
  // At 60 s the gap of 120 s is half over, so the request is dropped. A dropped request must leave
  // the gap timer alone, or repeated early requests would push the next interstitial back for
  // good.
  rig.ads->ShowNormalInterstitial();
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 0);
  EXPECT_GT(rig.ads->_loopInterstitialTimer, 59.f) << "the gap keeps running";
  auto* closer = GameObject::Create("CloseButton")->AddComponent<CloseInterAds>();  // a popup's close button
  rig.RunUntil(100);
  // Set by hand to something other than MaxTime, so that the restart can be seen.
  rig.countdown->Timer = 3;
  closer->CloseAds();
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 1) << "first launch, inside the gap: still shown";
  EXPECT_FLOAT_EQ(rig.countdown->Timer, rig.countdown->MaxTime) << "and the countdown restarts";
  // The close button used up the loaded interstitial; without this the check below could not tell
  // a missing advertisement from a gap still running.
  rig.sdk->SetReady(Format::Interstitial, true);
  // 221 s is 121 s after the show at 100 s, so the gap is over even when counted from that show.
  rig.RunUntil(221);
  rig.ads->ShowNormalInterstitial();
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 2) << "past the gap of INTER_ADS = 120 s";
  // An accepted request starts the gap again from zero, in contrast to the refused one at 60 s.
  EXPECT_LT(rig.ads->_loopInterstitialTimer, 0.01f);
}

TEST(AdPacing, ThePetTutorialsCloseButtonWantsTwoPets) {
  AdsRig rig(AdsRig::LaunchesBefore(0));
  rig.BringUpAds();
  auto* closer = GameObject::Create("PetTutorialClose")->AddComponent<CloseInterAds>();
  PetInventoryData* pets = Profile::Instance()->PetInInventory();
  PetNewData pet;
  pet.name = "first";
  pets->AddPet(&pet);
  closer->ClosePetTutorialAds();
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 0) << "one pet";
  // The same local is refilled and added a second time, under a new id. The size check below makes
  // sure this gave a second entry before the close button is tried again.
  pet.id = 1;
  pet.name = "second";
  pets->AddPet(&pet);
  ASSERT_EQ(pets->petNewDatas.size(), 2u);
  closer->ClosePetTutorialAds();
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 1) << "two pets";
  // The pet condition still holds here, so what stops this show is the lack of a loaded
  // interstitial.
  closer->ClosePetTutorialAds();
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 1) << "nothing loaded any more";
}

TEST(AdPacing, ForcedInterstitialsRepeatEveryFORCE_ADSSecondsOfPlay) {
  AdsRig rig(AdsRig::LaunchesBefore(0));  // FORCE_ADS = 15 (the default remote value)
  rig.BringUpAds();
  // FORCE_ADS is static and other tests change it. The times below are worked out from 15, so the
  // test stops here if it differs.
  ASSERT_EQ(BaseAdsManager::FORCE_ADS, 15.f);
  rig.ads->showForceInterstitial();
  // The routine's id stands for the running cycle: the same id means the second start was ignored,
  // a different one means a new cycle has begun.
  const RoutineId first = rig.ads->ForceInter;
  rig.ads->showForceInterstitial();
  EXPECT_EQ(rig.ads->ForceInter, first) << "a second start while one runs does nothing";
  rig.RunUntil(9.9);
  EXPECT_FALSE(rig.panel->isShown());
  // The panel opens 5 s before the 15 s mark. At 10.1 s, with 4.9 s to go, it reads 5, whereas the
  // INTER_ADS countdown reads 5 at 5.9 s.
  rig.RunUntil(10.1);
  EXPECT_TRUE(rig.panel->isShown());
  EXPECT_EQ(rig.panel->secondsText(), "5");
  rig.RunUntil(12.5);
  EXPECT_EQ(rig.panel->secondsText(), "3");
  // Half of the five-second window has passed: (12.5 - 10) / 5 = 0.5.
  EXPECT_NEAR(rig.panel->fill(), 0.5f, 0.02f);
  rig.RunUntil(14.88);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 0);
  rig.RunUntil(14.93);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 1) << "shown at 14.9 s";
  EXPECT_FALSE(rig.panel->isShown());
  EXPECT_NE(rig.ads->ForceInter, first) << "the next cycle started at once";
  // The clock held by an advertisement holds the timer too.
  rig.sdk->Display(Format::Interstitial);
  rig.Frames(1200);
  rig.sdk->Hide(Format::Interstitial);
  // Game time stood still while the advertisement was up, so the next show is due at about 14.92 +
  // 14.9 = 29.82 s, whatever the 1200 frames took. The stops at 29.77 s and 29.87 s enclose it.
  rig.RunUntil(14.92 + 14.85);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 1);
  rig.RunUntil(14.92 + 14.95);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 2);
  rig.ads->stopForceInterstitial();
  EXPECT_FALSE(rig.ads->crunning);
  // Two further cycles would have ended by now, near 44.7 s and 59.6 s, had the routine not been
  // stopped.
  rig.RunUntil(60);
  EXPECT_EQ(rig.sdk->ShowCount(Format::Interstitial), 2);
}

TEST(AdPacing, RemoteValuesSetThePacingAndBadOnesKeepTheDefault) {
  struct Case {
    RecordingGameAnalytics::RemoteValues remote;
    // The values expected in use after start-up, whether taken from the remote set or left at the
    // default.
    float inter, afk, force;
    // INTER_ADS and START_ADS_LV joined by an underscore: 90.5 and 4 give "90.5_4".
    const char* line1;
    // AFK_ADS and FORCE_ADS in the same form, so 25 and 30 give "25_30".
    const char* line2;
    // One warning per rejected value; a value that is absent falls back silently.
    int warnings;
  };
  // The floors are inclusive: 29.9 is refused with a warning while 30, 10 and 15 are taken as they
  // are. A number in exponent form and an empty string count as bad too.
  const std::vector<Case> cases = {
      {{}, 120, 20, 15, "120_3", "20_15", 0},
      {{{"INTER_ADS", "90.5"}, {"START_ADS_LV", "4"}, {"AFK_ADS", "25"}, {"FORCE_ADS", "30"}},
       90.5f,
       25,
       30,
       "90.5_4",
       "25_30",
       0},
      {{{"INTER_ADS", "soon"}, {"AFK_ADS", "2.5"}, {"FORCE_ADS", "-10"}}, 120, 20, 15, "120_3", "20_15", 3},
      {{{"INTER_ADS", "1e3"}, {"START_ADS_LV", ""}}, 120, 20, 15, "120_3", "20_15", 2},
      // Below the floors (30, 10, 15): an interstitial every second would be most of the play.
      {{{"INTER_ADS", "0"}, {"AFK_ADS", "1"}, {"FORCE_ADS", "14"}}, 120, 20, 15, "120_3", "20_15", 3},
      {{{"INTER_ADS", "29.9"}}, 120, 20, 15, "120_3", "20_15", 1},
      {{{"INTER_ADS", "30"}, {"AFK_ADS", "10"}, {"FORCE_ADS", "15"}}, 30, 10, 15, "30_3", "10_15", 0},
  };
  for (const Case& c : cases) {
    // Opened before the rig, because the pacing lines are written while the rig is being built and
    // a later capture would miss them.
    LogCapture log;
    AdsRig rig(AdsRig::Remote(c.remote));
    // The pacing values are static and the second case leaves 90.5, 25 and 30 behind. The third
    // expects 120, 20 and 15, so a rejected value must fall back to the default and not to what
    // the previous rig used.
    EXPECT_EQ(BaseAdsManager::INTER_ADS, c.inter);
    EXPECT_EQ(BaseAdsManager::AFK_ADS, c.afk);
    EXPECT_EQ(BaseAdsManager::FORCE_ADS, c.force);
    bool both = false;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // log. The two lines must also be neighbours, in this order.
    for (size_t i = 0; i + 1 < log.lines().size(); ++i)
      both |= log.lines()[i].text == c.line1 && log.lines()[i + 1].text == c.line2;
    EXPECT_TRUE(both) << c.line1 << " then " << c.line2;
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<size_t>(c.warnings)) << c.line1;
  }
}

TEST(AdPacing, ARemoteINTER_ADSTakesOverTheGapInTheLoopTimersFirstFrame) {
  AdsRig rig(AdsRig::Remote({{"INTER_ADS", "30"}}));
  // Building the rig leaves the gap at its own 40 s although the remote value is already known;
  // the loop timer's first frame copies it over.
  EXPECT_FLOAT_EQ(rig.ads->LoopInterstitialCD, 40.f);
  rig.sdk->CompleteInit();
  // A value well away from zero tells a reset from plain counting: without the reset the timer
  // would end at 12 s plus a frame.
  rig.ads->_loopInterstitialTimer = 12;
  rig.Frames(1);
  EXPECT_FLOAT_EQ(rig.ads->LoopInterstitialCD, 30.f);
  EXPECT_NEAR(rig.ads->_loopInterstitialTimer, kFrame, 1e-4f) << "reset, then counting";
}

TEST(AdPacing, LaunchLogLineAndTheSetUpLine) {
  LogCapture log;
  AdsRig rig;
  rig.Frames(1);
  EXPECT_TRUE(log.Contains("Base Ads Manager Init Success!"));
  // The 3 is the two launches the rig starts with plus this one, which just meets the threshold
  // named in the line.
  EXPECT_TRUE(log.Contains("游戏启动的次数：3 >=3 时启动强制插屏"));
}

TEST(AdPacing, ASecondAdsManagerDestroysItself) {
  AdsRig rig;
  MAXAdsManager* first = rig.ads;
  rig.AddAdsManager();
  // The survivors are counted after a frame, which gives the second manager the chance to start
  // and remove itself.
  rig.Frames(1);
  EXPECT_EQ(BaseAdsManager::INSTANCE(), first);
  EXPECT_EQ(GameObject::FindObjectsOfType<BaseAdsManager>().size(), 1u);
  // Two earlier launches plus this one; had the second manager counted as well, the stored number
  // would be 4.
  EXPECT_EQ(PlayerPrefs::GetInt("GameStartNum"), 3) << "counted once";
}
