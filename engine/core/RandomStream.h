#pragma once
// One stream of random numbers (PCG32) with the engine's ranges. The ranges are
// the engine's own arithmetic, not <random>'s distributions, whose results
// differ between standard libraries: a seed gives the same numbers on every
// phone and desktop. Random is the game's global stream; a part of the game
// that must not disturb it (a land's treasure depths) keeps one of these.
#include <cstdint>

namespace zv {

class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(uint64_t seed) { Seed(seed); }

  // Starts the stream over from a seed.
  void Seed(uint64_t seed);
  // Raw 32 random bits.
  uint32_t NextU32();
  // Uniform in [0, 1].
  float value();
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  uint64_t state_ = 0x853c49e6748fea9bULL;
  uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

}  // namespace zv
