#include "engine/core/Random.h"

namespace zv {
namespace {
struct Pcg32 {
  uint64_t state = 0x853c49e6748fea9bULL;
  uint64_t inc = 0xda3e39cb94b95bdbULL;
  uint32_t Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  void Seed(uint64_t seed) {
    state = 0;
    inc = (seed << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }
};
Pcg32& Gen() {
  static Pcg32 gen;
  return gen;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().Seed(seed); }
uint32_t Random::NextU32() { return Gen().Next(); }

float Random::value() { return static_cast<float>(Gen().Next() >> 8) / static_cast<float>((1u << 24) - 1); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(Gen().Next()) * span) >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace zv
