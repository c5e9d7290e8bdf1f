// The mediation adapter: retries, the app-open policy, analytics reports and
// the banner.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/AdsRig.h"
#include "game/services/GameInit.h"

using namespace zv;
using namespace zv::test;
using Row = RecordingGameAnalytics::AdEvent;

namespace {
// Game seconds from now until the SDK is asked to load `f` again.
double SecondsUntilNextLoad(AdsRig& rig, Format f) {
  // Loads are counted from here, so earlier ones for the same kind do not matter.
  const int before = rig.sdk->LoadCount(f);
  const double start = rig.rt.clock().time;
  // The cap of 6000 frames is about 100 s, above the longest wait of 64 s. If no load comes, the
  // time returned is too long and fails the caller's comparison.
  for (int frame = 0; frame < 60 * 100 && rig.sdk->LoadCount(f) == before; ++frame) rig.Frames(1);
  return rig.rt.clock().time - start;
}
}  // namespace

TEST(MAXAdsManager, StartsTheSdkWithTheKeyAndPreparesEveryKindOnceItIsUp) {
  AdsRig rig;
  EXPECT_TRUE(rig.sdk->initializeRequested);
  EXPECT_EQ(rig.sdk->sdkKey, "test-key");
  EXPECT_TRUE(rig.sdk->loads.empty()) << "nothing loads before the SDK is up";
  // Must be answerable before the SDK is up, since the ad buttons may ask at that time.
  EXPECT_FALSE(rig.ads->RewardedAdsIsReady());
  rig.sdk->CompleteInit();
  // Comparing the whole list fixes the order as well as the unit of each kind: app-open is asked
  // for first, the banner last.
  EXPECT_EQ(rig.sdk->loads, (std::vector<std::pair<Format, std::string>>{{Format::AppOpen, "open-unit"},
                                                                         {Format::Interstitial, "inter-unit"},
                                                                         {Format::Rewarded, "reward-unit"},
                                                                         {Format::Banner, "banner-unit"}}));
  EXPECT_TRUE(rig.ads->_startLoopInterstitialAds);
  EXPECT_TRUE(rig.sdk->bannerCreated);
  EXPECT_FALSE(rig.sdk->bannerShown) << "hidden until a scene has loaded";
  EXPECT_EQ(rig.sdk->bannerColor.a, 1.f);
}

TEST(MAXAdsManager, FailedLoadsRetryAfter2To64SecondsAndASuccessStartsTheSeriesAgain) {
  AdsRig rig;
  rig.sdk->CompleteInit();
  // The wait doubles with each failure in a row, 2 to the power of the count, and stops growing at
  // the sixth: 2^6 = 64, so the seventh waits 64 s too. The helper returns when the retry is asked
  // for, and the next failure answers that retry.
  for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
    rig.sdk->LoadFails(Format::Interstitial);
    EXPECT_NEAR(SecondsUntilNextLoad(rig, Format::Interstitial), expected, 0.02) << "after a failure";
  }
  rig.sdk->LoadSucceeds(Format::Rewarded);  // either kind resets the shared count
  // The count was back at zero after the success, so this failure is the first of a new series and
  // waits 2 s.
  rig.sdk->LoadFails(Format::Rewarded);
  EXPECT_NEAR(SecondsUntilNextLoad(rig, Format::Rewarded), 2.0, 0.02);
  // No success came in between, so the rewarded failure above still counts and this one is the
  // second: 2^2 = 4 s.
  rig.sdk->LoadFails(Format::Interstitial);
  EXPECT_NEAR(SecondsUntilNextLoad(rig, Format::Interstitial), 4.0, 0.02) << "one counter for both kinds";
}

TEST(MAXAdsManager, AFailedShowLoadsAgainAtOnce) {
  AdsRig rig;
  rig.BringUpAds();
  // Both counts are taken before the failures, so the loads made at start-up are left out.
  const int inter = rig.sdk->LoadCount(Format::Interstitial), reward = rig.sdk->LoadCount(Format::Rewarded);
  rig.sdk->FailToDisplay(Format::Interstitial);
  rig.sdk->FailToDisplay(Format::Rewarded);
  // No frame has run since the failure, so the load was asked for inside the callback. A failed
  // load waits for the back-off instead.
  EXPECT_EQ(rig.sdk->LoadCount(Format::Interstitial), inter + 1);
  EXPECT_EQ(rig.sdk->LoadCount(Format::Rewarded), reward + 1);
}

TEST(MAXAdsManager, AppOpenShowsAtItsFirstLoadAndThenAtEachReturnFromTheBackground) {
  AdsRig rig;
  rig.sdk->CompleteInit();
  rig.rt.NotifyApplicationPause(false);  // before the first chance: nothing
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 0);
  // The first load uses up the one automatic show: canOpenAd turns false, and from then on a show
  // needs a return from the background.
  rig.sdk->LoadSucceeds(Format::AppOpen);
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 1);
  EXPECT_TRUE(rig.ads->appopened);
  EXPECT_FALSE(rig.ads->canOpenAd);
  rig.sdk->Display(Format::AppOpen);
  EXPECT_EQ(Time::timeScale(), 0.f);
  rig.sdk->Hide(Format::AppOpen);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(rig.sdk->LoadCount(Format::AppOpen), 2) << "loads the next one";
  rig.sdk->LoadSucceeds(Format::AppOpen);
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 1) << "a later load shows nothing by itself";
  // Going to the background shows nothing; the return with false is what asks for the
  // advertisement.
  rig.rt.NotifyApplicationPause(true);
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 1);
  rig.rt.NotifyApplicationPause(false);
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 2);
  // The show just before used up the loaded advertisement, and since it was not closed no new one
  // has been requested.
  rig.rt.NotifyApplicationPause(false);  // back again, nothing loaded: nothing
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 2);
  rig.sdk->LoadFails(Format::AppOpen);
  // Three seconds cover the first back-off of 2 s. The count of 3 is made up of the load at
  // start-up, the one after closing, and this retry.
  rig.Frames(60 * 3);
  EXPECT_EQ(rig.sdk->LoadCount(Format::AppOpen), 3) << "a failed app-open load is tried again";
}

TEST(MAXAdsManager, AnAppOpenThatFailsToShowLoadsTheNextOneAndKeepsTheClockRunning) {
  AdsRig rig;
  rig.sdk->CompleteInit();
  rig.sdk->LoadSucceeds(Format::AppOpen);  // shown at once
  ASSERT_EQ(rig.sdk->ShowCount(Format::AppOpen), 1);
  // Display was not reported, so the clock was not stopped. The failure has to fetch a replacement
  // itself because no Hide will follow to do it.
  rig.sdk->FailToDisplay(Format::AppOpen);
  EXPECT_EQ(rig.sdk->LoadCount(Format::AppOpen), 2) << "the next one is loaded";
  EXPECT_EQ(Time::timeScale(), 1.f);
  // The automatic show is spent even though it failed, so this load waits for the return from the
  // background.
  rig.sdk->LoadSucceeds(Format::AppOpen);
  rig.rt.NotifyApplicationPause(true);
  rig.rt.NotifyApplicationPause(false);
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 2) << "and shown at the next return to the game";
}

TEST(MAXAdsManager, ReportsEveryShowClickAndFailureUnderApplovin) {
  AdsRig rig;
  rig.BringUpAds();
  // App-open advertisements are reported under the type Interstitial and are told apart by the
  // placement OpenApp. The row appears although Display is not called for them here.
  rig.sdk->LoadSucceeds(Format::AppOpen);  // shown at once
  rig.ads->ShowFalstInterstitial();
  rig.sdk->Display(Format::Interstitial);
  rig.sdk->Click(Format::Interstitial);
  rig.sdk->Hide(Format::Interstitial);
  rig.ads->ShowRewardAds(BaseAdsManager::RewardType::Pet, [] {});
  rig.sdk->Display(Format::Rewarded);
  rig.sdk->Hide(Format::Rewarded);
  // The first rewarded advertisement was used up by the Pet request, so another must be ready
  // before Capacity can be shown.
  rig.sdk->SetReady(Format::Rewarded, true);
  rig.ads->ShowRewardAds(BaseAdsManager::RewardType::Capacity, [] {});
  rig.sdk->Display(Format::Rewarded);
  rig.sdk->Click(Format::Rewarded);
  // The click and the failure carry the placement of the request they belong to, so Capacity has
  // to be remembered from the show onwards.
  rig.sdk->FailToDisplay(Format::Rewarded);
  // A load that fails is reported as FailedShow too, the same action as a failed display.
  rig.sdk->LoadFails(Format::Interstitial);
  // The banner has no separate show event in this sequence: a successful load is what reports its
  // Show.
  rig.sdk->LoadSucceeds(Format::Banner);
  rig.sdk->LoadFails(Format::Banner);
  rig.sdk->Click(Format::Banner);
  const std::vector<Row> expected = {
      {"Show", "Interstitial", "applovin", "OpenApp"},
      {"Show", "Interstitial", "applovin", "Interstitial"},
      {"Clicked", "Interstitial", "applovin", "Interstitial"},
      {"Show", "RewardedVideo", "applovin", ""},  // Pet requests carry no placement
      {"Show", "RewardedVideo", "applovin", "Capacity"},
      {"Clicked", "RewardedVideo", "applovin", "Capacity"},
      {"FailedShow", "RewardedVideo", "applovin", "Capacity"},
      {"FailedShow", "Interstitial", "applovin", "Interstitial"},
      {"Show", "Banner", "applovin", "Banner"},
      {"FailedShow", "Banner", "applovin", "Banner"},
      {"Clicked", "Banner", "applovin", "Banner"},
  };
  const std::vector<Row> got = rig.analytics->records().adEvents;
  // Stops the test on a length mismatch, since the loop indexes both lists together.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].action, expected[i].action) << i;
    EXPECT_EQ(got[i].adType, expected[i].adType) << i;
    EXPECT_EQ(got[i].network, expected[i].network) << i;
    EXPECT_EQ(got[i].placement, expected[i].placement) << i;
  }
}

TEST(MAXAdsManager, PlacementsOfTheRewardTypes) {
  using T = BaseAdsManager::RewardType;
  // These strings end up in the analytics rows, so they are fixed here apart from the enumerator
  // names: Moto is sent as Motorcycle and Black as Black market. Null and Pet give an empty
  // placement.
  const std::vector<std::pair<T, std::string>> table = {{T::Null, ""},
                                                        {T::Test, "Test"},
                                                        {T::Pet, ""},
                                                        {T::Worker, "Worker"},
                                                        {T::Moto, "Motorcycle"},
                                                        {T::WelcomeBoth, "Welcome Reward"},
                                                        {T::Treasue, "Treasue"},
                                                        {T::Capacity, "Capacity"},
                                                        {T::Black, "Black market"},
                                                        {T::GetMoney, "Get_Money"},
                                                        {T::DoubleMoney, "Double_Money"},
                                                        {T::GetSkin, "Get_Skin"}};
  for (const auto& [type, placement] : table) EXPECT_EQ(BaseAdsManager::Placement(type), placement);
}

TEST(MAXAdsManager, TheBannerShowsFiveSecondsAfterEachSceneLoad) {
  AdsRig rig;
  SceneManager::AddToBuild(301, "Next", [] {});
  rig.sdk->CompleteInit();
  SceneManager::LoadScene(301);
  // Lets the scene load take effect, which starts the five seconds. With these two frames the
  // stops lie at about 4.93 s and 5.13 s after it.
  rig.Frames(2);
  rig.RunUntil(rig.rt.clock().time + 4.9);
  EXPECT_FALSE(rig.sdk->bannerShown);
  rig.RunUntil(rig.rt.clock().time + 0.2);
  EXPECT_TRUE(rig.sdk->bannerShown);
}

TEST(MAXAdsManager, RevenueReportsGoToAnalytics) {
  AdsRig rig;
  rig.BringUpAds();
  rig.Frames(1);  // the adapter's start subscribes analytics
  ScriptedAdSdk& s = *rig.sdk;
  // The event is raised on each of the four kinds in turn, so a kind whose subscription is lost
  // shows up as a missing row.
  for (AdMediationSdk::AdEvent* event : {&s.OnAppOpenAdRevenuePaidEvent, &s.OnInterstitialAdRevenuePaidEvent,
                                         &s.OnRewardedAdRevenuePaidEvent, &s.OnBannerAdRevenuePaidEvent})
    event->Invoke("some-unit", {"some-unit", "scripted", "", 0.02});
  const auto& rows = rig.analytics->records().revenue;
  // Also guards the access to the first row below.
  ASSERT_EQ(rows.size(), 4u) << "every kind's revenue, app-open and interstitial too";
  EXPECT_EQ(rows[0].adUnit, "some-unit");
  EXPECT_DOUBLE_EQ(rows[0].revenue, 0.02);
}

TEST(MAXAdsManager, AFailedAppOpenLoadIsTriedAgainWithTheSameBackOff) {
  AdsRig rig;
  rig.sdk->CompleteInit();
  // Starts at 2 s because nothing has failed in this rig yet, and doubles as it does for the other
  // kinds.
  for (double expected : {2.0, 4.0, 8.0}) {
    rig.sdk->LoadFails(Format::AppOpen);
    EXPECT_NEAR(SecondsUntilNextLoad(rig, Format::AppOpen), expected, 0.02);
  }
  // Failed loads do not use up the automatic show, so the first load that succeeds after three
  // failures still opens the advertisement.
  rig.sdk->LoadSucceeds(Format::AppOpen);
  EXPECT_EQ(rig.sdk->ShowCount(Format::AppOpen), 1) << "the first chance is still open";
}

TEST(MAXAdsManager, TheBannerShowsWhenTheSdkComesUpAfterTheGameSceneLoaded) {
  AdsRig rig;
  SceneManager::AddToBuild(GameInit::kGameSceneIndex, "Game", [] {});
  // The scene comes in while the SDK is still down, so the scene load alone cannot bring up the
  // banner; the SDK's start has to make up for it.
  SceneManager::LoadScene(GameInit::kGameSceneIndex);
  rig.Frames(2);
  rig.sdk->CompleteInit();  // a slow network: the SDK is up only now
  // Five seconds counted from the SDK's start, with 0.1 s to spare.
  rig.RunUntil(rig.rt.clock().time + 5.1);
  EXPECT_TRUE(rig.sdk->bannerShown);
}
