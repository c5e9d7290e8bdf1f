#pragma once
// Runtime: owns the scenes, the clock, the engine systems and every object, and
// runs frames in this order:
//   1. poll input and lifecycle notices            (systems: PollInput)
//   2. fixed steps of 0.02 s game time: FixedUpdate, then physics (systems: FixedStep)
//   3. Start for components enabled since the last frame, then Update
//   4. timed routines, delayed calls, timed destruction, then tweens (systems: Animate),
//      then figure animation (systems: Pose)
//   5. LateUpdate
//   6. destruction of what was destroyed during the frame (systems: EndStep)
//   7. render (systems: Render)
// Scene loads requested during a frame take effect at the start of the next one.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameProfiler.h"
#include "engine/core/HookList.h"
#include "engine/core/InvokeQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RuntimeSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeKey.h"

namespace zv {

class GameObject;

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this thread, or null before one was made.
  static Runtime* Current();
  // Counts runtimes made in this process; per-run static state compares it to
  // know when to start over (tests make one runtime per case).
  static uint64_t Generation();

  // Runs one frame of `realDeltaSeconds` of real time: Step, then Draw.
  void RunFrame(float realDeltaSeconds);
  // Stages 1 to 6 of a frame, without drawing: a drawn frame that is behind the
  // game clock runs several steps and draws once, after the last.
  void Step(float realDeltaSeconds);
  // Stage 7: draws the current state (again, when no step ran since the last).
  void Draw();
  void RunFrames(int count, float realDeltaSeconds = 1.f / 60.f);
  // Runs frames until `seconds` of real time have passed.
  void RunSeconds(float seconds, float realDeltaSeconds = 1.f / 60.f);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  SceneManager& scenes() { return scenes_; }
  // Where this runtime's frames spend their time (off until a report or the overlay asks).
  FrameProfiler& profiler() { return profiler_; }

  // --- systems -------------------------------------------------------------------
  template <class S, class... Args>
  S& AddSystem(Args&&... args);
  template <class S>
  S* GetSystem() const;

  // --- lifecycle notices -----------------------------------------------------------
  void NotifyApplicationPause(bool paused);
  // Sends the quit notice once (OnApplicationQuit to components and systems).
  void NotifyQuit();
  // Tells the systems that the graphics context is new (RuntimeSystem::OnGraphicsContextReset).
  void NotifyGraphicsContextReset();
  // Tells the systems that memory is short (RuntimeSystem::OnLowMemory).
  void NotifyLowMemory();
  bool quitNoticeSent() const { return quitNoticeSent_; }

  // --- used by objects ----------------------------------------------------------------
  void Destroy(Object* obj, float delay);
  // Destroys `go` at the end of the frame as Destroy does, except that its tree
  // is kept and handed to `keeper` (a component that is a Recycler), not freed;
  // with the keeper gone by then it is freed after all.
  void Recycle(GameObject* go, Component& keeper);
  void DestroyImmediate(GameObject* go);
  void DestroyImmediate(Component* c);
  GameObject* NewObject(std::string name);
  void OnComponentEnabled(Component& c);
  void OnComponentDisabled(Component& c);
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  void StopRoutinesOf(const GameObject& go);
  void AddInvoke(Component& owner, const std::string& name, float delay, float rate, bool realtime,
                 std::function<void()> method);
  bool IsInvoking(const Component& owner, const std::string* name) const;
  void CancelInvoke(const Component& owner, const std::string* name);

  size_t objectCount() const { return objects_.size(); }
  size_t updateHookCount() { return update_.size(); }

 private:
  struct TimedDestroy {
    RefBase target;
    double due;
  };
  // An object destroyed this frame; with a keeper, it goes to that pool.
  struct Doomed {
    RefBase target;
    Ref<Component> keeper;
  };

  // Calls `call` on every system; systems made on first use during the walk
  // (Input::Current, PhysicsWorld::Current) join it without breaking it.
  template <class F>
  void ForEachSystem(F&& call) {
    for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i].second);
  }
  void FlushStarts();
  void RunTimedDestroys();
  void ProcessDestroyQueue();
  // Switches `go` off and out of its scene as DestroyImmediate would, then hands it to `keeper`.
  void RecycleImmediate(GameObject* go, Component& keeper);
  // Keeps `tree` (emptied) as DestroyImmediate's spare list when it is the bigger one.
  void GiveBackTree(std::vector<Ref<GameObject>>& tree);
  void FreeObject(GameObject* go);
  void DestroyAllObjects();

  Clock clock_;
  SceneManager scenes_;
  FrameProfiler profiler_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // every object; a GameObject knows its slot
  // Each system with its exact type's key (GetSystem runs many times a frame: a pointer compare).
  std::vector<std::pair<const void*, std::unique_ptr<RuntimeSystem>>> systems_;
  HookList update_, lateUpdate_, fixedUpdate_, pauseHooks_, quitHooks_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Doomed> destroyQueue_;
  // Spare storage kept across frames, so that destroying allocates nothing once
  // running: the destroy queue's other buffer, and DestroyImmediate's list of the
  // tree (lent out while in use; a nested DestroyImmediate finds it empty and makes its own).
  std::vector<Doomed> destroyBatch_;
  std::vector<Ref<GameObject>> destroyTree_;
  std::vector<TimedDestroy> timedDestroys_;
  RoutineScheduler routines_;
  InvokeQueue invokes_;
  bool quitNoticeSent_ = false;
  bool tearingDown_ = false;
  Runtime* previous_;
};

template <class S, class... Args>
S& Runtime::AddSystem(Args&&... args) {
  auto sys = std::make_unique<S>(std::forward<Args>(args)...);
  S& ref = *sys;
  systems_.emplace_back(TypeKey<S>(), std::move(sys));
  return ref;
}

template <class S>
S* Runtime::GetSystem() const {
  for (const auto& [type, sys] : systems_)
    if (type == TypeKey<S>()) return static_cast<S*>(sys.get());
  return nullptr;
}

}  // namespace zv
