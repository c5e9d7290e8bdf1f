// A frame of the game scene while the player stands at land 1's counter and
// sells: a mine leaves the basket every 0.02 s, flies to the crate and pays a
// coin, which saves the profile; the coin pop-ups rise over the player's tag.
// The basket is refilled (outside the timing) whenever it runs dry, so every
// timed frame is a selling frame. Counters: mines sold per second of play
// and allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/Profile.h"
#include "game/sites/SellRegion.h"
#include "game/world/Land.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"

using namespace zv;

ZV_DEFINE_COUNTING_NEW()

namespace {
constexpr int kBasketLoad = 300;  // mines put in the basket at each refill: six seconds of selling
}  // namespace

static void BM_PlayerSellingAtTheCounter(benchmark::State& state) {
  PlayerPrefs::Use(PreferenceStore::OpenInMemory());
  {
    Runtime rt;
    test::LoadGameScene(rt);
    Land& land = *GameManager::Instance()->GetLand(0);
    Player& player = *GameManager::Instance()->Player();
    player.AddMine(kBasketLoad);
    player.transform()->SetPosition(land.sellRegion->transform()->position());
    rt.RunSeconds(1.f);  // the sale is under way and the pop-up pool is full
    const float coins0 = Profile::Instance()->Coin();
    int frames = 0;
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) {
      rt.RunFrame(1 / 60.f);
      ++frames;
      if (player.MineCount(0) > 0) continue;
      state.PauseTiming();
      test::g_counting = false;
      player.AddMine(kBasketLoad);
      player.transform()->SetPosition(land.digGroup->position());  // out and back in: a new sale
      rt.RunFrame(1 / 60.f);
      player.transform()->SetPosition(land.sellRegion->transform()->position());
      test::g_counting = true;
      state.ResumeTiming();
    }
    test::g_counting = false;
    if (!player.isSelling && frames > 0) state.SkipWithError("the sale stopped");
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
    state.counters["minesPerSecond"] = (Profile::Instance()->Coin() - coins0) / (float(frames) / 60.f);
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_PlayerSellingAtTheCounter)->Unit(benchmark::kMicrosecond)->Iterations(3600);  // a minute of selling

// A frame of the game scene with land 1 dug to `depth` and nobody selling: the
// player stands on the floor of the hole. At 999 the portal is shut, at 1001
// it stands open beside the player; the two must cost the same.
static void BM_DeepLandIdle(benchmark::State& state) {
  PlayerPrefs::Use(PreferenceStore::OpenInMemory());
  test::SaveLand0Depth(static_cast<int>(state.range(0)));
  {
    Runtime rt;
    test::LoadGameScene(rt);
    Land& land = *GameManager::Instance()->GetLand(0);
    Player& player = *GameManager::Instance()->Player();
    player.transform()->SetPosition(
        land.digGroup->TransformPoint({-1.f, (1.f - float(land.digDepth)) * Land::LAYER_HEIGHT + 0.3f, -1.f}));
    rt.RunSeconds(2.f);  // settled on the floor, the camera arrived
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) rt.RunFrame(1 / 60.f);
    test::g_counting = false;
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_DeepLandIdle)->Arg(999)->Arg(1001)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// A frame of the game scene while the player sells baskets of 100 mines in
// land 1's open portal, one every 40 frames (the show of each still running
// when the next one starts); the basket is refilled outside the timing.
static void BM_PlayerSellingInThePortal(benchmark::State& state) {
  PlayerPrefs::Use(PreferenceStore::OpenInMemory());
  test::SaveLand0Depth(1000);
  {
    Runtime rt;
    test::LoadGameScene(rt);
    Land& land = *GameManager::Instance()->GetLand(0);
    Player& player = *GameManager::Instance()->Player();
    const float floor = (1.f - float(land.digDepth)) * Land::LAYER_HEIGHT;
    const Vector3 aside = land.digGroup->TransformPoint({-1.f, floor + 0.05f, -1.f});
    const Vector3 portal = land.digGroup->TransformPoint({2.f, floor + 0.05f, -0.5f});
    // Out of the portal, a new basket, and back in (outside the timing and the count).
    auto nextSale = [&] {
      test::g_counting = false;
      player.transform()->SetPosition(aside);
      rt.RunFrame(1 / 60.f);
      player.AddMine(100);
      test::g_counting = true;
      player.transform()->SetPosition(portal);
    };
    player.transform()->SetPosition(aside);
    rt.RunSeconds(1.f);
    for (int frame = 0; frame < 400; ++frame) {  // the pools grow to what sales this close need
      if (frame % 40 == 0) nextSale();
      rt.RunFrame(1 / 60.f);
    }
    int frames = 0;
    test::g_allocations = 0;
    for (auto _ : state) {
      if (frames % 40 == 0) {
        state.PauseTiming();
        nextSale();
        state.ResumeTiming();
      }
      rt.RunFrame(1 / 60.f);
      ++frames;
    }
    test::g_counting = false;
    if (PlayCounters::Current().tunnelMinesSold == 0) state.SkipWithError("nothing was sold in the portal");
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
    state.counters["minesSold"] = double(PlayCounters::Current().tunnelMinesSold);
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_PlayerSellingInThePortal)->Unit(benchmark::kMicrosecond)->Iterations(2400);
