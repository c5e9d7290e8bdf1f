// Easing curves: their ends, known midpoints, and the symmetry between the In,
// Out and InOut forms of each family.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace zv {
namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
  // Back and Elastic are left out of this check but still have to pass the mirror checks.
  bool inOutIsHalvedIn;  // InOut(t) = In(2t) / 2 on the first half (not so for Back and Elastic)
};

const Family kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.f), 0.f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 1.f), 1.f);
  for (const Family& f : kFamilies) {
    for (Ease e : {f.in, f.out, f.inOut}) {
      // The ends are compared exactly, with no tolerance. A pure power curve such as 2^(10(t -
      // 1)), which gives the 0.03125 expected of InExpo at 0.5, would give about 0.001 at 0, so
      // the ends need exact values of their own.
      EXPECT_EQ(Easing::Evaluate(e, 0.f), 0.f) << f.name;
      EXPECT_EQ(Easing::Evaluate(e, 1.f), 1.f) << f.name;
    }
  }
}

TEST(TweenEase, KnownMidpoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The expected values follow from one another. InQuad at 0.5 is 0.5 squared, 0.25; OutQuad is 1
  // - 0.25 = 0.75; InOutQuad at 0.25 is InQuad(0.5) / 2 = 0.125. InOutBounce at 0.25 is (1 -
  // 0.765625) / 2 = 0.1171875.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  // Back overshoots by the classic amount: its lowest point is about -0.1.
  float lowest = 0.f;
  // The curve is scanned in steps of 0.001 because its lowest point is not the midpoint, where it
  // is only about -0.088.
  for (int i = 0; i <= 1000; ++i) lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, i / 1000.f));
  EXPECT_NEAR(lowest, -0.1f, 0.002f);
}

TEST(TweenEase, OutIsInMirroredAndInOutMeetsAtTheMiddle) {
  for (const Family& f : kFamilies) {
    EXPECT_NEAR(Easing::Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f) << f.name;
    // Runs t from 0.05 to 0.95; the ends have their own exact test.
    for (int i = 1; i < 20; ++i) {
      const float t = i / 20.f;
      // For Quad at 0.25 this reads 1 - 0.75 squared = 0.4375.
      EXPECT_NEAR(Easing::Evaluate(f.out, t), 1.f - Easing::Evaluate(f.in, 1.f - t), 1e-5f) << f.name << " at " << t;
      // InOut's second half mirrors its first.
      EXPECT_NEAR(Easing::Evaluate(f.inOut, t), 1.f - Easing::Evaluate(f.inOut, 1.f - t), 1e-5f) << f.name;
      // Only below the middle does 2t stay under 1, within the range of the In curve.
      if (f.inOutIsHalvedIn && t < 0.5f) {
        EXPECT_NEAR(Easing::Evaluate(f.inOut, t), Easing::Evaluate(f.in, 2.f * t) / 2.f, 1e-5f) << f.name;
      }
    }
  }
}

TEST(TweenEase, ATweenThatNamesNoEasingUsesOutQuad) {
  static_assert(kDefaultEase == Ease::OutQuad);
  Runtime rt;
  float value = 0.f;
  Tweens::Float(0.f, 1.f, 1.f, [&](float v) { value = v; });
  rt.RunFrames(30);  // half of the second
  // OutQuad at 0.5 gives 0.75, whereas a linear tween would be at 0.5, so the value shows which
  // curve ran.
  EXPECT_NEAR(value, 0.75f, 1e-5f);
}

}  // namespace
}  // namespace zv
