#pragma once
// Heap allocations made on each thread, as the program's own operator new counts
// them. A program counts only when one of its files says
// ZV_DEFINE_ALLOCATION_COUNTING_NEW() (the game does, in main; test binaries do
// through tests/support/CountingNew.h); otherwise counted() is false and the
// figures read 0. Sanitizer builds bring their own allocator: the macro defines
// nothing there.
//
// The count is a plain thread-local increment: the frame profiler reads it
// before and after each frame to learn what the frame's thread allocated.
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZV_COUNT_ALLOCATIONS 0
#else
#define ZV_COUNT_ALLOCATIONS 1
#endif

namespace zv {

class AllocationCount {
 public:
  // Allocations on the calling thread since it began.
  static uint64_t ThisThread() { return thisThread_; }
  // True when the program's operator new counts.
  static bool counted() { return counted_; }

  // For the counting operator new.
  static void Note() { ++thisThread_; }
  static bool MarkCounted() {
    counted_ = true;
    return true;
  }

 private:
  static inline thread_local uint64_t thisThread_ = 0;
  static inline bool counted_ = false;
};

}  // namespace zv

#if ZV_COUNT_ALLOCATIONS
// Replaces the global operator new/delete with malloc/free underneath and a count
// per thread; `extra` runs on every allocation too (tests count their own way).
// Once, at namespace scope, in one file of the program.
#define ZV_DEFINE_ALLOCATION_COUNTING_NEW_WITH(extra)                                                                \
  static const bool zv_allocationCountingMarked = zv::AllocationCount::MarkCounted();                                \
  void* operator new(std::size_t n) {                                                                                \
    zv::AllocationCount::Note();                                                                                     \
    extra;                                                                                                           \
    if (void* p = std::malloc(n ? n : 1)) return p;                                                                  \
    throw std::bad_alloc();                                                                                          \
  }                                                                                                                  \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmismatched-new-delete\"") void operator delete( \
      void* p) noexcept {                                                                                            \
    std::free(p);                                                                                                    \
  }                                                                                                                  \
  void operator delete(void* p, std::size_t) noexcept { std::free(p); }                                              \
  _Pragma("GCC diagnostic pop")
#else
#define ZV_DEFINE_ALLOCATION_COUNTING_NEW_WITH(extra)
#endif
#define ZV_DEFINE_ALLOCATION_COUNTING_NEW() ZV_DEFINE_ALLOCATION_COUNTING_NEW_WITH((void)0)
