// A long stretch of play in one land, for memory: a character digs layer after
// layer at a brisk pace, and the resident memory is read after the first
// layers (once everything the game makes once is made) and at the end. Layers
// far above are retired, so nothing should grow with the depth: rssGrowthMB
// stays within a few MB whatever the number of layers (bytesPerLayer near 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/GameManager.h"
#include "game/world/DigTile.h"
#include "game/world/Land.h"
#include "tests/support/TestDigger.h"

namespace zv {
namespace {

// Resident memory of this process in bytes.
double ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

constexpr int kWarmUpLayers = 100;

void BM_MemorySoak(benchmark::State& state) {
  const int layers = static_cast<int>(state.range(0));
  std::shared_ptr<PreferenceStore> store(PreferenceStore::OpenInMemory());
  PlayerPrefs::Use(store);
  for (auto _ : state) {
    Runtime rt;
    content::RegisterContent();
    SceneManager::LoadScene(content::kGameSceneIndex);
    rt.RunFrames(2);
    test::TestDigger* digger = test::MakeDigger("Digger", {0, 50, 0}, true, 0);
    Land* land = GameManager::Instance()->GetLand(0);
    std::vector<DigTile*> undug;
    double warm = 0;
    for (int frame = 0; land->digDepth < layers; ++frame) {
      if (frame % 3 == 0) {  // a tile every 0.05 s
        land->FindDigTiles(undug);
        if (!undug.empty()) digger->transform()->SetPosition(undug[0]->transform()->position() + Vector3{0, 0.3f, 0});
      }
      rt.RunFrame(1.f / 60.f);
      if (warm == 0 && land->digDepth >= kWarmUpLayers) warm = ResidentBytes();
    }
    const double end = ResidentBytes();
    state.counters["rssAfterWarmUpMB"] = warm / 1e6;
    state.counters["rssEndMB"] = end / 1e6;
    state.counters["rssGrowthMB"] = (end - warm) / 1e6;
    state.counters["bytesPerLayer"] = (end - warm) / (layers - kWarmUpLayers);
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_MemorySoak)->Arg(400)->Arg(1600)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zv

BENCHMARK_MAIN();
