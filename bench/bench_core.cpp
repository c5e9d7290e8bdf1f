// Costs of the core: an event post per handler, and a frame of a scene full of
// objects whose components have no per-frame hook (it should cost what an empty
// frame costs).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/EventManager.h"

using namespace zv;

namespace {
struct Sink : Component {
  int64_t sum = 0;
  void OnEvent(GameEvent, Component*, const std::any& p) { sum += std::any_cast<int>(p); }
};
struct Tile : Component {
  int id = 0;
};
}  // namespace

static void BM_EventPost(benchmark::State& state) {
  Runtime rt;
  EventManager* bus = EventManager::Instance();
  const auto handlers = static_cast<int>(state.range(0));
  for (int i = 0; i < handlers; ++i) {
    auto* s = GameObject::Create("sink")->AddComponent<Sink>();
    bus->AddListener(GameEvent::OnCoinChange, EventManager::OnEvent(s, &Sink::OnEvent));
  }
  const std::any payload = 3;
  for (auto _ : state) bus->PostNotification(GameEvent::OnCoinChange, nullptr, payload);
  state.SetItemsProcessed(state.iterations() * handlers);  // items/s = handler calls per second
}
BENCHMARK(BM_EventPost)->Arg(1)->Arg(10)->Arg(100);

static void BM_Frame(benchmark::State& state) {
  Runtime rt;
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("tile")->AddComponent<Tile>();
  rt.RunFrame(1 / 60.f);
  for (auto _ : state) rt.RunFrame(1 / 60.f);
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(50000)->Unit(benchmark::kMicrosecond);
