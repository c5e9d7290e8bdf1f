// Once a sale at land 1's counter is under way, its frames allocate nothing:
// each mine leaves the basket, flies to the crate, pays its coin and pops a
// coin over the player's tag from pooled objects and in-place tween callbacks.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/Profile.h"
#include "game/sites/SellRegion.h"
#include "game/world/Land.h"
#include "support/CountingNew.h"
#include "support/SaveTestSupport.h"
#include "tests/support/GameSceneBoot.h"

ZV_DEFINE_COUNTING_NEW()

namespace zv {
namespace {

TEST(SaleAllocation, SellingAtTheCounterAllocatesNothingPerFrame) {
#if !ZV_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
  test::ScopedMemoryPrefs prefs;
  Runtime rt;
  test::LoadGameScene(rt);
  Land& land = *GameManager::Instance()->GetLand(0);
  Player& player = *GameManager::Instance()->Player();
  player.AddMine(200);  // four seconds of selling
  player.transform()->SetPosition(land.sellRegion->transform()->position());
  rt.RunSeconds(1.f);  // the sale is under way and the pools are full
  ASSERT_TRUE(player.isSelling);
  const float coins = Profile::Instance()->Coin();

  test::g_allocations = 0;
  test::g_counting = true;
  for (int i = 0; i < 120; ++i) rt.RunFrame(1 / 60.f);
  test::g_counting = false;

  EXPECT_TRUE(player.isSelling);
  EXPECT_GE(Profile::Instance()->Coin() - coins, 90.f) << "two seconds sell about a hundred mines";
  EXPECT_EQ(test::g_allocations.load(), 0) << "allocations in two seconds of selling";
#endif
}

// In land 1's open portal a basket sells at once and its show (a hundred
// flying mines, the rising text) comes from the portal's pools: once they are
// warm, a sale and its show allocate nothing.
TEST(SaleAllocation, SellingInThePortalAllocatesNothingOnceItsPoolsAreWarm) {
#if !ZV_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
  test::ScopedMemoryPrefs prefs;
  test::SaveLand0Depth(1000);
  Runtime rt;
  test::LoadGameScene(rt);
  Land& land = *GameManager::Instance()->GetLand(0);
  Player& player = *GameManager::Instance()->Player();
  const float floor = (1.f - float(land.digDepth)) * Land::LAYER_HEIGHT;
  const Vector3 aside = land.digGroup->TransformPoint({-1.f, floor + 0.05f, -1.f});
  const Vector3 portal = land.digGroup->TransformPoint({2.f, floor + 0.05f, -0.5f});
  auto sell = [&](bool counted) {
    player.transform()->SetPosition(aside);
    rt.RunFrames(3, 1 / 60.f);
    player.AddMine(90);
    test::g_counting = counted;
    player.transform()->SetPosition(portal);
    for (int i = 0; i < 160; ++i) rt.RunFrame(1 / 60.f);  // the sale and its whole show
    test::g_counting = false;
  };
  player.transform()->SetPosition(aside);
  rt.RunSeconds(1.f);
  sell(false);  // warms the pools and the tween records
  sell(false);
  const float coins = Profile::Instance()->Coin();
  test::g_allocations = 0;
  sell(true);
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin() - coins, 90.f);
  EXPECT_TRUE(player.mineList.empty());
  EXPECT_EQ(test::g_allocations.load(), 0) << "allocations in a sale in the portal";
#endif
}

}  // namespace
}  // namespace zv
