// Where a frame goes: the profiler's stages, its run statistics with frames
// that load a scene kept apart, the overlay's history, and the duration
// statistics behind the report's mean, p99 and max.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/DurationStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace zv {
namespace {

// Spends about `micros` of wall time in its Update (a busy wait: sleeping may oversleep).
struct Busy : Component {
  int micros = 200;
  // The deadline is taken afresh on each call, so a test can change micros between frames. The
  // wait never ends early, which makes the lower bounds in the tests firm, while a busy machine
  // can always stretch it.
  void Update() override {
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
    while (std::chrono::steady_clock::now() < end) {
    }
  }
};

TEST(FrameProfiler, OffItRecordsNothing) {
  Runtime rt;
  GameObject::Create("busy")->AddComponent<Busy>();
  rt.RunFrames(3);
  EXPECT_FALSE(rt.profiler().on());
  EXPECT_EQ(rt.profiler().last().frameMs, 0.f);
  EXPECT_EQ(rt.profiler().run().frame.count(), 0u);
}

TEST(FrameProfiler, AnUpdateThatTakesTimeShowsInTheHooksStage) {
  Runtime rt;
  rt.profiler().SetCollecting(true);
  GameObject::Create("busy")->AddComponent<Busy>();
  rt.RunFrames(20);
  const FrameProfiler::RunStats& run = rt.profiler().run();
  ASSERT_EQ(run.frame.count(), 20u);
  // Each frame waits at least 200 microseconds in Update, so the mean cannot fall below 0.2 ms.
  // There is no upper limit, since that would depend on the machine.
  const double hooks = run.stages[static_cast<size_t>(FrameStage::Hooks)].meanMs();
  EXPECT_GE(hooks, 0.2);
  EXPECT_GE(run.frame.meanMs(), hooks);
  EXPECT_GE(run.frame.p99Ms(), run.frame.meanMs() * 0.9);
  // A frame over 1 ms is also over 0.5 ms, so the first count can never exceed the second.
  EXPECT_LE(run.framesOver1ms, run.framesOver05ms);
  EXPECT_LE(run.stages[static_cast<size_t>(FrameStage::Physics)].meanMs(), hooks);
  const FrameSample& last = rt.profiler().last();
  EXPECT_GE(last.stageMs[static_cast<size_t>(FrameStage::Hooks)], 0.2f);
  EXPECT_FALSE(last.drawn) << "no renderer: nothing drawn";
}

TEST(FrameProfiler, AFrameThatLoadsASceneIsCountedApart) {
  SceneManager::AddToBuild(91, "profiled", [] { GameObject::Create("built")->AddComponent<Busy>()->micros = 1500; });
  Runtime rt;
  rt.profiler().SetCollecting(true);
  rt.RunFrames(2);
  // The load happens during the next frame. Of the 2 + 3 frames run, that one goes to sceneLoads,
  // leaving 4 in the frame statistics.
  SceneManager::LoadScene(91);
  rt.RunFrames(3);
  const FrameProfiler::RunStats& run = rt.profiler().run();
  EXPECT_EQ(run.sceneLoads, 1u);
  EXPECT_EQ(run.frame.count(), 4u);
  EXPECT_EQ(run.framesOver1ms, 2u) << "the two frames after the load run the busy Update";
}

TEST(FrameProfiler, TheHistoryKeepsTheLatestFramesNewestFirst) {
  Runtime rt;
  FrameProfiler& p = rt.profiler();
  p.SetHistory(4);
  auto* busy = GameObject::Create("busy")->AddComponent<Busy>();
  // Six frames go into a history of four, so the two oldest drop out and the slow last frame is at
  // index 0.
  for (int micros : {0, 0, 0, 0, 0, 1200}) {
    busy->micros = micros;
    rt.RunFrame(1 / 60.f);
  }
  ASSERT_EQ(p.historyCount(), 4u);
  EXPECT_GE(p.History(0).frameMs, 1.2f);
  EXPECT_LT(p.History(1).frameMs, 1.2f);
  EXPECT_EQ(p.History(4).frameMs, 0.f) << "older than kept: an empty sample";
  EXPECT_EQ(p.run().frame.count(), 0u) << "the history alone gathers no run statistics";
  // Collecting was never turned on here, so the history was all that kept the profiler on, and
  // clearing it turns it off.
  p.SetHistory(0);
  rt.RunFrame(1 / 60.f);
  EXPECT_FALSE(p.on());
}

TEST(DurationStats, MeanAndMaxAreExactAndP99ErrsHighByLessThanABucket) {
  // Inputs are in nanoseconds and expected values in milliseconds, so 40 ns reads as 40e-6. The
  // p99 is a range because it comes from buckets, and it may err only upwards.
  struct Case {
    std::vector<uint64_t> ns;
    double mean, p99Low, p99High, max;
  };
  const Case cases[] = {
      {{}, 0, 0, 0, 0},
      {{40}, 40e-6, 40e-6, 40e-6, 40e-6},
      {std::vector<uint64_t>(100, 20'000), 0.02, 0.02, 0.02, 0.02},
      // 99 quick frames and one slow one: the slow one is above the 99th percentile.
      {[] {
         // The 99th of the 100 values is still a quick one, so p99 stays at 0.05 ms, up to 4%
         // high, while the mean rises to 0.0995 ms and the maximum is 5 ms.
         std::vector<uint64_t> v(99, 50'000);
         v.push_back(5'000'000);
         return v;
       }(),
       (99 * 0.05 + 5) / 100, 0.05, 0.05 * 1.04, 5},
  };
  for (const Case& c : cases) {
    DurationStats d;
    for (uint64_t ns : c.ns) d.Add(ns);
    EXPECT_EQ(d.count(), c.ns.size());
    EXPECT_NEAR(d.meanMs(), c.mean, 1e-9);
    EXPECT_GE(d.p99Ms(), c.p99Low - 1e-12);
    EXPECT_LE(d.p99Ms(), c.p99High + 1e-12);
    EXPECT_DOUBLE_EQ(d.maxMs(), c.max);
  }
}

}  // namespace
}  // namespace zv
