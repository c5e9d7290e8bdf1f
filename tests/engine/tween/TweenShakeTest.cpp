// Rotation shakes: they swing about the start, only on the axes given, fade
// out, and end on the start rotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"

namespace zv {
namespace {

// Signed angle in (-180, 180].
float Signed(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

TEST(TweenShake, EndsOnTheStartRotationHoweverItShakes) {
  struct Case {
    Vector3 start, strength;
    bool fadeOut;
    Ease ease;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 30}, true, Ease::OutExpo},
      {{10, 40, 0}, {10, 10, 10}, true, kDefaultEase},
      {{0, 90, 15}, {0, 0, 10}, false, Ease::Linear},
  };
  for (const Case& c : cases) {
    Runtime rt;
    Transform* egg = GameObject::Create("Egg")->transform();
    egg->SetLocalEulerAngles(c.start);
    // Read back as a quaternion, so the end is compared with the rotation the transform really
    // held and not with Euler angles.
    const Quaternion start = egg->localRotation();
    float largest = 0.f;
    DOShakeRotation(egg, 1.f, c.strength, 5, 90.f, c.fadeOut).SetEase(c.ease);
    for (int i = 0; i < 60; ++i) {
      rt.RunFrame(1.f / 60.f);
      // inverse(start) * current is the turn away from the start, so its angle measures the swing
      // whatever rotation the shake began from.
      largest = std::max(largest, glm::degrees(glm::angle(glm::inverse(start) * egg->localRotation())));
    }
    EXPECT_GT(largest, 1.f);  // it did shake
    EXPECT_NEAR(std::abs(glm::dot(egg->localRotation(), start)), 1.f, 1e-6f);
  }
}

TEST(TweenShake, SwingsBackAndForthOnTheGivenAxisAndFadesOut) {
  // Seeded because the thresholds below depend on the random swings.
  Random::InitState(7);
  Runtime rt;
  Transform* hand = GameObject::Create("Gesture")->transform();
  DOShakeRotation(hand, 2.f, {0, 0, 10}, 5, 90.f, true).SetEase(Ease::Linear);
  float firstQuarter = 0.f, lastQuarter = 0.f;
  int turns = 0;
  float previous = 0.f, direction = 0.f;
  for (int i = 1; i <= 120; ++i) {
    rt.RunFrame(1.f / 60.f);
    const Vector3 e = hand->localEulerAngles();
    const float z = Signed(e.z);
    EXPECT_NEAR(Signed(e.x), 0.f, 1e-3f);
    EXPECT_NEAR(Signed(e.y), 0.f, 1e-3f);
    EXPECT_LE(std::abs(z), 10.001f);
    if (i <= 30) firstQuarter = std::max(firstQuarter, std::abs(z));
    if (i > 90) lastQuarter = std::max(lastQuarter, std::abs(z));
    const float d = z - previous;
    // A turn is a change of sign between two movements. Direction starts at 0, so the first
    // movement is not counted, and frames without movement leave it as it was.
    if (d * direction < 0.f) ++turns;
    if (d != 0.f) direction = d;
    previous = z;
  }
  EXPECT_GT(firstQuarter, 4.f);          // at least half strength early on
  EXPECT_LT(lastQuarter, firstQuarter);  // weaker at the end
  // Ten swings have nine reversals between them.
  EXPECT_GE(turns, 9);                   // ten swings in two seconds
}

TEST(TweenShake, ASeededRunShakesTheSameWay) {
  auto shake = [] {
    // Seeding inside the lambda gives both runs the same random sequence.
    Random::InitState(42);
    Runtime rt;
    Transform* egg = GameObject::Create("Egg")->transform();
    DOShakeRotation(egg, 0.5f, 30.f);
    // 7 frames are 0.12 s of a 0.5 s shake. After its end both runs would be back at the start
    // rotation and equal whatever the seed.
    rt.RunFrames(7);
    return egg->localRotation();
  };
  EXPECT_EQ(shake(), shake());
}

}  // namespace
}  // namespace zv
