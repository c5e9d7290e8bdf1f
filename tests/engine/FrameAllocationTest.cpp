// Once a scene is running, drawing a frame allocates nothing: meshes, UI,
// text, particles and trails reuse their buffers from frame to frame.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Counting allocations needs our own operator new, which the sanitizers
// provide themselves: the test runs in plain builds only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZV_COUNT_ALLOCATIONS 0
#else
#define ZV_COUNT_ALLOCATIONS 1
#endif

#if ZV_COUNT_ALLOCATIONS
namespace {
// Both are atomic because operator new may run on any thread, not just the test's.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace
// Replaces the global operator new for the whole test program, so it must stand outside any
// namespace. The default array form calls it too, but direct malloc calls are not counted.
// malloc(0) may return null, which would look like a failure, hence at least one byte.
void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The replacement pair is malloc and free underneath, which GCC cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace zv {
namespace {

TEST(FrameAllocation, DrawingARunningSceneAllocatesNothing) {
#if !ZV_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
  std::unique_ptr<Window> window = Window::Open({540, 960, "test", true, false});
  if (!window) GTEST_SKIP() << "no offscreen GLES context here";
  Runtime runtime;
  GlRenderer& renderer = runtime.AddSystem<GlRenderer>();
  // The loop below calls only RunFrame, so drawing has to be part of every frame.
  renderer.SetDrawEveryFrame(true);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 3, -8});
  // Five rows of ten: box 37 lands at x = 7 - 5 = 2 and, by integer division, z = 3.
  for (int i = 0; i < 50; ++i)
    Primitives::Create(PrimitiveType::Box)->transform()->SetPosition({float(i % 10) - 5, 0, float(i / 10)});
  GameObject* mover = Primitives::Create(PrimitiveType::Sphere, "Mover");
  mover->AddComponent<TrailRenderer>();
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  // The test spans 180 frames, or 3 s; looping keeps the emitter going into the measured part.
  ps->main.loop = true;
  ps->emission.rateOverTime = 30;
  ps->gameObject()->AddComponent<ParticleSystemRenderer>();
  GameObject::Create("Label")->AddComponent<TextMesh>()->SetText("DEPTH 10");
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* bar = GameObject::Create("Bar", canvas->transform());
  bar->AddComponent<RectTransform>()->SetSizeDelta({400, 60});
  auto* img = bar->AddComponent<Image>();
  img->type = Image::Type::Filled;
  GameObject* label = GameObject::Create("Coins", canvas->transform());
  label->AddComponent<RectTransform>()->SetSizeDelta({400, 100});
  label->AddComponent<Text>()->SetText("12.5k");

  float x = 0;
  // Everything that changes is driven from x, so the trail, the fill and the particles have new
  // geometry to build in each frame.
  auto frame = [&] {
    x += 0.05f;
    mover->transform()->SetPosition({std::sin(x) * 3, 1, 2});
    img->SetFillAmount(0.5f + 0.4f * std::sin(x));
    runtime.RunFrame(1 / 60.f);
  };
  // 120 steps of 0.05 bring x to 6, past the sine's peak near 1.57 and its trough near 4.71. The
  // bar has thus been at its fullest, 0.9, and its emptiest, 0.1, before counting starts.
  for (int i = 0; i < 120; ++i) frame();  // buffers reach their working sizes
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 60; ++i) frame();
  // Counting stops before the checks, since the test framework may allocate for itself.
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // Without this, a run that drew nothing would pass with zero allocations.
  EXPECT_GT(renderer.stats().drawCalls, 3);
#endif
}

}  // namespace
}  // namespace zv
