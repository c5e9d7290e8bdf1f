// The motorcycle ride point on land 1: locked with its hint until land 1's
// bridge is paid, then a ride for a rewarded advertisement at 9 units per
// second on the surface while the parked motorcycle is away, back when the
// 90 s boost ends; nothing for an advertisement closed early, the "no ads"
// sign without one, no second offer while riding; a ride paid for while in
// the hole waits for the surface; and a picture of the ride.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Autoplay.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "game/core/EventManager.h"
#include "game/data/LandProfile.h"
#include "game/sites/MotorRideTrigger.h"
#include "tests/support/GameRig.h"
#include "tests/support/Pixels.h"

namespace zv {
namespace {

using Format = AdMediationSdk::Format;

class MotorScenario : public ::testing::Test, public test::GameRig {
 protected:
  // The game with the scripted ad services; `bridgePaid` opens the ride point.
  void BootWith(bool bridgePaid, bool adReady = true) {
    test::GameStart start{.ads = true, .adReady = adReady};
    if (bridgePaid) start.save = [] { LandProfile::Instance()->SetUnlockRemain(0, 3, 0); };
    Boot(start);
    Listen({GameEvent::OnMotorActive, GameEvent::OnMotorInactive});
  }
  MotorRideTrigger& Ride() {
    return *LandAt(0).transform()->Find("MotorPoint/MotorRideTrigger")->gameObject()->GetComponent<MotorRideTrigger>();
  }
  Vector3 RideSpot() { return Ride().transform()->position(); }
  Vector3 AwayFromRide() { return RideSpot() + Vector3{-4, 0, 0}; }
  bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  // The player's speed while a drag to the right is held, units per second.
  float DragSpeed() {
    touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{150, 0}, 2).Hold(40);
    Frames(10);
    const float x0 = P().transform()->position().x;
    Frames(30);
    const float x1 = P().transform()->position().x;
    Release();
    return (x1 - x0) / (30 * kDt);
  }
};

TEST_F(MotorScenario, TheRidePointIsLockedWithItsHintUntilLand1sBridgeIsPaid) {
  BootWith(false);
  EXPECT_FALSE(Ride().gameObject()->activeSelf());
  EXPECT_TRUE(Shown(Ride().tips));
  EXPECT_TRUE(Shown(Ride().motor)) << "the motorcycle stands there, locked";
  Place(RideSpot());
  EXPECT_EQ(AdsAsked(), 0);

  // Paying the bridge posts OnRegionUnlock: the ride point opens at once.
  LandProfile::Instance()->SetUnlockRemain(0, 3, 0);
  EventManager::Instance()->PostNotification(GameEvent::OnRegionUnlock, nullptr);
  EXPECT_TRUE(Ride().gameObject()->activeSelf());
  EXPECT_FALSE(Shown(Ride().tips));
  Place(AwayFromRide());
  Place(RideSpot());
  EXPECT_EQ(AdsAsked(), 1);
}

TEST_F(MotorScenario, APaidRideGoesAtNineOnTheSurfaceAndTheMotorcycleComesBackWhenTheBoostEnds) {
  BootWith(true);
  Place(AwayFromRide());
  const float walking = DragSpeed();
  EXPECT_NEAR(walking, 4.f, 0.2f);
  Place(RideSpot());
  ASSERT_EQ(AdsAsked(), 1);
  EXPECT_EQ(BaseAdsManager::rewardType(), BaseAdsManager::RewardType::Moto);
  EXPECT_EQ(events->Count(GameEvent::OnMotorActive), 0u) << "nothing before the reward";
  WatchAd();
  EXPECT_EQ(events->Count(GameEvent::OnMotorActive), 1u);
  EXPECT_TRUE(P().IsRiding());
  EXPECT_FALSE(Shown(Ride().motor)) << "the parked motorcycle is being ridden";
  EXPECT_TRUE(Shown(P().motor));
  Place(AwayFromRide() + Vector3{-2, 0, 0});
  EXPECT_NEAR(DragSpeed(), 9.f, 0.3f);

  // Back on the ride point while riding: no second offer.
  Place(RideSpot());
  EXPECT_EQ(AdsAsked(), 1);
  Place(AwayFromRide());

  Seconds(91);
  EXPECT_EQ(events->Count(GameEvent::OnMotorInactive), 1u);
  EXPECT_FALSE(P().IsRiding());
  EXPECT_TRUE(Shown(Ride().motor)) << "parked again";
  EXPECT_FALSE(Shown(P().motor));
  EXPECT_NEAR(DragSpeed(), 4.f, 0.2f);
}

TEST_F(MotorScenario, AnAdvertisementClosedEarlyGivesNoRideAndWithoutOneTheNoAdsSignShows) {
  BootWith(true);
  Place(RideSpot());
  ASSERT_EQ(AdsAsked(), 1);
  ads->sdk->Display(Format::Rewarded);
  ads->sdk->Hide(Format::Rewarded);  // closed before it paid
  Seconds(1);
  EXPECT_EQ(events->Count(GameEvent::OnMotorActive), 0u);
  EXPECT_FALSE(P().IsRiding());
  EXPECT_TRUE(Shown(Ride().motor));
  Place(AwayFromRide());

  // Nothing loaded: the sign shows while the player stands there.
  Place(RideSpot());
  EXPECT_EQ(AdsAsked(), 1);
  EXPECT_TRUE(Shown(Ride().noAds));
  Place(AwayFromRide());
  EXPECT_FALSE(Shown(Ride().noAds));
}

TEST_F(MotorScenario, ARidePaidForInTheHoleStartsOnTheSurfaceAndARideInACaveMayBeBoughtAgain) {
  // Land 1 dug a layer: the hole has a floor to stand on.
  Boot({.depth = 1, .save = [] { LandProfile::Instance()->SetUnlockRemain(0, 3, 0); }, .ads = true, .adReady = true});
  Listen({GameEvent::OnMotorActive});
  Place(RideSpot());
  ASSERT_EQ(AdsAsked(), 1);
  PlaceInHole();
  ASSERT_TRUE(P().IsInCave());
  WatchAd();
  ASSERT_EQ(events->Count(GameEvent::OnMotorActive), 1u) << "the boost starts: its time runs";
  EXPECT_FALSE(P().IsRiding());
  EXPECT_LT(P().motor->transform()->localScale().x, 0.01f) << "no motorcycle in the hole";
  EXPECT_FALSE(Shown(P().trailRenderer));
  EXPECT_FLOAT_EQ(P().GetSpeed(), 4.f);

  Place(AwayFromRide());
  Seconds(0.6f);
  ASSERT_FALSE(P().IsInCave());
  EXPECT_TRUE(P().IsRiding());
  EXPECT_NEAR(P().motor->transform()->localScale().x, 1.f, 1e-3f);
  EXPECT_FLOAT_EQ(P().GetSpeed(), 9.f);

  // A ride waiting in a cave does not stop a new offer.
  P().EnterCave();
  Place(RideSpot());
  EXPECT_EQ(AdsAsked(), 2);
}

// The bot, with an advertisement ready and land 1's bridge paid, walks onto
// the ride point before it crosses, watches the advertisement and rides on.
TEST_F(MotorScenario, TheBotTakesARideWhenAnAdvertisementIsReady) {
  BootWith(true);
  app::Autoplay bot;
  Input::Current().SetScript(std::ref(bot));
  bool wentToRide = false;
  for (int i = 0; i < 60 * 40 && AdsAsked() == 0; ++i) {
    Frames(1);
    wentToRide = wentToRide || bot.goal() == app::Autoplay::Goal::Ride;
  }
  ASSERT_EQ(AdsAsked(), 1);
  EXPECT_TRUE(wentToRide);
  EXPECT_EQ(BaseAdsManager::rewardType(), BaseAdsManager::RewardType::Moto);
  WatchAd();
  EXPECT_TRUE(P().IsRiding());
  Seconds(5);
  EXPECT_EQ(AdsAsked(), 1) << "one ride at a time";
  EXPECT_NE(bot.goal(), app::Autoplay::Goal::Ride);
}

TEST_F(MotorScenario, PictureOfThePlayerRidingOnTheSurface) {
  std::unique_ptr<Window> window = Window::Open({540, 960, "test", true, false});
  if (!window) GTEST_SKIP() << "no offscreen GLES context here";
  BootWith(true);
  GlRenderer& renderer = rt().AddSystem<GlRenderer>();
  renderer.SetDrawEveryFrame(true);
  Screen::SetSize(540, 960);
  Place(RideSpot());
  WatchAd();
  ASSERT_TRUE(P().IsRiding());
  Place(AwayFromRide());
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{-150, 0}, 2).Hold(30);
  Frames(25);  // riding west, the camera following
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer.ReadPixels(w, h, rgba));
  WritePng(::testing::TempDir() + "/motor_ride.png", w, h, rgba);
  Release();

  Camera* cam = Camera::main();
  // The player's red motorcycle under it, and no red motorcycle left parked.
  const Vector3 rider = cam->WorldToScreenPoint(P().transform()->position() + Vector3{0, 0.45f, 0});
  EXPECT_GT(test::ShareNear(rgba, w, h, test::Around(rider, 12), {0.8f, 0.1f, 0.1f, 1}, 0.35f), 0.08)
      << "the motorcycle under the player";
  const Vector3 parked = cam->WorldToScreenPoint(Ride().motor->transform()->position() + Vector3{0, 0.6f, 0});
  EXPECT_LT(test::ShareNear(rgba, w, h, test::Around(parked, 8), {0.85f, 0.12f, 0.1f, 1}, 0.35f), 0.02)
      << "the parked motorcycle is away";
}

}  // namespace
}  // namespace zv
