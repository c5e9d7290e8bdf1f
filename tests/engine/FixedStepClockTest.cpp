// The game clock's steps from real time: as many 1/60 s steps as the time
// between drawn frames owes, at any drawing rate, with a cap after a stall.
#include <gtest/gtest.h>

#include "engine/core/FixedStepClock.h"

using namespace zv;

TEST(FixedStepClock, AnyDrawingRateStepsSixtyTimesASecond) {
  struct Case {
    double fps;
    int drawn;  // drawn frames in one second
  };
  for (const Case c : {Case{30, 30}, Case{60, 60}, Case{120, 120}, Case{144, 144}, Case{24, 24}}) {
    FixedStepClock clock(1.0 / 60.0, 5);
    int steps = 0;
    for (int i = 0; i < c.drawn; ++i) steps += clock.Advance(1.0 / c.fps);
    EXPECT_EQ(steps, 60) << c.fps << " fps";
    EXPECT_EQ(clock.droppedSeconds(), 0.0);
  }
}

TEST(FixedStepClock, ThirtyFpsRunsTwoStepsAFrameAndAHundredTwentyOneEveryOther) {
  FixedStepClock slow(1.0 / 60.0, 5);
  EXPECT_EQ(slow.Advance(1.0 / 30.0), 2);
  FixedStepClock fast(1.0 / 60.0, 5);
  EXPECT_EQ(fast.Advance(1.0 / 120.0), 0);
  EXPECT_NEAR(fast.leftoverFraction(), 0.5, 1e-9);
  EXPECT_EQ(fast.Advance(1.0 / 120.0), 1);
}

TEST(FixedStepClock, AStallRunsAtMostTheCapAndDropsTheRest) {
  FixedStepClock clock(1.0 / 60.0, 5);
  EXPECT_EQ(clock.Advance(3.0), 5);  // three seconds away: five steps, not 180
  EXPECT_NEAR(clock.droppedSeconds(), 3.0 - 5.0 / 60.0, 1e-9);
  EXPECT_EQ(clock.Advance(1.0 / 60.0), 1);  // and back to one a frame
  EXPECT_EQ(clock.Advance(-1.0), 0);        // a clock that went backwards owes nothing
}
