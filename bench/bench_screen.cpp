// The game screen's costs: building the HUD canvas' triangles as the renderer
// does every frame (with the level-up popup open and the four boost buttons
// running their rings), the question "is the finger over the interface?" that
// every touch-down asks, and a game frame with the screen's boosts running.
// Counters: allocations per call, triangles of the canvas.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/boosts/CircleAdButton.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/ui/MainScene.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"

using namespace zv;

ZV_DEFINE_COUNTING_NEW()

namespace {

// The game scene after a level-up, every boost running.
struct BusyScreen {
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  std::unique_ptr<Runtime> rt;
  MainScene* screen = nullptr;
  BusyScreen() {
    PlayerPrefs::Use(store);
    rt = std::make_unique<Runtime>();
    test::LoadGameScene(*rt);
    screen = GameManager::Instance()->MainScene();
    EventManager* bus = EventManager::Instance();
    bus->PostNotification(GameEvent::OnLevelup, nullptr);
    for (GameEvent e :
         {GameEvent::OnSpeedupActive, GameEvent::OnCapacityActive, GameEvent::OnMagnetActive, GameEvent::OnMotorActive})
      bus->PostNotification(e, nullptr, std::any(0));
    rt->RunFrames(60, 1 / 60.f);
  }
  ~BusyScreen() {
    rt.reset();
    PlayerPrefs::Use(nullptr);
  }
  Canvas& canvas() { return *screen->GetCanvasTran()->gameObject()->GetComponent<Canvas>(); }
};

void CountAllocations(benchmark::State& state) {
  test::g_counting = false;
  state.counters["allocsPerCall"] = double(test::g_allocations.load()) / double(state.iterations());
}

}  // namespace

static void BM_HudDrawData(benchmark::State& state) {
  BusyScreen busy;
  UiDrawData ui;
  busy.canvas().BuildDrawData(ui);  // warm: the vectors reach their size, the texts their layout
  test::g_allocations = 0;
  test::g_counting = true;
  for (auto _ : state) {
    ui.Clear();
    busy.canvas().BuildDrawData(ui);
    benchmark::DoNotOptimize(ui.vertices.data());
  }
  CountAllocations(state);
  state.counters["triangles"] = double(ui.indices.size() / 3);
}
BENCHMARK(BM_HudDrawData)->Unit(benchmark::kMicrosecond);

static void BM_PointerOverInterface(benchmark::State& state) {
  BusyScreen busy;
  const Vector2 points[] = {{540, 960}, {980, 1300}, {100, 1850}, {540, 200}};
  size_t i = 0, over = 0;
  Input::Current().SetScreenSize({1080, 1920});
  EventSystem& events = EventSystem::Current();
  events.Raycast(points[0]);
  test::g_allocations = 0;
  test::g_counting = true;
  for (auto _ : state) over += events.Raycast(points[i++ % 4]) != nullptr;
  CountAllocations(state);
  benchmark::DoNotOptimize(over);
}
BENCHMARK(BM_PointerOverInterface)->Unit(benchmark::kMicrosecond);

static void BM_FrameWithBoostsRunning(benchmark::State& state) {
  BusyScreen busy;
  test::g_allocations = 0;
  test::g_counting = true;
  for (auto _ : state) busy.rt->RunFrame(1 / 60.f);
  CountAllocations(state);
}
BENCHMARK(BM_FrameWithBoostsRunning)->Unit(benchmark::kMicrosecond)->Iterations(1500);  // 25 s: the boosts still run
