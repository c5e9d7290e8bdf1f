// Rewarded requests pay once, on the main thread, at the next frame, whatever
// thread the SDK reports the reward on and however often. The threaded cases
// also run under ThreadSanitizer (suite names RewardDispatch*).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/AdsRig.h"

using namespace zv;
using namespace zv::test;
using RewardType = BaseAdsManager::RewardType;

namespace {
// Counts the runs of a reward action and notes the thread of the latest one, so a test can check
// both how often it paid and where. The fields have no lock: a payout run on an SDK thread would
// race with the test's reads, which ThreadSanitizer can report.
struct Payout {
  int count = 0;
  std::thread::id thread;
  // The action holds a pointer to this object, so a Payout must stay alive and at the same address
  // for as long as a frame may still run the action.
  std::function<void()> Action() {
    return [this] {
      ++count;
      thread = std::this_thread::get_id();
    };
  }
};
}  // namespace

TEST(RewardDispatch, PaysOnceOnTheMainThreadAtTheNextFrameEvenWhenReportedTwice) {
  AdsRig rig;
  rig.BringUpAds();
  Payout pay;
  rig.ads->ShowRewardAds(RewardType::Test, pay.Action());
  ASSERT_EQ(rig.sdk->ShowCount(Format::Rewarded), 1);
  rig.sdk->Display(Format::Rewarded);
  // No frame runs between the two reports and the check below, so a count of 0 shows that a report
  // does not pay by itself.
  rig.sdk->GrantRewardFromOtherThread();
  rig.sdk->GrantRewardFromOtherThread();  // a flaky SDK reports it again
  EXPECT_EQ(pay.count, 0) << "nothing runs on the SDK's thread";
  // The request ends with the report, not with the payout: the type is Null again while the action
  // has yet to run.
  EXPECT_EQ(BaseAdsManager::rewardType(), RewardType::Null);
  rig.Frames(1);
  EXPECT_EQ(pay.count, 1);
  EXPECT_EQ(pay.thread, std::this_thread::get_id());
  rig.sdk->Hide(Format::Rewarded);
  // Ten spare frames after closing give a wrongly queued second payout time to show up.
  rig.Frames(10);
  EXPECT_EQ(pay.count, 1);
  // Two reports still make one paid, one shown and one requested. The counters are static, so
  // these exact values also need them to start this test at zero.
  EXPECT_EQ(BaseAdsManager::counters().adsPaid, 1u);
  EXPECT_EQ(BaseAdsManager::counters().adsShown, 1u);
  EXPECT_EQ(BaseAdsManager::counters().adsRequested, 1u);
}

TEST(RewardDispatch, RacingNotificationsFromManyThreadsPayOnce) {
  AdsRig rig;
  rig.BringUpAds();
  for (int round = 0; round < 20; ++round) {
    Payout pay;
    // BringUpAds runs once, before the loop, so each round marks an advertisement as ready itself.
    rig.sdk->SetReady(Format::Rewarded, true);
    rig.ads->ShowRewardAds(RewardType::Capacity, pay.Action());
    // Holds the four threads in a spin until all have been created, so that their reports overlap
    // instead of arriving one by one.
    std::atomic<bool> go{false};
    std::vector<std::thread> sdkThreads;
    for (int t = 0; t < 4; ++t)
      sdkThreads.emplace_back([&] {
        while (!go.load()) std::this_thread::yield();
        rig.sdk->GrantReward();
      });
    go = true;
    // The main thread keeps running frames while the notifications arrive.
    for (int f = 0; f < 3; ++f) rig.Frames(1);
    // Joining first means every report has been made before the last frames run; those two frames
    // then pay anything that arrived after the loop above. The threads also use go by reference,
    // so they must end within the round.
    for (auto& t : sdkThreads) t.join();
    rig.Frames(2);
    EXPECT_EQ(pay.count, 1) << "round " << round;
  }
}

TEST(RewardDispatch, OnlyARewardEarnedOnALoadedAdvertisementPays) {
  struct Case {
    const char* name;
    bool loaded;
    RewardType type;
    // Plays the SDK's part after the request was made; no frame runs until it returns.
    std::function<void(ScriptedAdSdk&)> sdkDoes;
    int paid;
  };
  const std::vector<Case> cases = {
      {"watched to the end", true, RewardType::Worker,
       [](ScriptedAdSdk& s) {
         s.Display(Format::Rewarded);
         s.GrantReward();
         s.Hide(Format::Rewarded);
       },
       1},
      // Some networks tell of the reward only after the advertisement has closed.
      {"rewarded after it closed", true, RewardType::Worker,
       [](ScriptedAdSdk& s) {
         s.Display(Format::Rewarded);
         s.Hide(Format::Rewarded);
         s.GrantReward();
       },
       1},
      {"closed early", true, RewardType::Worker,
       [](ScriptedAdSdk& s) {
         s.Display(Format::Rewarded);
         s.Hide(Format::Rewarded);
       },
       0},
      {"failed to show", true, RewardType::Worker, [](ScriptedAdSdk& s) { s.FailToDisplay(Format::Rewarded); }, 0},
      {"nothing loaded", false, RewardType::Worker, [](ScriptedAdSdk&) {}, 0},
      {"requested as Null", true, RewardType::Null,
       [](ScriptedAdSdk& s) {
         s.Display(Format::Rewarded);
         s.GrantReward();
         s.Hide(Format::Rewarded);
       },
       0},
  };
  for (const Case& c : cases) {
    AdsRig rig;
    // Only the initialization is completed here, so whether an advertisement is loaded depends on
    // the case alone.
    rig.sdk->CompleteInit();
    if (c.loaded) rig.sdk->LoadSucceeds(Format::Rewarded);
    Payout pay;
    rig.ads->ShowRewardAds(c.type, pay.Action());
    // Showing depends on loading, not on the type: the Null request is shown too, and only its
    // payout is withheld.
    EXPECT_EQ(rig.sdk->ShowCount(Format::Rewarded), c.loaded ? 1 : 0) << c.name;
    c.sdkDoes(*rig.sdk);
    rig.Frames(5);
    EXPECT_EQ(pay.count, c.paid) << c.name;
  }
}

TEST(RewardDispatch, ARewardWithNoRequestPendingPaysNothing) {
  AdsRig rig;
  rig.BringUpAds();
  Payout pay;
  rig.ads->ShowRewardAds(RewardType::Moto, pay.Action());
  rig.sdk->GrantReward();
  rig.Frames(1);
  // The frame above has paid already, so this report finds no request, and the count stays at 1
  // after two more frames.
  rig.sdk->GrantRewardFromOtherThread();  // the request was paid already
  rig.Frames(2);
  EXPECT_EQ(pay.count, 1);
}

// A reward belongs to the advertisement that earned it, whatever was asked for
// since: a request made after it closed (nothing loaded yet) or while it was on
// screen is not paid by its reward.
TEST(RewardDispatch, ALateRewardPaysTheRequestThatShowedTheAdvertisementNotALaterOne) {
  // With false, the advertisement closes before B asks; with true, it is still on screen. The
  // reward comes after B's request in both passes.
  for (const bool laterWhileOnScreen : {false, true}) {
    AdsRig rig;
    rig.BringUpAds();
    Payout a, b;
    rig.ads->ShowRewardAds(RewardType::Worker, a.Action());
    ASSERT_EQ(rig.sdk->ShowCount(Format::Rewarded), 1);
    rig.sdk->Display(Format::Rewarded);
    if (!laterWhileOnScreen) rig.sdk->Hide(Format::Rewarded);
    rig.ads->ShowRewardAds(RewardType::Moto, b.Action());  // nothing is loaded: not shown
    EXPECT_EQ(rig.sdk->ShowCount(Format::Rewarded), 1);
    // B's request, though not shown, becomes the current type once A's advertisement has closed,
    // but does not replace Worker while that one is on screen. So the type alone can't tell whom a
    // late reward should pay.
    EXPECT_EQ(BaseAdsManager::rewardType(), laterWhileOnScreen ? RewardType::Worker : RewardType::Moto);
    rig.sdk->GrantReward();
    if (laterWhileOnScreen) rig.sdk->Hide(Format::Rewarded);
    rig.Frames(3);
    EXPECT_EQ(a.count, 1) << "while on screen: " << laterWhileOnScreen;
    EXPECT_EQ(b.count, 0) << "while on screen: " << laterWhileOnScreen;
    // B's own advertisement pays B, once.
    rig.sdk->LoadSucceeds(Format::Rewarded);
    // B has to ask again: its first request was not shown and left nothing behind that a later
    // load would pay.
    rig.ads->ShowRewardAds(RewardType::Moto, b.Action());
    rig.sdk->Display(Format::Rewarded);
    rig.sdk->GrantReward();
    rig.sdk->Hide(Format::Rewarded);
    // A repeat after closing. B was paid by the report two lines up, so its count must stay at 1,
    // and A must not be paid a second time.
    rig.sdk->GrantReward();
    rig.Frames(3);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
  }
}

TEST(RewardDispatch, AnAdvertisementThatFailsToShowEndsItsRequest) {
  AdsRig rig;
  rig.BringUpAds();
  Payout a;
  rig.ads->ShowRewardAds(RewardType::Capacity, a.Action());
  rig.sdk->FailToDisplay(Format::Rewarded);
  // Checked before any frame runs: the failure itself clears the request, which leaves the reward
  // reported next with nothing to pay.
  EXPECT_EQ(BaseAdsManager::rewardType(), RewardType::Null);
  rig.sdk->GrantReward();  // a confused network
  rig.Frames(3);
  EXPECT_EQ(a.count, 0);
}

TEST(RewardDispatch, APayoutRestartsTheInterstitialGap) {
  AdsRig rig(AdsRig::LaunchesBefore(0));  // no countdown interstitial resets the gap meanwhile
  rig.BringUpAds();
  // Lets the timer climb past 120 first, so that the small value at the end can only come from a
  // reset.
  rig.RunUntil(130);
  EXPECT_GT(rig.ads->_loopInterstitialTimer, 120.f);
  rig.ads->ShowRewardAds(RewardType::Black, [] {});
  // No Display or Hide is scripted here, so neither of them can be what reset the timer.
  rig.sdk->GrantRewardFromOtherThread();
  rig.Frames(1);
  // The bound is slightly above zero to leave room for time counted by the frame itself.
  EXPECT_LT(rig.ads->_loopInterstitialTimer, 0.1f);
}

TEST(ThreadedCallbackManager, ActionsRunInOrderAndAnActionQueuedByAnActionWaitsAFrame) {
  AdsRig rig;
  std::vector<int> ran;
  ThreadedCallbackManager::AddCallback([&] { ran.push_back(1); });
  ThreadedCallbackManager::AddCallback([&] {
    ran.push_back(2);
    ThreadedCallbackManager::AddCallback([&] { ran.push_back(3); });
  });
  rig.Frames(1);
  // The third action was added while the first two were being run and is not picked up by the same
  // frame. Otherwise an action that queues itself again could keep a frame from ever ending.
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  rig.Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(ThreadedCallbackManager, ASecondCopyDestroysItselfAndTheFirstStays) {
  AdsRig rig;
  ThreadedCallbackManager* first = ThreadedCallbackManager::instance();
  GameObject* copy = GameObject::Create("Copy");
  copy->AddComponent<ThreadedCallbackManager>();
  int ran = 0;
  // Queued while both copies exist: a count of 1 after two frames shows that the action was
  // neither lost with the copy nor run by both.
  ThreadedCallbackManager::AddCallback([&] { ++ran; });
  rig.Frames(2);
  EXPECT_EQ(ThreadedCallbackManager::instance(), first);
  EXPECT_EQ(GameObject::Find("Copy"), nullptr);
  EXPECT_EQ(ran, 1);
}
