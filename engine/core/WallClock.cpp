/*
 * Computes "now" as a base plus an offset, both in milliseconds. The base is the system clock or,
 * while pinned, a fixed moment; the offset is added either way, and Unpin leaves it in place.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace zv {
namespace {
// Read from the analytics thread as well as the main one, hence atomics.
std::atomic<int64_t> gOffsetMs{0};
std::atomic<bool> gPinned{false};
std::atomic<int64_t> gPinnedMs{0};

// C++ division truncates toward zero; the correction rounds down instead, so -1500 / 1000 gives -2
// and not -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t WallClock::UnixMilliseconds() {
  int64_t ms = gPinnedMs.load();
  if (!gPinned.load()) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }
  return ms + gOffsetMs.load();
}

int64_t WallClock::UnixSeconds() { return FloorDiv(UnixMilliseconds(), 1000); }

void WallClock::SetOffsetSeconds(double seconds) { gOffsetMs = std::llround(seconds * 1000.0); }

double WallClock::OffsetSeconds() { return static_cast<double>(gOffsetMs.load()) / 1000.0; }

void WallClock::Pin(int64_t unixMilliseconds) {
  gPinnedMs = unixMilliseconds;
  gPinned = true;
}

void WallClock::Unpin() { gPinned = false; }

}  // namespace zv
