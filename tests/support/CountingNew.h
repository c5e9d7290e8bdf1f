#pragma once
// Counts heap allocations while switched on, for tests and benchmarks that pin
// "a running frame allocates nothing". The switch belongs to the thread that
// throws it: the frame's thread. Load-time work on other threads (the sound
// clips are made in the background) is not the frame's and is not counted. ZV_DEFINE_COUNTING_NEW() replaces the
// global operator new/delete and must appear once, at namespace scope, in one
// file of the program. Sanitizer builds bring their own allocator: there the
// macro defines nothing and ZV_COUNT_ALLOCATIONS is 0.
#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZV_COUNT_ALLOCATIONS 0
#else
#define ZV_COUNT_ALLOCATIONS 1
#endif

namespace zv::test {
inline thread_local bool g_counting = false;
inline std::atomic<long> g_allocations{0};
}  // namespace zv::test

#if ZV_COUNT_ALLOCATIONS
// The replacement pair is malloc and free underneath, which GCC cannot see.
#define ZV_DEFINE_COUNTING_NEW()                                                                                     \
  void* operator new(std::size_t n) {                                                                                \
    if (zv::test::g_counting) zv::test::g_allocations.fetch_add(1, std::memory_order_relaxed);                       \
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
#define ZV_DEFINE_COUNTING_NEW()
#endif
