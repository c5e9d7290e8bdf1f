/*
 * Answers time queries from the current runtime's clock, looked up anew on each call. Without a
 * runtime the getters fall back to a default Clock (time 0, scale 1, step 0.02 s) and SetTimeScale
 * does nothing.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace zv {
namespace {
const Clock& C() {
  static const Clock none;
  Runtime* rt = Runtime::Current();
  return rt ? rt->clock() : none;
}
}  // namespace

// Inside FixedUpdate and physics callbacks deltaTime is the fixed step.
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
// Keeps the clock's full precision for long sessions: at 131072 s neighbouring floats lie 1/64 s
// apart, so time() advances in coarse steps.
double Time::timeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }
float Time::timeScale() { return C().timeScale; }
uint64_t Time::frameCount() { return C().frameCount; }

void Time::SetTimeScale(float scale) {
  if (Runtime* rt = Runtime::Current()) rt->clock().timeScale = std::max(0.f, scale);
}

}  // namespace zv
