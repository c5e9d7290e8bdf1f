// The world's cost: starting the game scene with all eight lands open at a
// given depth (0, 1,000, 10,000), quitting it, and one frame of that scene with every
// land's current layers out (tiles, triggers, colliders), at depth 0 and 10,000,
// idle and with a character digging a tile a frame in every land.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/world/DigTile.h"
#include "game/world/Land.h"
#include "tests/support/CountingNew.h"
#include "tests/support/TestDigger.h"

ZV_DEFINE_COUNTING_NEW()

namespace zv {
namespace {

// A saved game whose eight lands are all unlocked and dug to `depth`.
std::shared_ptr<PreferenceStore> SavedWorld(int depth) {
  std::shared_ptr<PreferenceStore> store(PreferenceStore::OpenInMemory());
  PlayerPrefs::Use(store);
  Runtime rt;
  for (int land = 0; land < 8; ++land) {
    LandData& record = LandProfile::Instance()->FindOrAddLandData(land);
    record._depth = depth;
    record.unlockRemain = {0, 0, 0, 0};
    record.treasureDepth = depth + 50;
    record.treasureIdx = 0;
  }
  LandProfile::Instance()->SaveData();
  return store;
}

// Loads the game scene and runs the frames that set up and start the lands.
void StartGame(Runtime& rt) {
  content::RegisterContent();
  SceneManager::LoadScene(content::kGameSceneIndex);
  rt.RunFrames(2);
}

void BM_GameSceneStartup(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  auto store = SavedWorld(depth);
  for (auto _ : state) {
    PlayerPrefs::Use(store);
    auto rt = std::make_unique<Runtime>();
    StartGame(*rt);
    benchmark::DoNotOptimize(GameManager::Instance()->GetLand(7));
    state.PauseTiming();  // tearing the scene down is not start-up
    rt.reset();
    state.ResumeTiming();
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_GameSceneStartup)->Arg(0)->Arg(1000)->Arg(10000)->Arg(LandData::kMaxDepth)->Unit(benchmark::kMillisecond);

// Quitting: the game scene torn down with the sound device closed, as the
// program does at exit (headless: SDL's dummy device).
void BM_GameSceneShutdown(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  auto store = SavedWorld(depth);
  const AudioOutput callers = Audio::PreferredOutput();
  Audio::SetPreferredOutput(AudioOutput::Dummy);
  for (auto _ : state) {
    state.PauseTiming();
    PlayerPrefs::Use(store);
    auto rt = std::make_unique<Runtime>();
    Audio::Current();
    StartGame(*rt);
    rt->RunFrames(30);
    state.ResumeTiming();
    rt.reset();
  }
  Audio::SetPreferredOutput(callers);
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_GameSceneShutdown)->Arg(0)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_FrameAllLandsOpen(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  auto store = SavedWorld(depth);
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    StartGame(rt);
    int open = 0;
    for (int land = 0; land < 8; ++land)
      open += GameManager::Instance()->GetLand(land)->gameObject()->activeInHierarchy();
    if (open != 8) state.SkipWithError("not all lands are open");
    rt.RunSeconds(1.f);  // settle the first frames' work
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) rt.RunFrame(1.f / 60.f);
    test::g_counting = false;
    // An idle frame of the open world should allocate nothing.
    state.counters["allocsPerFrame"] =
        static_cast<double>(test::g_allocations.load()) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_FrameAllLandsOpen)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same scene while a character digs in every land at a brisk player's
// pace: every kFramesPerTile frames (lands staggered) it steps onto the next
// undug tile of its land's current layer, so ore is released and collected,
// layers are finished and the stock refills.
constexpr int kFramesPerTile = 12;  // 0.2 s a tile
void BM_FrameAllLandsDigging(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  auto store = SavedWorld(depth);
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    StartGame(rt);
    std::vector<test::TestDigger*> diggers;
    for (int land = 0; land < 8; ++land)
      diggers.push_back(test::MakeDigger("Digger" + std::to_string(land), {0, 50, 0}, land == 0, land));
    std::vector<DigTile*> undug;
    int64_t dug = 0, frame = 0;
    for (auto _ : state) {
      ++frame;
      for (int land = 0; land < 8; ++land) {
        if ((frame + land) % kFramesPerTile) continue;
        ++dug;
        GameManager::Instance()->GetLand(land)->FindDigTiles(undug);
        if (!undug.empty())
          diggers[static_cast<size_t>(land)]->transform()->SetPosition(undug[0]->transform()->position() +
                                                                       Vector3{0, 0.3f, 0});
      }
      rt.RunFrame(1.f / 60.f);
    }
    state.counters["depthReached"] = GameManager::Instance()->GetLand(0)->digDepth;
    int awake = 0, bodies = 0;
    for (RigidBody* rb : GameObject::FindObjectsOfType<RigidBody>()) {
      if (rb->isKinematic()) continue;
      ++bodies;
      awake += !rb->IsSleeping();
    }
    state.counters["freeBodies"] = bodies;
    state.counters["awakeBodies"] = awake;
    state.SetItemsProcessed(dug);
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_FrameAllLandsDigging)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace zv
