// A guidance arrow's placement and scrolling: the strip spans from its start
// to its target, turned towards it, its pattern tiled twice per unit and
// scrolled towards the target, starting over once it has run 100 units.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/boosts/ArrowLookAt.h"

using namespace zv;

namespace {

ArrowLookAt* MakeArrow(bool vertical = false) {
  GameObject* go = GameObject::Create("Arrow");
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit));
  auto* arrow = go->AddComponent<ArrowLookAt>();
  arrow->InitArrow(5.f, vertical, true, nullptr);
  return arrow;
}

TEST(ArrowLookAt, AStripFromTheOriginToThreeFourSpansFiveUnitsTurnedTowardsIt) {
  Runtime rt;
  ArrowLookAt* arrow = MakeArrow();
  arrow->SetArrowPoint(Vector3{3, 0, 4}, Vector3{0, 0, 0});
  EXPECT_FLOAT_EQ(arrow->ArrowDistance(), 5.f);
  EXPECT_NEAR(arrow->ArrowAngle(), 36.87f, 0.01f);
  EXPECT_NEAR(arrow->transform()->localScale().z, -0.5f, 1e-5f) << "reversed: mirrored along its length";
  EXPECT_FLOAT_EQ(arrow->material->mainTextureScale().y, 10.f);
  const Vector3 centre = arrow->transform()->position();  // half way along
  EXPECT_NEAR(centre.x, 1.5f, 1e-4f);
  EXPECT_NEAR(centre.z, 2.f, 1e-4f);
  EXPECT_TRUE(arrow->isMove);
}

TEST(ArrowLookAt, HeadingsRunFromPlusZTowardsPlusX) {
  Runtime rt;
  ArrowLookAt* arrow = MakeArrow();
  struct Case {
    Vector3 to;
    float heading;
  } cases[] = {{{0, 0, 2}, 0.f},    {{2, 0, 0}, 90.f},    {{0, 0, -2}, 180.f},
               {{-2, 0, 0}, -90.f}, {{-1, 0, -1}, 225.f}, {{0, 0, 0}, 0.f}};  // the same point: nowhere to turn
  for (const Case& c : cases) {
    arrow->SetArrowPoint(c.to, Vector3{0, 0, 0});
    EXPECT_NEAR(arrow->ArrowAngle(), c.heading, 0.01f) << c.to.x << "," << c.to.z;
  }
}

TEST(ArrowLookAt, AStandingArrowGoesUpFromItsStartToItsTarget) {
  Runtime rt;
  ArrowLookAt* arrow = MakeArrow(true);
  arrow->SetArrowPoint(Vector3{1, 4, 2}, Vector3{1, 0, 2});  // a ladder four units high
  EXPECT_FLOAT_EQ(arrow->ArrowDistance(), 4.f);
  const Vector3 centre = arrow->transform()->position();
  EXPECT_NEAR(centre.y, 2.f, 1e-4f) << "its middle half way up";
  EXPECT_NEAR(centre.z, 2.f, 1e-4f);
}

TEST(ArrowLookAt, TheReversedPatternScrollsFiveUnitsASecondAndStartsOverAtMinusOneHundred) {
  Runtime rt;
  ArrowLookAt* arrow = MakeArrow();
  arrow->SetArrowPoint(Vector3{0, 0, 3}, Vector3{0, 0, 0});
  rt.RunSeconds(1.f, 0.05f);
  EXPECT_NEAR(arrow->material->mainTextureOffset().y, -5.f, 0.3f);
  rt.RunSeconds(19.f, 0.05f);  // 20 s: -100, then it starts over from +5
  rt.RunSeconds(0.2f, 0.05f);
  const float after = arrow->material->mainTextureOffset().y;
  EXPECT_GT(after, 2.f);
  EXPECT_LT(after, 5.f);
}

}  // namespace
