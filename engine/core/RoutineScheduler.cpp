/*
 * Drives coroutines frame by frame: starting one files it in a vector and runs it to its first
 * suspension, and the frame pass later resumes it when its innermost wait is over. Ending or
 * stopping a routine only empties its slot, and the pass removes empty slots after its loop.
 * Indexes thus stay valid while routine bodies start or stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace zv {

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  // An empty Routine yields 0, which is no routine's id because ids count up from 1.
  if (!h) return 0;
  const RoutineId id = nextId_++;
  routines_.push_back({id, Ref<Component>(&owner), h});
  Resume(routines_.back(), true);
  return id;
}

void RoutineScheduler::Free(RunningRoutine& r) {
  if (r.handle) r.handle.destroy();
  r.handle = {};
}

void RoutineScheduler::Clear() {
  for (RunningRoutine& r : routines_) Free(r);
  routines_.clear();
}

// Runs a routine until its next wait; frees it when it ends. `r` may move while
// the routine runs (it can start routines), so it is found again by id.
void RoutineScheduler::Resume(RunningRoutine& r, bool firstRun) {
  const RoutineId id = r.id;
  // Routines nest when one body starts another, so the outer id is put back afterwards.
  const RoutineId outer = running_;
  running_ = id;
  Routine::Handle h = r.handle;
  bool done;
  if (firstRun) {
    h.resume();
    done = h.done();
  } else {
    done = Advance(h);
  }
  running_ = outer;
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RunningRoutine& x) { return x.id == id; });
  if (it == routines_.end()) return;
  if (done || it->stopRequested) Free(*it);
}

bool RoutineScheduler::WaitOver(const RoutineWait& w) const {
  switch (w.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::NextFrame:
      return clock_.frameCount > w.frame;
    case RoutineWait::Kind::GameSeconds:
      // A wait of 0 seconds begun in frame 10 is already due by the clock, yet ends in frame 11 at
      // the earliest.
      return clock_.frameCount > w.frame && clock_.time + 1e-9 >= w.until;
    case RoutineWait::Kind::RealSeconds:
      return clock_.frameCount > w.frame && clock_.unscaledTime + 1e-9 >= w.until;
    case RoutineWait::Kind::Until:
      return clock_.frameCount > w.frame && w.condition && w.condition();
  }
  return true;
}

bool RoutineScheduler::Advance(Routine::Handle h) {
  auto& p = h.promise();
  if (p.child) {
    if (!Advance(p.child)) return false;
    // Cleared before the parent resumes, since resuming may destroy the finished child or set a
    // new one.
    p.child = {};
  } else {
    if (!WaitOver(p.wait)) return false;
  }
  // Reset before resuming, because the body stores its next wait during the resume.
  p.wait = {};
  h.resume();
  return h.done();
}

void RoutineScheduler::Run() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& r = routines_[i];
    if (!r.handle) continue;
    // With its owner gone, the routine is freed without running its body again.
    if (!r.owner) {
      Free(r);
      continue;
    }
    Resume(r, false);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void RoutineScheduler::StopOne(RunningRoutine& r) {
  if (r.id == running_)
    r.stopRequested = true;
  else
    Free(r);
}

void RoutineScheduler::Stop(RoutineId id) {
  for (RunningRoutine& r : routines_)
    if (r.id == id && r.handle) StopOne(r);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (RunningRoutine& r : routines_)
    if (r.handle && r.owner.get() == &owner) StopOne(r);
}

void RoutineScheduler::StopAllOf(const GameObject& go) {
  for (RunningRoutine& r : routines_) {
    if (!r.handle) continue;
    Component* owner = r.owner.get();
    if (owner && owner->gameObject() != &go) continue;
    StopOne(r);
  }
}

}  // namespace zv
