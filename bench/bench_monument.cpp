// The monuments' cost: starting the game scene with all eight lands open and
// their monument sites standing, every statue empty (a new game) or half built
// (each rebuilds its top two layers of pieces); an idle frame of that scene;
// and one piece built into a half-built statue once the piece pool is warm
// (time and allocations per piece).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/sites/MonumentRegion.h"
#include "game/sites/Status.h"
#include "game/world/Land.h"
#include "game/world/MineManager.h"
#include "tests/support/CountingNew.h"

ZV_DEFINE_COUNTING_NEW()

namespace zv {
namespace {

constexpr int kHalf = 2400;  // pieces built into each half-built statue (of 4259..4956)

// A saved game whose eight lands are open, 50 deep, with their monument sites
// standing; with `halfBuilt` every statue holds kHalf pieces.
std::shared_ptr<PreferenceStore> SavedMonuments(bool halfBuilt) {
  std::shared_ptr<PreferenceStore> store(PreferenceStore::OpenInMemory());
  PlayerPrefs::Use(store);
  Runtime rt;
  content::RegisterContent();
  for (int land = 0; land < 8; ++land) {
    LandData& record = LandProfile::Instance()->FindOrAddLandData(land);
    record._depth = 50;
    record.unlockRemain = {0, 0, 0, 0};
    if (halfBuilt) {
      const auto* data = Resources::Load<StatusData>(StatusData::ResourcePath(land));
      record.monumentRemain = static_cast<int>(data->posList.size()) - kHalf;
    }
  }
  LandProfile::Instance()->SaveData();
  return store;
}

void StartGame(Runtime& rt) {
  content::RegisterContent();
  SceneManager::LoadScene(content::kGameSceneIndex);
  rt.RunFrames(2);
}

Status& StatueOf(int land) {
  return *GameManager::Instance()->GetLand(land)->monumentRegion->GetComponent<MonumentRegion>()->status;
}

void BM_StartupWithStatues(benchmark::State& state) {
  auto store = SavedMonuments(state.range(0) != 0);
  int shown = 0;
  for (auto _ : state) {
    PlayerPrefs::Use(store);
    auto rt = std::make_unique<Runtime>();
    StartGame(*rt);
    state.PauseTiming();  // tearing the scene down is not start-up
    shown = static_cast<int>(MineManager::Instance()->minePool.size());
    rt.reset();
    state.ResumeTiming();
  }
  state.counters["piecesShown"] = shown;
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_StartupWithStatues)->ArgName("halfBuilt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_IdleFrameWithStatues(benchmark::State& state) {
  auto store = SavedMonuments(state.range(0) != 0);
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    StartGame(rt);
    rt.RunSeconds(1.f);
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) rt.RunFrame(1.f / 60.f);
    test::g_counting = false;
    state.counters["allocsPerFrame"] =
        static_cast<double>(test::g_allocations.load()) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_IdleFrameWithStatues)->ArgName("halfBuilt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AddPieceWarmPool(benchmark::State& state) {
  auto store = SavedMonuments(true);
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    StartGame(rt);
    // Warm the pool with more pieces than any two layers hold, all put back.
    MineManager& pool = *MineManager::Instance();
    std::vector<GameObject*> taken;
    for (int i = 0; i < 1500; ++i) {
      GameObject* piece = pool.GetMineInPool();
      piece->SetActive(true);
      taken.push_back(piece);
    }
    for (GameObject* piece : taken) pool.ReturnMine(*piece);
    Status& statue = StatueOf(6);  // the giraffe: the most pieces
    statue.AddMine();              // the label's text and the save are warm too
    rt.RunFrame(1.f / 60.f);
    test::g_allocations = 0;
    test::g_counting = true;
    int64_t added = 0;
    for (auto _ : state) {
      if (statue.mineCount + 1 >= statue.mineTotal) {
        state.SkipWithError("the statue filled up");
        break;
      }
      statue.AddMine();
      ++added;
    }
    test::g_counting = false;
    state.counters["allocsPerPiece"] =
        static_cast<double>(test::g_allocations.load()) / static_cast<double>(std::max<int64_t>(added, 1));
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_AddPieceWarmPool)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
}  // namespace zv
