#pragma once
// Timed routines: C++20 coroutines that wait on the game clock.
//
//   Routine Blink() {
//     co_await Wait::Seconds(1.5f);      // game time, halts at time scale 0
//     co_await Wait::RealSeconds(0.5f);  // real time
//     co_await Wait::NextFrame();
//     co_await Wait::Until([&] { return ready; });
//     co_await OtherRoutine();           // runs it to its end first
//   }
//   StartRoutine(Blink());
//
// A wait never ends in the frame in which it began.
//
// Beware (GCC 12): a temporary with a destructor inside a co_await expression may
// be destroyed twice, e.g. co_await Wait::Until([shared] {...}) drops a reference
// too many. Name such a lambda first, or capture only plain pointers and values.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace zv {

struct RoutineWait {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until } kind = Kind::None;
  double until = 0.0;  // clock value at which the wait ends
  uint64_t frame = 0;  // frame in which the wait began
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  // a routine this one is waiting for
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over (the scheduler owns it from then on).
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child: the parent resumes once it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

namespace Wait {
struct Awaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
Awaiter NextFrame();
Awaiter Seconds(float gameSeconds);
Awaiter RealSeconds(float realSeconds);
Awaiter Until(std::function<bool()> condition);
}  // namespace Wait

}  // namespace zv
