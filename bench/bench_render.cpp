// A frame of the world as the renderer sees it: eight lands of 2,000 tile
// boxes each (16,000 in all, ten materials a land), a camera over one land so
// that 2,000 tiles are in view. Building the frame culls and batches on the
// CPU; drawing it also submits it to GLES (offscreen, Mesa's llvmpipe).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"

namespace zv {
namespace {

constexpr int kLands = 8, kSide = 5, kLayers = 80;  // 8 x 5 x 5 x 80 = 16,000 tiles
constexpr float kLandSpacing = 40.f, kLayerHeight = 0.5f;

struct World {
  Runtime runtime;
  Camera* camera = nullptr;
  std::vector<Transform*> walkers;  // things that move every frame (characters)

  World() {
    Screen::SetSize(540, 960);
    for (int land = 0; land < kLands; ++land) {
      std::vector<std::shared_ptr<Material>> mats;
      for (int m = 0; m < 10; ++m)
        mats.push_back(Material::Create(ShaderKind::Lit, {0.3f + 0.05f * m, 0.5f, 0.7f - 0.05f * float(land), 1}));
      GameObject* landGo = GameObject::Create("Land");
      landGo->transform()->SetPosition({float(land) * kLandSpacing, 0, 0});
      for (int layer = 0; layer < kLayers; ++layer)
        for (int x = 0; x < kSide; ++x)
          for (int z = 0; z < kSide; ++z) {
            GameObject* t =
                Primitives::Create(PrimitiveType::Box, "Tile", landGo->transform(), mats[size_t(layer / 8)]);
            t->transform()->SetLocalPosition({float(x), -float(layer) * kLayerHeight, float(z)});
            t->transform()->SetLocalScale({1, kLayerHeight, 1});
          }
    }
    // 33 characters walking about the first land.
    auto skin = Material::Create(ShaderKind::Lit, {0.9f, 0.7f, 0.5f, 1});
    for (int i = 0; i < 33; ++i)
      walkers.push_back(Primitives::Create(PrimitiveType::Capsule, "Walker", nullptr, skin)->transform());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    // Looking down the shaft of the first land: its whole column is in view.
    camera->fieldOfView = 50;
    camera->farClipPlane = 200;
    cam->transform()->SetPosition({2, 14, -3});
    cam->transform()->SetEulerAngles({75, 0, 0});
  }
  void Walk(int frame) {
    for (size_t i = 0; i < walkers.size(); ++i)
      walkers[i]->SetPosition({float(i % 5) + 0.01f * float(frame % 50), 0.5f, float(i / 5) * 0.7f});
  }
};

void BM_BuildFrame(benchmark::State& state) {
  World world;
  DrawListBuilder builder;
  DrawList list;
  int frame = 0;
  for (auto _ : state) {
    world.Walk(frame++);
    RenderWorld& w = RenderWorld::Current();
    w.Refresh();
    list.Clear();
    builder.Build(w, world.camera->viewProjectionMatrix(), world.camera->transform()->position(), ~0u, list);
    benchmark::DoNotOptimize(list.instances.data());
  }
  state.counters["tiles"] = double(kLands * kSide * kSide * kLayers);
  state.counters["instancesInView"] = double(list.instances.size());
  state.counters["batches"] = double(list.opaque.size() + list.transparent.size());
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMicrosecond);

// The two halves of building: bringing moved renderers up to date, and culling.
void BM_RefreshOnly(benchmark::State& state) {
  World world;
  int frame = 0;
  for (auto _ : state) {
    world.Walk(frame++);
    RenderWorld::Current().Refresh();
  }
}
BENCHMARK(BM_RefreshOnly)->Unit(benchmark::kMicrosecond);

void BM_DrawFrame(benchmark::State& state) {
  std::unique_ptr<Window> window = Window::Open({540, 960, "bench", true, false});
  if (!window) {
    state.SkipWithError("no GLES 3.0 context");
    return;
  }
  {
    World world;
    GlRenderer& renderer = world.runtime.AddSystem<GlRenderer>();
    renderer.SetDrawEveryFrame(false);
    int frame = 0;
    for (auto _ : state) {
      world.Walk(frame++);
      renderer.DrawFrame();
      state.PauseTiming();
      renderer.Finish();  // the rasteriser's own work is not the frame's CPU cost
      state.ResumeTiming();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["instances"] = renderer.stats().instances;
  }
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
