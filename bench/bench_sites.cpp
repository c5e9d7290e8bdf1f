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
