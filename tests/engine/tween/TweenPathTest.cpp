// Path tweens: the curve passes through its points at an even pace, and a
// tween along it starts where the object is and lands on the last point.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TransformTweens.h"

namespace zv {
namespace {

const std::vector<Vector3> kWaypoints = {{2, 1, 0}, {4, 0, 1}, {5, 3, 3}, {5, 3, 6}};

TEST(TweenPath, BothKindsPassThroughEveryPointAtAnEvenPace) {
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    PathCurve path;
    path.Build(vec3::zero, kWaypoints, type, 10);
    EXPECT_EQ(path.Evaluate(0.f), vec3::zero);
    EXPECT_EQ(path.Evaluate(1.f), kWaypoints.back());
    constexpr int kSteps = 2000;
    std::vector<Vector3> samples;
    for (int i = 0; i <= kSteps; ++i) samples.push_back(path.Evaluate(static_cast<float>(i) / kSteps));
    for (const Vector3& p : kWaypoints) {
      float nearest = 1e9f;
      for (const Vector3& s : samples) nearest = std::min(nearest, Distance(s, p));
      EXPECT_LT(nearest, 0.01f) << "type " << static_cast<int>(type);
    }
    // Equal steps of progress are (nearly) equal steps of distance: the pace
    // varies only inside one of the ten samples per segment.
    const float step = path.length() / kSteps;
    for (int i = 1; i <= kSteps; ++i) EXPECT_NEAR(Distance(samples[i - 1], samples[i]), step, step * 0.25f);
  }
}

TEST(TweenPath, AFirstPointAtTheStartIsNotAStep) {
  PathCurve withStart, without;
  withStart.Build({1, 1, 1}, std::vector<Vector3>{{1, 1, 1}, {3, 2, 1}, {5, 1, 1}}, PathType::CatmullRom, 10);
  without.Build({1, 1, 1}, std::vector<Vector3>{{3, 2, 1}, {5, 1, 1}}, PathType::CatmullRom, 10);
  EXPECT_EQ(withStart.points().size(), 3u);
  EXPECT_EQ(withStart.Evaluate(0.3f), without.Evaluate(0.3f));
}

// A sold mine's flight: a curve from the basket over a raised midpoint to the drop point.
TEST(TweenPath, AMineFlightArcsOverItsMidpointAndLandsOnTheDropPoint) {
  Runtime rt;
  Transform* mine = GameObject::Create("Mine")->transform();
  const Vector3 from{0, 1, 0}, to{4, 1, 2};
  const Vector3 over = (from + to) * 0.5f + Vector3(0, 1, 0);
  mine->SetPosition(from);
  bool landed = false;
  DOPath(mine, {from, over, to}, 0.2f, PathType::CatmullRom, 10).SetEase(Ease::Linear).OnComplete([&] {
    landed = true;
  });
  float highest = 0.f;
  for (int i = 0; i < 12; ++i) {
    rt.RunFrame(1.f / 60.f);
    highest = std::max(highest, mine->position().y);
    if (i == 5) {
      EXPECT_NEAR(mine->position().y, over.y, 0.01f);  // half way along a symmetric arc
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(mine->position(), to);
  EXPECT_NEAR(highest, over.y, 0.01f);
}

// The tunnel's flying mines: a polyline of 20 points, walked from where the mine lies.
TEST(TweenPath, APolylineTweenWalksItsPointsInOrder) {
  Runtime rt;
  Transform* mine = GameObject::Create("Mine")->transform();
  mine->SetPosition({0, 0, 0});
  std::array<Vector3, 20> points;
  for (int k = 1; k <= 20; ++k) points[k - 1] = {static_cast<float>(k), static_cast<float>(k % 2), 0};
  DOPath(mine, points, 1.5f, PathType::Linear, 10).SetEase(Ease::Linear);
  float lastX = 0.f;
  for (int i = 0; i < 90; ++i) {
    rt.RunFrame(1.f / 60.f);
    EXPECT_GE(mine->position().x, lastX);
    lastX = mine->position().x;
  }
  EXPECT_EQ(mine->position(), points.back());
}

}  // namespace
}  // namespace zv
