// A drawn frame of the game scene on the frame's thread, as a phone draws it
// (offscreen GLES, Mesa's llvmpipe): the land's first layers in view with its
// props, labels and the HUD, one land open or all eight, at depth 0 and
// 10,000. Counters: draw calls per frame, render preparation per frame in
// microseconds (culling, batching, world labels, interface geometry), the GL
// submission, and allocations per frame. The player walks to and fro so that
// the camera follows and the labels move across the view.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "tests/support/CountingNew.h"

ZV_DEFINE_COUNTING_NEW()

namespace zv {
namespace {

// A saved game with `lands` lands unlocked and dug to `depth`.
std::shared_ptr<PreferenceStore> SavedGame(int depth, int lands) {
  std::shared_ptr<PreferenceStore> store(PreferenceStore::OpenInMemory());
  PlayerPrefs::Use(store);
  Runtime rt;
  for (int land = 0; land < lands; ++land) {
    LandData& record = LandProfile::Instance()->FindOrAddLandData(land);
    record._depth = depth;
    if (land + 1 < lands) record.unlockRemain = {0, 0, 0, 0};
    record.treasureDepth = depth + 50;
    record.treasureIdx = 0;
  }
  LandProfile::Instance()->SaveData();
  return store;
}

void BM_DrawnGameFrame(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0)), lands = static_cast<int>(state.range(1));
  std::unique_ptr<Window> window = Window::Open({540, 960, "bench", true, false});
  if (!window) {
    state.SkipWithError("no GLES 3.0 context");
    return;
  }
  auto store = SavedGame(depth, lands);
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    Screen::SetSize(540, 960);
    GlRenderer& renderer = rt.AddSystem<GlRenderer>();
    renderer.SetDrawEveryFrame(true);
    content::RegisterContent();
    SceneManager::LoadScene(content::kGameSceneIndex);
    rt.RunFrames(120);  // the scene is up and the buffers have their sizes
    Player* player = GameManager::Instance()->Player();
    const Vector3 home = player->transform()->position();
    rt.profiler().SetCollecting(true);
    test::g_allocations = 0;
    test::g_counting = true;
    int64_t frame = 0;
    for (auto _ : state) {
      // Surface walking: two metres to and fro, in the land's yard.
      const float t = static_cast<float>(frame++ % 240) / 240.f;
      player->transform()->SetPosition(home + Vector3{2.f * (t < 0.5f ? t : 1.f - t), 0, 0});
      rt.RunFrame(1.f / 60.f);
      state.PauseTiming();
      renderer.Finish();  // the rasteriser's own work is not the frame's CPU cost
      state.ResumeTiming();
    }
    test::g_counting = false;
    const FrameProfiler::RunStats& run = rt.profiler().run();
    const double frames = static_cast<double>(std::max<uint64_t>(run.drawnFrames, 1));
    state.counters["drawCalls"] = static_cast<double>(run.drawCalls) / frames;
    state.counters["drawCallsMax"] = run.maxDrawCalls;
    state.counters["renderPrepUs"] = run.stages[static_cast<size_t>(FrameStage::RenderPrep)].meanMs() * 1000.0;
    state.counters["drawUs"] = run.stages[static_cast<size_t>(FrameStage::Draw)].meanMs() * 1000.0;
    state.counters["allocsPerFrame"] = static_cast<double>(test::g_allocations.load()) / frames;
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_DrawnGameFrame)
    ->ArgNames({"depth", "lands"})
    ->Args({0, 1})
    ->Args({10000, 1})
    ->Args({10000, 8})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

// World labels as a deep land has them: a depth label every ten layers down
// the hole (160 of them), the camera over the top few. A frame's label work:
// the labels in view give their kept quads, the rest a box test. Counter:
// labels in view.
void BM_WorldLabels(benchmark::State& state) {
  Runtime rt;
  Screen::SetSize(540, 960);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform()->SetPosition({0, 4, -9});
  cam->transform()->SetEulerAngles({30, 0, 0});
  Camera* camera = cam->AddComponent<Camera>();
  std::vector<TextMesh*> labels;
  for (int i = 0; i < 160; ++i) {
    GameObject* go = GameObject::Create("Depth");
    go->transform()->SetPosition({0, -5.f * float(i), 2});
    TextMesh* t = go->AddComponent<TextMesh>();
    t->SetText(std::to_string(10 * (i + 1)));
    t->outlineWidth = 0.2f;
    labels.push_back(t);
  }
  const Frustum view = Frustum::FromMatrix(camera->viewProjectionMatrix());
  UiDrawData out;
  for (auto _ : state) {
    out.Clear();
    for (TextMesh* t : labels) t->BuildGeometry(out, &view);
    benchmark::DoNotOptimize(out.vertices.data());
  }
  int inView = 0;
  for (TextMesh* t : labels) {
    const size_t before = out.vertices.size();
    t->BuildGeometry(out, &view);
    inView += out.vertices.size() > before;
  }
  state.counters["inView"] = inView;
}
BENCHMARK(BM_WorldLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
