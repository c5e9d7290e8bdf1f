/*
 * Finds or builds the host on demand, then starts a separate routine per call, so several delays
 * can overlap.
 */
#include "game/core/DelayProcessor.h"

#include "engine/core/GameObject.h"
#include "game/core/CommonTools.h"

namespace zv {

void DelayProcessor::DelayProcess(float time, std::function<void()> action) {
  GameObject* host = CommonTools::FindSceneRoot("_DelayProcessor");
  if (!host) host = GameObject::Create("_DelayProcessor");
  auto* processor = host->GetComponent<DelayProcessor>();
  if (!processor) processor = host->AddComponent<DelayProcessor>();
  processor->DelayProcessFunc(time, std::move(action));
}

void DelayProcessor::DelayProcessFunc(float time, std::function<void()> action) {
  StartRoutine(IDelayProcess(time, std::move(action)));
}

// The parameters are taken by value so that the coroutine keeps its own action after the caller
// has returned.
Routine DelayProcessor::IDelayProcess(float time, std::function<void()> action) {
  co_await Wait::Seconds(time);
  if (action) action();
}

}  // namespace zv
