// Eight open lands with four hired workers each (32), all digging, collecting
// and selling on their own, saved at depth 0, 100, 1,000 and 10,000. Reports
// the mean, p99 and longest frame (milliseconds) and the allocations per frame
// of the steady play that follows a minute of warming up. The same figures
// in the thread's CPU time (cpu...Ms) are what to compare on a busy machine,
// where wall time also counts the time other programs held the core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/Pawn.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/WorkerData.h"
#include "game/world/Land.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"

using namespace zv;

ZV_DEFINE_COUNTING_NEW()

namespace {
constexpr int kLands = 8;
constexpr float kDt = 1.f / 60.f;

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Mean, p99 and longest of `ms` (sorted here) into counters named prefix + ...
void CountTimes(benchmark::State& state, std::vector<double>& ms, const std::string& prefix) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  state.counters[prefix + "meanMs"] = sum / static_cast<double>(ms.size());
  state.counters[prefix + "p99Ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters[prefix + "maxMs"] = ms.back();
}

// Every land open and `depth` layers down, its four workers hired at level 1.
void SaveBusyWorld(int depth) {
  Runtime rt;  // a short run of its own writes the save the measured run restores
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
    int open = 0;
    for (int land = 0; land < kLands; ++land)
      open += GameManager::Instance()->GetLand(land)->gameObject()->activeInHierarchy();
    if (open != kLands) state.SkipWithError("not all lands are open");
    // The workers reach the hole and settle into their rounds; in a deep land
    // the measured minute starts as they step off the elevator's ride down
    // (200 s at depth 10,000), so it holds their digging and the ride back up.
    const float ride = Land::LAYER_HEIGHT * static_cast<float>(state.range(0)) / Pawn::ELEVATOR_SPEED;
    rt.RunSeconds(std::max(60.f, ride + 6.f), kDt);
    std::vector<double> ms, cpuMs;
    ms.reserve(1 << 16);
    cpuMs.reserve(1 << 16);
    const uint64_t soldBefore = PlayCounters::Current().workerMinesSold;
    const uint64_t collectedBefore = PlayCounters::Current().minesCollected;
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      const double cpu0 = ThreadCpuMs();
      rt.RunFrame(kDt);
      cpuMs.push_back(ThreadCpuMs() - cpu0);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    test::g_counting = false;
    CountTimes(state, ms, "");
    CountTimes(state, cpuMs, "cpu");
    // What the workers did in the measured minute (the player stands idle):
    // busy workers collect and sell. In a deep land a trip is mostly the ride.
    state.counters["minesCollected"] = double(PlayCounters::Current().minesCollected - collectedBefore);
    state.counters["workerMinesSold"] = double(PlayCounters::Current().workerMinesSold - soldBefore);
    // What physics holds at the end: every collider, and the bodies it moves.
    const PhysicsWorld::Stats physics = PhysicsWorld::Current().stats();
    state.counters["colliders"] = physics.colliders;
    state.counters["dynamicBodies"] = physics.dynamicBodies;
    state.counters["awakeBodies"] = physics.awakeBodies;
    state.counters["pairs"] = physics.pairs;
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
