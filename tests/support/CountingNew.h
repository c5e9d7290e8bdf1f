#pragma once
// Counts heap allocations while switched on, for tests and benchmarks that pin
// "a running frame allocates nothing". The switch belongs to the thread that
// throws it: the frame's thread. Load-time work on other threads (the sound
// clips are made in the background) is not the frame's and is not counted.
// ZV_DEFINE_COUNTING_NEW() replaces the global operator new/delete (it also
// feeds the engine's per-thread count, which the frame profiler reads) and must
// appear once, at namespace scope, in one file of the program. Sanitizer builds
// bring their own allocator: there the macro defines nothing and
// ZV_COUNT_ALLOCATIONS is 0.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/AllocationCount.h"

namespace zv::test {
inline thread_local bool g_counting = false;
inline std::atomic<long> g_allocations{0};
}  // namespace zv::test

#define ZV_DEFINE_COUNTING_NEW()                                   \
  ZV_DEFINE_ALLOCATION_COUNTING_NEW_WITH(if (zv::test::g_counting) \
                                             zv::test::g_allocations.fetch_add(1, std::memory_order_relaxed))
