/*
 * Forwards to a single RandomStream shared by all callers and built on first use, so an extra draw
 * anywhere shifts the numbers that later callers get.
 */
#include "engine/core/Random.h"

#include "engine/core/RandomStream.h"

namespace zv {
namespace {
RandomStream& Gen() {
  static RandomStream gen;
  return gen;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().Seed(seed); }
uint32_t Random::NextU32() { return Gen().NextU32(); }
float Random::value() { return Gen().value(); }
int Random::Range(int minInclusive, int maxExclusive) { return Gen().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Gen().Range(minInclusive, maxInclusive); }

}  // namespace zv
