#pragma once
// Arithmetic for saved counters: a sum that would leave [lo, hi] stops at the
// bound instead of wrapping round (a gem total at the top must not turn
// negative and be read back as nothing).
#include <algorithm>
#include <cstdint>
#include <limits>

namespace zv {

constexpr int SaturatingAdd(int a, int b, int lo = std::numeric_limits<int>::min(),
                            int hi = std::numeric_limits<int>::max()) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, lo, hi));
}

}  // namespace zv
