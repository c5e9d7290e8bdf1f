#include "game/services/ThreadedCallbackManager.h"

#include "engine/core/GameObject.h"

namespace zv {

void ThreadedCallbackManager::AddCallback(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(lockObject);
  callbackQueue.push_back(std::move(action));
}

size_t ThreadedCallbackManager::pendingCount() {
  std::lock_guard<std::mutex> lock(lockObject);
  return callbackQueue.size();
}

void ThreadedCallbackManager::Awake() {
  if (instance_ && instance_.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance_ = this;
  DontDestroyOnLoad(gameObject());
}

void ThreadedCallbackManager::Update() {
  if (instance_.get() != this) return;
  {
    std::lock_guard<std::mutex> lock(lockObject);
    // executedCallbacks is empty here, so a swap moves the queue over and hands
    // the queue the old storage: no allocation in a steady run.
    executedCallbacks.swap(callbackQueue);
  }
  for (auto& action : executedCallbacks) action();
  executedCallbacks.clear();
}

void ThreadedCallbackManager::OnDestroy() {
  if (instance_.get() != this) return;
  // The end of the run: what is still queued belongs to it and must not run in a later one.
  std::lock_guard<std::mutex> lock(lockObject);
  callbackQueue.clear();
}

}  // namespace zv
