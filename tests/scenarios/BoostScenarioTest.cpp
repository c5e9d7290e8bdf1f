// The boost buttons and the magnet offer played through with the scripted ad
// network: offers that expire, paid clicks that run one countdown, the capacity
// button re-armed at the end of its boost, the motorcycle's 90 s, and the
// magnet offer, free the first time ever and paid after that, also after a restart.
#include <gtest/gtest.h>

#include <string>

#include "content/items/ItemTemplates.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/boosts/CircleAdButton.h"
#include "game/boosts/MagnetView.h"
#include "game/core/EventManager.h"
#include "game/data/Profile.h"
#include "game/services/BaseAdsManager.h"
#include "game/world/Magnet.h"
#include "tests/support/GameRig.h"

using namespace zv;
using RewardType = BaseAdsManager::RewardType;

namespace {

constexpr double kSlack = 0.05;  // seconds around a boost's end

bool Shown(const CircleAdButton& b) { return b.gameObject()->activeSelf(); }
bool Shown(const Ref<GameObject>& go) { return go->activeSelf(); }

class BoostScenario : public ::testing::Test, public test::GameRig {
 protected:
  // The game scene with the scripted ad network; with `adReady` a rewarded
  // advertisement is loaded from the start.
  void Boot(int depth = 0, bool adReady = true) {
    GameRig::Boot({.depth = depth, .ads = true, .adReady = adReady});
    Listen({GameEvent::OnSpeedupActive, GameEvent::OnSpeedupInactive, GameEvent::OnCapacityActive,
            GameEvent::OnCapacityInactive, GameEvent::OnMagnetActive, GameEvent::OnMagnetInactive,
            GameEvent::OnMotorInactive, GameEvent::OnLevelup});
  }
  CircleAdButton& Speed() { return *Screen().speedUpButton; }
  CircleAdButton& Capacity() { return *Screen().capacityButton; }
  CircleAdButton& MagnetButton() { return *Screen().magnetButton; }
  MagnetView& Offer() { return *Screen().magnetView; }
  void Post(GameEvent e, std::any param = {}) { EventManager::Instance()->PostNotification(e, nullptr, param); }
  // Down the hole: the capacity button shows (as on leaving the ladder).
  void ShowCapacityByHeight() {
    PlaceInHole();
    Post(GameEvent::OnPlayerInLadder, std::any(false));
    ASSERT_TRUE(Shown(Capacity()));
  }
};

TEST_F(BoostScenario, AnUnclickedSpeedUpOfferRunsOutAfterFifteenSeconds) {
  Boot();
  Speed().ShowButton();
  const double from = Now();
  ASSERT_TRUE(Shown(Speed()));
  RunUntil(from + 7.5);
  EXPECT_NEAR(Speed().colddownBar->fillAmount(), 0.5f, 0.01f);  // the bar runs out with the offer
  RunUntil(from + 15 - kSlack);
  EXPECT_TRUE(Shown(Speed()));
  RunUntil(from + 15 + kSlack);
  EXPECT_FALSE(Shown(Speed()));
  EXPECT_EQ(AdsAsked(), 0);
  // Offered again, it gets its full fifteen seconds again.
  Speed().ShowButton();
  const double again = Now();
  EXPECT_FLOAT_EQ(Speed().colddownBar->fillAmount(), 0.f);
  RunUntil(again + 15 - kSlack);
  EXPECT_TRUE(Shown(Speed()));
  RunUntil(again + 15 + kSlack);
  EXPECT_FALSE(Shown(Speed()));
}

TEST_F(BoostScenario, WithoutARewardedAdvertisementReadyNothingIsOffered) {
  Boot(3, /*adReady=*/false);
  Speed().ShowButton();
  Capacity().ShowCapacityButton();
  EXPECT_FALSE(Shown(Speed()));
  EXPECT_FALSE(Shown(Capacity()));
}

TEST_F(BoostScenario, APaidSpeedUpRunsOneThirtySecondCountdownAndTheSpeedComesBack) {
  Boot();
  Speed().ShowButton();
  ASSERT_TRUE(Tap(content::kSpeedUpButtonPath));
  EXPECT_EQ(AdsAsked(), 1);
  EXPECT_EQ(BaseAdsManager::rewardType(), RewardType::Capacity);
  EXPECT_FALSE(Speed().colddownBar->gameObject()->activeSelf());  // the offer no longer runs out
  EXPECT_EQ(events->Count(GameEvent::OnSpeedupActive), 0u);       // nothing until the advertisement pays
  WatchAd();
  const double paid = Now();
  EXPECT_EQ(events->Count(GameEvent::OnSpeedupActive), 1u);
  EXPECT_FLOAT_EQ(P().GetSpeed(), Player::SPEEDUP_SPEED);
  EXPECT_TRUE(Speed().isActive);
  EXPECT_FALSE(Speed().adIcon->gameObject()->activeSelf());
  EXPECT_TRUE(Speed().circleBar->gameObject()->activeSelf());

  // A tap while it runs asks for nothing.
  ASSERT_TRUE(Tap(content::kSpeedUpButtonPath));
  EXPECT_EQ(AdsAsked(), 1);
  RunUntil(paid + 20);  // past the offer's fifteen seconds: the running boost stays
  EXPECT_TRUE(Shown(Speed()));
  EXPECT_NEAR(Speed().circleBar->fillAmount(), 20.f / 30.f, 0.01f);
  RunUntil(paid + 30 - kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnSpeedupInactive), 0u);
  RunUntil(paid + 30 + kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnSpeedupInactive), 1u);
  EXPECT_FALSE(Shown(Speed()));
  EXPECT_FLOAT_EQ(P().GetSpeed(), Pawn::MOVE_SPEED);
  RunUntil(paid + 40);
  EXPECT_EQ(events->Count(GameEvent::OnSpeedupInactive), 1u);
}

TEST_F(BoostScenario, AClickWithNoAdvertisementLoadedKeepsTheOfferWithoutExpiry) {
  Boot();
  Speed().ShowButton();
  ads->sdk->SetReady(AdMediationSdk::Format::Rewarded, false);
  ASSERT_TRUE(Tap(content::kSpeedUpButtonPath));
  RunUntil(Now() + 20);
  EXPECT_TRUE(Shown(Speed()));
  EXPECT_FALSE(Speed().isActive);
  EXPECT_EQ(events->Count(GameEvent::OnSpeedupActive), 0u);
}

TEST_F(BoostScenario, TheBagOfferWithNoAdvertisementReadyLooksDisabledAndATapSaysWhy) {
  Boot(3, /*adReady=*/false);
  ShowCapacityByHeight();  // shown by height, as designed, ready or not
  Frames(CircleAdButton::READY_CHECK_FRAMES + 1);
  EXPECT_TRUE(Capacity().LooksUnavailable());
  EXPECT_FALSE(Capacity().adIcon->gameObject()->activeSelf()) << "no AD badge to tempt a tap";
  EXPECT_EQ(Capacity().face->color().r, CircleAdButton::NOT_READY_FACE.r) << "greyed";
  ASSERT_TRUE(Tap(content::kCapacityButtonPath));
  EXPECT_TRUE(Capacity().noAdTip->activeSelf()) << "the tap says why nothing happens";
  EXPECT_EQ(AdsAsked(), 0);
  Seconds(CircleAdButton::NO_AD_TIP_TIME + 0.2f);
  EXPECT_FALSE(Capacity().noAdTip->activeSelf());
  // An advertisement arrives: the offer lights up and works.
  ads->BringUpAds();
  Frames(CircleAdButton::READY_CHECK_FRAMES + 1);
  EXPECT_FALSE(Capacity().LooksUnavailable());
  EXPECT_TRUE(Capacity().adIcon->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(content::kCapacityButtonPath));
  EXPECT_EQ(AdsAsked(), 1);
}

TEST_F(BoostScenario, TheMagnetOfferWithNoAdvertisementReadyLooksDisabledAndATapSaysWhy) {
  Boot(3, /*adReady=*/false);
  Profile::Instance()->SetMagnet(true);  // the free magnet was taken long ago
  Post(GameEvent::OnMagnetPickup, std::any(0));
  ASSERT_TRUE(Offer().gameObject()->activeSelf());
  EXPECT_TRUE(Offer().LooksUnavailable());
  EXPECT_FALSE(Offer().activeBadge->activeSelf()) << "no AD badge to tempt a tap";
  EXPECT_EQ(Offer().activeFace->color().r, MagnetView::NOT_READY_FACE.r) << "greyed";
  ASSERT_TRUE(Tap(content::kMagnetActivePath));
  EXPECT_TRUE(Offer().noAdTip->activeSelf()) << "the tap says why nothing happens";
  EXPECT_EQ(AdsAsked(), 0);
  Seconds(CircleAdButton::NO_AD_TIP_TIME + 0.2f);
  EXPECT_FALSE(Offer().noAdTip->activeSelf());
  // An advertisement arrives while the offer is open: it lights up and works.
  ads->BringUpAds();
  Frames(MagnetView::READY_CHECK_FRAMES + 1);
  EXPECT_FALSE(Offer().LooksUnavailable());
  EXPECT_TRUE(Offer().activeBadge->activeSelf());
  ASSERT_TRUE(Tap(content::kMagnetActivePath));
  EXPECT_EQ(AdsAsked(), 1);
}

struct RearmCase {
  const char* name;
  bool adReadyAtTheEnd;
  friend void PrintTo(const RearmCase& c, std::ostream* os) { *os << c.name; }
};

class CapacityRearm : public BoostScenario, public ::testing::WithParamInterface<RearmCase> {};

// Re-armed whether or not an advertisement is ready as it ends: clicks work
// again once the button is shown with one ready.
TEST_P(CapacityRearm, TheCapacityCountdownEndsHiddenAndReArmed) {
  const RearmCase& c = GetParam();
  Boot(3);
  ShowCapacityByHeight();
  ASSERT_TRUE(Tap(content::kCapacityButtonPath));
  EXPECT_EQ(BaseAdsManager::rewardType(), RewardType::Capacity);
  WatchAd();
  const double paid = Now();
  EXPECT_EQ(events->Count(GameEvent::OnCapacityActive), 1u);
  EXPECT_TRUE(P().IsCapacityInfinite());
  ads->sdk->SetReady(AdMediationSdk::Format::Rewarded, c.adReadyAtTheEnd);
  RunUntil(paid + 30 - kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnCapacityInactive), 0u) << c.name;
  RunUntil(paid + 30 + kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnCapacityInactive), 1u) << c.name;
  EXPECT_FALSE(P().IsCapacityInfinite()) << c.name;
  EXPECT_FALSE(Shown(Capacity())) << c.name;
  EXPECT_FALSE(Capacity().isActive) << c.name;

  ads->sdk->SetReady(AdMediationSdk::Format::Rewarded, true);
  Post(GameEvent::OnPlayerInLadder, std::any(false));  // shown again down the hole
  ASSERT_TRUE(Shown(Capacity())) << c.name;
  EXPECT_FLOAT_EQ(Capacity().circleBar->fillAmount(), 0.f) << c.name << ": an empty ring, as offered first";
  const int asked = AdsAsked();
  ASSERT_TRUE(Tap(content::kCapacityButtonPath));
  EXPECT_EQ(AdsAsked(), asked + 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Boosts, CapacityRearm, ::testing::Values(RearmCase{"adReady", true}, RearmCase{"noAd", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostScenario, TheMotorcycleRunsNinetySeconds) {
  Boot();
  Post(GameEvent::OnMotorActive);
  const double from = Now();
  CircleAdButton& motor = *Screen().motorButton;
  EXPECT_TRUE(Shown(motor));
  EXPECT_TRUE(motor.isActive);
  RunUntil(from + 90 - kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnMotorInactive), 0u);
  EXPECT_FLOAT_EQ(P().GetSpeed(), Pawn::RIDE_SPEED);
  RunUntil(from + 90 + kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnMotorInactive), 1u);
  EXPECT_FALSE(Shown(motor));
  EXPECT_FLOAT_EQ(P().GetSpeed(), Pawn::MOVE_SPEED);
}

// --- the magnet offer -----------------------------------------------------------------------

TEST_F(BoostScenario, TheFirstMagnetIsFreeAndEveryLaterOneCostsAnAdvertisementAlsoAfterARestart) {
  Boot(3);
  PlaceInHole();
  ASSERT_FALSE(Profile::Instance()->Magnet());
  // A real magnet in land 1's hole, walked into.
  GameObject* go = Instantiate(Resources::Load<GameObject>(content::kMagnetPath), LandAt(0).digGroup.get());
  go->transform()->SetPosition(P().transform()->position());
  go->GetComponent<Magnet>()->landIdx = 0;
  go->GetComponent<Magnet>()->magnetState = Magnet::MagnetState::Normal;
  Frames(40);
  ASSERT_TRUE(Offer().gameObject()->activeSelf());
  EXPECT_EQ(Offer().landIdx, 0);
  EXPECT_TRUE(Shown(Offer().freeButton));
  EXPECT_FALSE(Shown(Offer().closeButton));
  EXPECT_FALSE(Shown(Offer().activeButton));
  const float pulseFrom = Offer().freeButton->transform()->localScale().x;
  Frames(15);
  EXPECT_GT(Offer().freeButton->transform()->localScale().x, pulseFrom);  // the free button swells

  std::vector<GameEvent> order;
  events->onEvent = [&](const test::EventRecorder::Post& p) { order.push_back(p.event); };
  ASSERT_TRUE(Tap(content::kMagnetFreePath));
  EXPECT_FALSE(Offer().gameObject()->activeSelf());
  EXPECT_EQ(AdsAsked(), 0);
  EXPECT_TRUE(Profile::Instance()->Magnet());
  EXPECT_NE(store().GetString(Profile::SAVE_NAME).value_or("").find("\"magnet\":true"), std::string::npos);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], GameEvent::OnMagnetActive);
  EXPECT_EQ(order[1], GameEvent::OnCapacityActive);
  EXPECT_TRUE(P().IsMagnetic());
  EXPECT_TRUE(MagnetButton().isActive);
  EXPECT_TRUE(Capacity().isActive);
  events->onEvent = nullptr;

  // A restart: the free magnet is gone for good.
  Boot(3);
  Post(GameEvent::OnMagnetPickup, std::any(2));
  ASSERT_TRUE(Offer().gameObject()->activeSelf());
  EXPECT_EQ(Offer().landIdx, 2);
  EXPECT_FALSE(Shown(Offer().freeButton));
  EXPECT_TRUE(Shown(Offer().closeButton));
  EXPECT_TRUE(Shown(Offer().activeButton));
  ASSERT_TRUE(Tap(content::kMagnetActivePath));
  EXPECT_EQ(AdsAsked(), 1);
  EXPECT_EQ(BaseAdsManager::rewardType(), RewardType::Capacity);
  EXPECT_TRUE(Offer().gameObject()->activeSelf());  // open until the advertisement pays
  WatchAd();
  EXPECT_FALSE(Offer().gameObject()->activeSelf());
  EXPECT_EQ(events->Count(GameEvent::OnMagnetActive), 1u);
  ASSERT_EQ(events->posts.front().event, GameEvent::OnMagnetActive);
  EXPECT_EQ(std::any_cast<int>(events->posts.front().param), 2);  // the offer's land
  EXPECT_EQ(events->Count(GameEvent::OnCapacityActive), 1u);

  // Closed, it starts nothing.
  Post(GameEvent::OnMagnetPickup, std::any(0));
  ASSERT_TRUE(Tap(content::kMagnetClosePath));
  EXPECT_FALSE(Offer().gameObject()->activeSelf());
  EXPECT_EQ(AdsAsked(), 1);
  EXPECT_EQ(events->Count(GameEvent::OnMagnetActive), 1u);
}

TEST_F(BoostScenario, AMagnetTakenWhileOneRunsRestartsBothBoostsFromTheFullThirtySeconds) {
  Boot(3);
  Post(GameEvent::OnMagnetPickup, std::any(0));
  ASSERT_TRUE(Tap(content::kMagnetFreePath));
  const double first = Now();
  RunUntil(first + 20);
  Post(GameEvent::OnMagnetPickup, std::any(0));
  ASSERT_TRUE(Tap(content::kMagnetActivePath));
  WatchAd();
  const double second = Now();
  EXPECT_NEAR(MagnetButton().circleBar->fillAmount(), 0.f, 0.01f);
  RunUntil(first + 30 + kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnMagnetInactive), 0u);
  EXPECT_EQ(events->Count(GameEvent::OnCapacityInactive), 0u);
  RunUntil(second + 30 - kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnMagnetInactive), 0u);
  RunUntil(second + 30 + kSlack);
  EXPECT_EQ(events->Count(GameEvent::OnMagnetInactive), 1u);
  EXPECT_EQ(events->Count(GameEvent::OnCapacityInactive), 1u);
  EXPECT_FALSE(P().IsMagnetic());
}

}  // namespace
