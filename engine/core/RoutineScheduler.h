#pragma once
// RoutineScheduler: the runtime's running routines (Component::StartRoutine).
// A routine runs at once until its first wait, then is resumed once a frame
// when its wait is over; it stops when it ends, when it is stopped, or when
// its owner is gone. Stopped from inside itself, it is freed once it suspends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace zv {

class GameObject;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler() { Clear(); }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  // Stops the routines of every component of `go`, and those whose owner is gone.
  void StopAllOf(const GameObject& go);
  // Resumes every routine whose wait is over (once a frame).
  void Run();
  // Frees every routine.
  void Clear();

 private:
  struct RunningRoutine {
    RoutineId id;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopRequested = false;  // stopped from inside itself: freed once it suspends
  };

  bool WaitOver(const RoutineWait& w) const;
  bool Advance(Routine::Handle h);
  void Resume(RunningRoutine& r, bool firstRun);
  // Stops `r` now, or once it suspends when it is the one running.
  void StopOne(RunningRoutine& r);
  static void Free(RunningRoutine& r);

  const Clock& clock_;
  std::vector<RunningRoutine> routines_;
  RoutineId nextId_ = 1;
  RoutineId running_ = 0;
};

}  // namespace zv
