// Costs of the ad services: a frame of the kept start-up services (ads manager,
// countdown, reward queue, test ad network) once the game runs, next to an
// empty frame; and handing a reward to the main thread.
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/services/Services.h"
#include "game/services/ThreadedCallbackManager.h"
#include "platform/desktop/AnalyticsDatabase.h"
#include "platform/desktop/DesktopAdNetwork.h"
#include "platform/desktop/DesktopGameAnalytics.h"
#include "tests/support/CountingNew.h"

using namespace zv;

// Counts allocations while a measured loop runs.
ZV_DEFINE_COUNTING_NEW()

static void BM_EmptyFrame(benchmark::State& state) {
  Runtime rt;
  rt.RunFrame(1 / 60.f);
  for (auto _ : state) rt.RunFrame(1 / 60.f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

static void BM_FrameWithAdServices(benchmark::State& state) {
  Debug::SetSink([](LogLevel, const std::string&) {});
  auto network = DesktopAdNetwork::Create(*DesktopAdNetworkConfig::Parse("fill=1,delay=0.5"), 1);
  Services::Install(network);
  Services::Install(std::make_shared<DesktopGameAnalytics>(AnalyticsDatabase::Open(":memory:"),
                                                           DesktopGameAnalytics::RemoteValues{}));
  {
    Runtime rt;
    content::RegisterContent();
    SceneManager::LoadScene(content::kStartupSceneIndex);
    // Past start-up: the app-open advertisement watched and closed, every unit
    // loaded, the game scene in and the banner up.
    rt.RunSeconds(4.f);
    network->Close();
    rt.RunSeconds(8.f);
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) rt.RunFrame(1 / 60.f);
    test::g_counting = false;
    state.counters["gameScene"] = SceneManager::GetActiveScene()->buildIndex();
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
  }
  Services::Clear();
}
BENCHMARK(BM_FrameWithAdServices)->Unit(benchmark::kMicrosecond);

// Queue one action and run the per-frame step that runs it (the lock taken twice).
static void BM_RewardHandOver(benchmark::State& state) {
  Runtime rt;
  auto* queue = GameObject::Create("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
  int paid = 0;
  for (auto _ : state) {
    ThreadedCallbackManager::AddCallback([&paid] { ++paid; });
    queue->Update();
  }
  benchmark::DoNotOptimize(paid);
}
BENCHMARK(BM_RewardHandOver);

static void BM_QueueStepIdle(benchmark::State& state) {
  Runtime rt;
  auto* queue = GameObject::Create("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
  for (auto _ : state) queue->Update();
}
BENCHMARK(BM_QueueStepIdle);
