#pragma once
// The global random generator (PCG32). Seeded from --seed when given, so a run
// with the same seed and input is the same run.
#include <cstdint>

namespace zv {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [0, 1].
  static float value();
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Raw 32 random bits.
  static uint32_t NextU32();
};

}  // namespace zv
