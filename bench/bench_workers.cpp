// Eight open lands with four hired workers each (32), all digging, collecting
// and selling on their own, saved at depth 0, 100, 1,000 and 10,000. Reports
// the mean, p99 and longest frame (milliseconds) and the allocations per frame
// of the steady play that follows a minute of warming up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/WorkerData.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"

using namespace zv;

ZV_DEFINE_COUNTING_NEW()

namespace {
constexpr int kLands = 8;
constexpr float kDt = 1.f / 60.f;

// Every land open and `depth` layers down, its four workers hired at level 1.
void SaveBusyWorld(int depth) {
  LandProfile* lands = LandProfile::Instance();
  for (int i = 0; i < kLands; ++i) {
    LandData& land = lands->FindOrAddLandData(i);
    for (int type = 0; type < 4; ++type) land.unlockRemain[static_cast<size_t>(type)] = 0;
    land._depth = depth;
    for (WorkerData& w : land.workerDatas) {
      w._hired = true;
      w._level = 1;
    }
  }
  lands->SaveData();
}
}  // namespace

static void BM_ThirtyTwoWorkers(benchmark::State& state) {
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  PlayerPrefs::Use(store);
  SaveBusyWorld(static_cast<int>(state.range(0)));
  {
    Runtime rt;
    test::LoadGameScene(rt, kDt);
    rt.RunSeconds(60.f, kDt);  // the workers reach the hole and fill their baskets
    std::vector<double> ms;
    ms.reserve(1 << 16);
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      rt.RunFrame(kDt);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    test::g_counting = false;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    state.counters["meanMs"] = sum / static_cast<double>(ms.size());
    state.counters["p99Ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["maxMs"] = ms.back();
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
  }
  PlayerPrefs::Use(nullptr);
}
// Arg: the depth every land is saved at.
BENCHMARK(BM_ThirtyTwoWorkers)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(3600)
    ->Unit(benchmark::kMillisecond);
