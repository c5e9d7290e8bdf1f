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
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CountingNew.h"

ZV_DEFINE_COUNTING_NEW()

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
  renderer.SetDrawEveryFrame(true);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 3, -8});
  for (int i = 0; i < 50; ++i)
    Primitives::Create(PrimitiveType::Box)->transform()->SetPosition({float(i % 10) - 5, 0, float(i / 10)});
  GameObject* mover = Primitives::Create(PrimitiveType::Sphere, "Mover");
  mover->AddComponent<TrailRenderer>();
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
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
  auto frame = [&] {
    x += 0.05f;
    mover->transform()->SetPosition({std::sin(x) * 3, 1, 2});
    img->SetFillAmount(0.5f + 0.4f * std::sin(x));
    runtime.RunFrame(1 / 60.f);
  };
  for (int i = 0; i < 120; ++i) frame();  // buffers reach their working sizes
  test::g_allocations = 0;
  test::g_counting = true;
  for (int i = 0; i < 60; ++i) frame();
  test::g_counting = false;
  EXPECT_EQ(test::g_allocations.load(), 0);
  EXPECT_GT(renderer.stats().drawCalls, 3);
#endif
}

// A renderer with a material of its own that is hidden and shown again (a
// blinking hint, arrows hidden for a frame at every coin) finds its batch
// again: after the first show, the toggling allocates nothing.
TEST(FrameAllocation, ARendererShownAndHiddenAgainAllocatesNothing) {
#if !ZV_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
  Runtime runtime;
  GameObject* go = Primitives::Create(PrimitiveType::Quad, "Blinker");
  go->GetComponent<MeshRenderer>()->material()->SetColor({1, 0.8f, 0.1f, 1});  // its own copy
  runtime.RunFrame(1 / 60.f);
  go->SetActive(false);
  go->SetActive(true);
  test::g_allocations = 0;
  test::g_counting = true;
  for (int i = 0; i < 60; ++i) {
    go->SetActive(i % 2 == 0);
    runtime.RunFrame(1 / 60.f);
  }
  test::g_counting = false;
  EXPECT_EQ(test::g_allocations.load(), 0);
#endif
}

}  // namespace
}  // namespace zv
