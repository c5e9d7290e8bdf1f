// The global random generator: ranges and repeatability from a seed.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using namespace zv;

// Seeds the global generator, then checks integer and float draws against their bounds and that
// reseeding replays the same values. The state is shared, so each test seeds before its first
// draw.
TEST(Random, RangesHoldTheirBounds) {
  Random::InitState(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 10000; ++i) {
    const int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);  // upper end exclusive
    sawLow |= v == 3;
    sawHigh |= v == 6;
    const float f = Random::value();
    ASSERT_GE(f, 0.f);
    ASSERT_LE(f, 1.f);
    const float g = Random::Range(-2.f, 2.f);
    ASSERT_GE(g, -2.f);
    ASSERT_LE(g, 2.f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range gives back its first argument, so Range(5, 2) is 5.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, SameSeedSameSequence) {
  Random::InitState(7);
  const int a = Random::Range(0, 1000000);
  const float b = Random::value();
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::value(), b);
}
