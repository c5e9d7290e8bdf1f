#pragma once
// Hands actions from other threads to the main thread: the mediation SDK's
// reward notification queues the reward here, and the per-frame step runs every
// queued action once, in the order queued. One kept instance per run; it lives
// on an object of the start-up scene.
//
// The queue is the only data in the game that crosses threads; it is touched
// only under lockObject. Actions run outside the lock, so an action may queue
// further actions (they run one frame later).
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"

namespace zv {

class ThreadedCallbackManager : public Component {
 public:
  // The kept instance, or null.
  static ThreadedCallbackManager* instance() { return instance_.get(); }
  // Queues `action` for the next per-frame step. Safe from any thread.
  static void AddCallback(std::function<void()> action);
  // Actions waiting for the next step (tests and the debug overlay).
  static size_t pendingCount();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline Ref<ThreadedCallbackManager> instance_;
  static inline std::mutex lockObject;
  static inline std::vector<std::function<void()>> callbackQueue;  // guarded by lockObject
  std::vector<std::function<void()>> executedCallbacks;            // main thread only
};

}  // namespace zv
