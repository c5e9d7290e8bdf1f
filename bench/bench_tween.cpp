// What running tweens cost per frame: 10,000 of mixed kinds on as many objects,
// the way a busy scene would have them (moves, scales, rotations, values, paths,
// shakes and looping sequences). Also counts heap allocations, which must be
// zero per frame once the tweens exist.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<size_t> g_allocations{0};
}  // namespace

void* operator new(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The replacement pair is malloc/free; GCC cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace zv {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Starts one endless tween of the kind picked by `i` on `t`.
void StartMixed(int i, Transform* t, float* value) {
  const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
  const float f = static_cast<float>(i);
  switch (i % 10) {
    case 0:
    case 1:
    case 2:
      DOLocalMove(t, {f, 2, 0}, d).SetLoops(-1, LoopType::Yoyo);
      break;
    case 3:
      DOLocalMoveY(t, 3.f, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      break;
    case 4:
      DOScale(t, 1.5f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
      break;
    case 5:
      DOLocalRotate(t, {0, 0, -30}, d, RotateMode::Beyond360).SetLoops(-1);
      break;
    case 6:
      Tweens::Float(0.f, 1.f, d, [value](float v) { *value = v; }).SetEase(Ease::Linear).SetLoops(-1);
      break;
    case 7:
      DOPath(t, {{f, 1, 0}, {f + 1, 2, 1}, {f + 2, 0, 2}}, d, PathType::CatmullRom, 10)
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Yoyo);
      break;
    case 8:
      DOShakeRotation(t, d, {0, 0, 30}, 5, 90.f).SetLoops(-1);
      break;
    case 9:
      Tweens::NewSequence()
          .Append(DOLocalMoveX(t, f, d))
          .AppendCallback([value] { *value += 1.f; })
          .AppendInterval(0.1f)
          .Append(DOScale(t, 0.5f, d))
          .SetLoops(-1);
      break;
  }
}

void BM_RunningTweensPerFrame(benchmark::State& state) {
  Runtime rt;
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    StartMixed(i, GameObject::Create("Tweened")->transform(), &values[static_cast<size_t>(i)]);
  rt.RunFrames(3);  // every tween has started and taken its start values
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = g_allocations.load();
    rt.RunFrame(kFrame);
    allocations += g_allocations.load() - before;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["tweens"] = Tweens::ActiveCount();
  if (allocations != 0) state.SkipWithError("running tweens allocated memory");
}
BENCHMARK(BM_RunningTweensPerFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Short tweens made and finished all the time (coin pop-ups, flying mines): 100
// new ones each frame, each living 0.5 s, so about 3,000 are running.
void BM_MakingAndFinishingTweens(benchmark::State& state) {
  Runtime rt;
  std::vector<Transform*> pool;
  for (int i = 0; i < 100; ++i) pool.push_back(GameObject::Create("Coin")->transform());
  auto frame = [&] {
    for (Transform* t : pool) DOLocalMoveY(t, t->localPosition().y + 80.f, 0.5f).SetEase(Ease::OutQuad);
    rt.RunFrame(kFrame);
  };
  for (int i = 0; i < 60; ++i) frame();  // fill the pool
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = g_allocations.load();
    frame();
    allocations += g_allocations.load() - before;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_MakingAndFinishingTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
