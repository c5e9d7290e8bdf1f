/*
 * Advances a 64-bit state by a linear step and scrambles the old state into 32 output bits. The
 * other draws take one such step each, except an empty integer range, which takes none.
 */
#include "engine/core/RandomStream.h"

namespace zv {

void RandomStream::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t RandomStream::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift below 32 when `rot` is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomStream::value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Multiply-shift: no modulo bias worth a retry for the spans a game draws.
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // For Range(2, 5), a draw of 0x80000000 times 3, shifted down 32 bits, is 1, giving 3.
  return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace zv
