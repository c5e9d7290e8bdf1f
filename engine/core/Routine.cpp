#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"

namespace zv {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The child runs at once up to its first wait; if it ends there, the parent
// goes on without waiting a frame.
bool Routine::await_suspend(Handle parent) {
  handle_.resume();
  if (handle_.done()) return false;
  parent.promise().child = handle_;
  return true;
}

namespace Wait {
void Awaiter::await_suspend(Routine::Handle h) {
  wait.frame = Time::frameCount();
  h.promise().wait = std::move(wait);
}

Awaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0, 0, {}}}; }
Awaiter Seconds(float s) { return {{RoutineWait::Kind::GameSeconds, Time::timeAsDouble() + s, 0, {}}}; }
Awaiter RealSeconds(float s) { return {{RoutineWait::Kind::RealSeconds, Time::unscaledTimeAsDouble() + s, 0, {}}}; }
Awaiter Until(std::function<bool()> c) { return {{RoutineWait::Kind::Until, 0.0, 0, std::move(c)}}; }
}  // namespace Wait

}  // namespace zv
