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

}  // namespace
}  // namespace zv
