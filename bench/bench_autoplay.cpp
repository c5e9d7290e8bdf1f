// A frame of the whole loop as the autoplay bot plays it in land 1: digging,
// collecting, climbing, walking round the hole, selling at the counter (every
// sold mine saves the player's record). Counters: mines sold and coins earned
// per simulated minute, the depth reached, allocations per frame and the
// slowest frame (a finished layer making the next ones).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "app/Autoplay.h"
#include "app/Program.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/world/Land.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"
#include "tests/support/TempDir.h"

using namespace zv;

ZV_DEFINE_COUNTING_NEW()

static void BM_AutoplayLoop(benchmark::State& state) {
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    test::LoadGameScene(rt);
    app::Autoplay bot;
    Input::Current().SetScript(std::ref(bot));
    rt.RunSeconds(60.f);  // the first layers and the first sale
    const PlayCounters start = PlayCounters::Current();
    test::g_allocations = 0;
    test::g_counting = true;
    double slowest = 0;
    for (auto _ : state) {
      const auto begin = std::chrono::steady_clock::now();
      rt.RunFrame(1 / 60.f);
      slowest = std::max(slowest,
                         std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    test::g_counting = false;
    const PlayCounters& end = PlayCounters::Current();
    const double minutes = static_cast<double>(state.iterations()) / 3600.0;
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
    state.counters["minesSoldPerMinute"] = double(end.minesSold - start.minesSold) / minutes;
    state.counters["coinsPerMinute"] = (end.coinsEarned - start.coinsEarned) / minutes;
    state.counters["slowestFrameUs"] = slowest;
    state.counters["depth"] = GameManager::Instance()->GetLand(0)->digDepth;
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_AutoplayLoop)->Unit(benchmark::kMicrosecond)->Iterations(18000);  // five minutes of play

// The whole program as a headless autoplay run makes it: the start-up scene
// with the desktop's services (ads manager, analytics, the countdown), then the
// game scene. Counts the frames' allocations after the first minute of play
// (the report at exit is not a frame's).
static void BM_AutoplayProgram(benchmark::State& state) {
  constexpr int64_t kWarmFrames = 3600;
  constexpr int64_t kFrames = kWarmFrames + 18000;  // then five minutes of play
  for (auto _ : state) {
    test::TempDir dir;
    app::Options o;
    o.headless = true;
    o.fast = true;
    o.autoplay = true;
    o.seed = 1;
    o.frames = kFrames;
    o.dataDir = dir.path();
    long counted = 0;
    const auto hook = [&](uint64_t frame) {
      if (static_cast<int64_t>(frame) == kWarmFrames) {
        test::g_allocations = 0;
        test::g_counting = true;
      } else if (static_cast<int64_t>(frame) == kFrames - 1) {  // before the last frame: the exit is not counted
        test::g_counting = false;
        counted = test::g_allocations.load();
      }
    };
    app::RunGame(o, hook);
    state.counters["allocsPerFrame"] = double(counted) / double(kFrames - 1 - kWarmFrames);
  }
}
BENCHMARK(BM_AutoplayProgram)->Unit(benchmark::kMillisecond)->Iterations(1);
