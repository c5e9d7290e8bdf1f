// Unlock pads played through: a price paid over two visits with the ring's
// arc, the monument's pad waiting for depth 50, abbreviated prices, opened
// facilities standing at start-up, a payment stopped half way, the bridge's
// barrier and deck at the east edge, and a character lost under the world.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/sites/UnlockItem.h"
#include "game/sites/UnlockRegion.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

constexpr int kPetShop = 1, kMonument = 2, kBridge = 3;

class UnlockScenario : public ::testing::Test, public test::GameRig {
 protected:
  // Starts the game with land 1 `depth` layers down, after `change` to the saved game.
  void BootWith(const std::function<void(Profile&, LandProfile&)>& change, int depth = 0) {
    Boot({.depth = depth, .save = [change] { change(*Profile::Instance(), *LandProfile::Instance()); }});
  }
  UnlockRegion& Pad(int type, int land = 0) {
    if (UnlockRegion* pad = UnlockRegion::Find(*GameManager::Instance()->GetLand(land), type)) return *pad;
    throw std::runtime_error("no pad of type " + std::to_string(type));
  }
  float Arc(const UnlockRegion& pad) { return pad.progressBar->sharedMaterial()->GetFloat("_Arc2"); }
  // Stands the player on the pad (entering its trigger), then steps off it.
  void Visit(const UnlockRegion& pad) { Place(pad.transform()->position() + Vector3{0, 0.05f, 0}); }
  void StepOff(const UnlockRegion& pad) { Place(pad.transform()->position() + Vector3{0, 0.05f, -3.f}); }
  float Coins() { return Profile::Instance()->Coin(); }
};

// The Part's first case: 25 of a 100 price in 0.5 s, the ring at 270 degrees,
// the rest on a second visit in 1.5 s; then the pet shop rises.
TEST_F(UnlockScenario, APricePaidOverTwoVisitsDrainsTheCoinsAndRaisesTheShop) {
  BootWith([](Profile& p, LandProfile&) { p.SetCoin(25); });
  UnlockRegion& pad = Pad(kPetShop);
  ASSERT_EQ(pad.remainCoin, 100);
  EXPECT_FLOAT_EQ(Arc(pad), 360.f);
  const double start = Now();
  Visit(pad);
  EXPECT_TRUE(pad.isCosting);
  RunUntil(start + 0.45);
  EXPECT_TRUE(pad.isCosting) << "a quarter of the price takes half a second";
  RunUntil(start + 0.6);
  EXPECT_FALSE(pad.isCosting);
  EXPECT_EQ(pad.remainCoin, 75);
  EXPECT_EQ(pad.unlockTxt->text(), "75");
  EXPECT_FLOAT_EQ(Arc(pad), 270.f);
  EXPECT_FLOAT_EQ(Coins(), 0.f);
  EXPECT_EQ(LandProfile::Instance()->GetUnlockRemain(0, kPetShop), 75);
  EXPECT_TRUE(pad.coinGroup->activeSelf());

  StepOff(pad);
  Profile::Instance()->SetCoin(500);
  const double second = Now();
  Visit(pad);
  RunUntil(second + 1.4);
  EXPECT_TRUE(pad.isCosting) << "the other three quarters take 1.5 s";
  RunUntil(second + 1.6);
  EXPECT_EQ(pad.remainCoin, 0);
  EXPECT_FLOAT_EQ(Coins(), 425.f);
  EXPECT_FALSE(pad.coinGroup->activeSelf());
  RunUntil(second + 2.6);  // the rise (0.5 s) and the building's pop (0.3 s)
  EXPECT_TRUE(pad.unlockItem->IsOpen());
  EXPECT_NEAR(pad.unlockItem->transform()->localPosition().y, 0.5f, 1e-3f);
  EXPECT_EQ(PlayCounters::Current().coinsSpent, 100u);
}

TEST_F(UnlockScenario, NoCoinsPayNothingAndTheMonumentWaitsForDepth50) {
  BootWith([](Profile& p, LandProfile&) { p.SetCoin(0.5f); }, 49);
  UnlockRegion& pet = Pad(kPetShop);
  Visit(pet);
  EXPECT_FALSE(pet.isCosting) << "less than a coin pays nothing";
  UnlockRegion& monument = Pad(kMonument);
  EXPECT_TRUE(monument.depthGroup->activeSelf());
  EXPECT_EQ(monument.depthTxt->text(), "DEPTH 50");
  EXPECT_FALSE(monument.coinGroup->activeSelf());
  Profile::Instance()->SetCoin(1000);
  Visit(monument);
  EXPECT_FALSE(monument.isCosting) << "a pad waiting for depth ignores the player";
  StepOff(monument);
  for (int id = 0; id < 25; ++id) LandAt(0).RecordDugTile(id);  // depth 50
  Frames(1);
  EXPECT_FALSE(monument.depthGroup->activeSelf());
  EXPECT_TRUE(monument.coinGroup->activeSelf());
  Visit(monument);
  EXPECT_TRUE(monument.isCosting);
}

// Prices of 10 000 and more are abbreviated (the bridges of lands 6 to 8).
TEST_F(UnlockScenario, LargePricesAreShownAbbreviated) {
  Boot();
  EXPECT_EQ(Pad(kBridge, 0).unlockTxt->text(), "300");
  EXPECT_EQ(Pad(kBridge, 5).unlockTxt->text(), "10.0k");
  EXPECT_EQ(Pad(kBridge, 6).unlockTxt->text(), "20.0k");
}

TEST_F(UnlockScenario, AnOpenedFacilityStandsAtStartUpWithoutAnimation) {
  BootWith([](Profile&, LandProfile& lands) {
    lands.SetUnlockRemain(0, 0, 0);
    lands.SetUnlockRemain(0, kBridge, 0);
  });
  UnlockRegion& shop = Pad(0);
  EXPECT_TRUE(shop.unlockItem->IsOpen());
  EXPECT_NEAR(shop.unlockItem->transform()->localPosition().y, 0.5f, 1e-4f) << "standing, not rising";
  EXPECT_FALSE(shop.coinGroup->activeSelf());
  EXPECT_FALSE(shop.unlockCollider->enabled());
  UnlockRegion& bridge = Pad(kBridge);
  EXPECT_FLOAT_EQ(bridge.unlockBridge->localPosition().y, 0.f) << "the bridge already raised";
  EXPECT_FALSE(bridge.lockedFence->activeSelf());
  EXPECT_TRUE(GameManager::Instance()->GetLand(1)->gameObject()->activeSelf());
  EXPECT_FALSE(GameManager::Instance()->GetLand(2)->gameObject()->activeSelf());
  // Still locked: the pet shop waits under the ground.
  EXPECT_FALSE(Pad(kPetShop).unlockItem->IsOpen());
  EXPECT_NEAR(Pad(kPetShop).unlockItem->transform()->localPosition().y, 0.5f - UnlockItem::RISE, 1e-4f);
}

// The game stopped half way through a payment: what left the player is on the
// pad, and the pad goes on from there at the next start.
TEST_F(UnlockScenario, APaymentStoppedHalfWayKeepsCoinsAndRemainderTogether) {
  BootWith([](Profile& p, LandProfile&) { p.SetCoin(1000); });
  const double start = Now();
  Visit(Pad(kBridge));
  RunUntil(start + 1.0);  // half of the 2 s a full price takes
  const int remain = Pad(kBridge).remainCoin;
  ASSERT_GT(remain, 0);
  ASSERT_LT(remain, 300);
  Boot();  // a restart on the saved game, the payment cut short
  const int saved = LandProfile::Instance()->GetUnlockRemain(0, kBridge);
  EXPECT_EQ(Coins() + static_cast<float>(300 - saved), 1000.f) << "every coin that left the player is on the pad";
  EXPECT_EQ(Pad(kBridge).remainCoin, saved);
  EXPECT_TRUE(Pad(kBridge).coinGroup->activeSelf());
}

// The player at land 1's east edge, in the bridge's lane, dragging right: a
// locked bridge's barrier holds it on the plot; an open bridge carries it to land 2.
TEST_F(UnlockScenario, TheEastEdgeIsFencedWhileTheBridgeIsLockedAndBridgedOnceOpen) {
  for (const bool open : {false, true}) {
    BootWith([open](Profile&, LandProfile& lands) { lands.SetUnlockRemain(0, kBridge, open ? 0 : 300); });
    const Vector3 origin = LandAt(0).transform()->position();
    Place(origin + Vector3{10, 0.5f, 0});
    Drag({300, 0}, open ? 240 : 120);
    Release();
    const Vector3 at = P().transform()->position();
    EXPECT_NEAR(at.y, origin.y + 0.5f, 0.1f) << (open ? "open" : "locked") << ": on a floor all the way";
    if (open) {
      EXPECT_GT(at.x, origin.x + 21.f) << "over the bridge onto land 2";
      EXPECT_EQ(P().landIdx, 1);
    } else {
      EXPECT_LT(at.x, origin.x + 13.2f) << "held at the barrier";
      EXPECT_EQ(P().landIdx, 0);
    }
  }
}

TEST_F(UnlockScenario, ACharacterBelowTheWorldIsPutBackOnItsLand) {
  Boot();
  const Vector3 origin = LandAt(0).transform()->position();
  Place(origin + Vector3{17, -30, 6});  // in the gap beside the bridge, far down
  const Vector3 at = P().transform()->position();
  EXPECT_NEAR(at.y, origin.y + 0.5f, 0.1f);
  EXPECT_LT(std::abs(at.x - origin.x), 13.f);
}

}  // namespace
