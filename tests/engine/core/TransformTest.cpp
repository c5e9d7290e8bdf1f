// The game's axes and Euler order, re-parenting and conversions.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace zv;

namespace {
// Checks the angle conventions and the parent and child placement by comparing vectors component
// by component within a tolerance. The Euler tests are pure conversions and need no Runtime; the
// others create one first, build small hierarchies and read back world and local values. Angles
// are in degrees, with +z forward, +x right and +y up.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerAnglesFollowTheGamesConventions) {
  struct Case {
    Vector3 euler, forward;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}},   // yaw 0 faces +z
      {{0, 90, 0}, {1, 0, 0}},  // yaw 90 faces +x
      {{0, 180, 0}, {0, 0, -1}},
      {{0, 270, 0}, {-1, 0, 0}},
      {{90, 0, 0}, {0, -1, 0}},  // pitch 90 turns +z down
      {{45, 90, 0}, {0.7071068f, -0.7071068f, 0}},
  };
  // For {45, 90, 0}, pitch tips +z to (0, -0.707, 0.707), then yaw turns the z part to +x, giving
  // (0.707, -0.707, 0).
  for (const Case& c : cases) ExpectNear(QuatFromEuler(c.euler) * vec3::forward, c.forward);
  // z is applied first: roll 90 then yaw 90 sends +x (right) to +y (up).
  ExpectNear(QuatFromEuler({0, 90, 90}) * vec3::right, {0, 1, 0});
}

TEST(Transform, EulerRoundTrip) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 359, 0}, {80, 200, 5}, {300, 45, 270}};
  for (const Vector3& e : cases) {
    const Quaternion q = QuatFromEuler(e);
    const Quaternion back = QuatFromEuler(EulerFromQuat(q));
    // q and -q are the same rotation, so the absolute value of the dot product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  ExpectNear(EulerFromQuat(QuatFromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f);
  ExpectNear(EulerFromQuat(QuatFromEuler({0, -90, 0})), {0, 270, 0}, 1e-3f);
}

TEST(Transform, WorldPlacementThroughParents) {
  Runtime rt;
  GameObject* land = GameObject::Create("Land");
  land->transform()->SetPosition({10, 0, 0});
  land->transform()->SetLocalEulerAngles({0, 90, 0});
  land->transform()->SetLocalScale({2, 2, 2});
  GameObject* tile = GameObject::Create("Tile", land->transform());
  tile->transform()->SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved by (10,
  // 0, 0) to (12, 0, 0).
  ExpectNear(tile->transform()->position(), {12, 0, 0});
  ExpectNear(tile->transform()->forward(), {1, 0, 0});
  ExpectNear(land->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(land->transform()->TransformPoint({0, 0, 1}), {12, 0, 0});
  land->transform()->SetPosition({0, 5, 0});  // children follow
  ExpectNear(tile->transform()->position(), {2, 5, 0});
}

TEST(Transform, ReparentKeepsOrResetsWorldPlacement) {
  Runtime rt;
  GameObject* a = GameObject::Create("a");
  a->transform()->SetPosition({5, 0, 0});
  GameObject* b = GameObject::Create("b");
  b->transform()->SetPosition({1, 1, 1});
  // With true the world position stays, so the local one becomes (1, 1, 1) - (5, 0, 0) = (-4, 1,
  // 1).
  b->transform()->SetParent(a->transform(), true);
  ExpectNear(b->transform()->position(), {1, 1, 1});
  ExpectNear(b->transform()->localPosition(), {-4, 1, 1});
  GameObject* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({1, 0, 0});
  // With false the local position stays, so the world x becomes 5 + 1 = 6.
  c->transform()->SetParent(a->transform(), false);
  ExpectNear(c->transform()->position(), {6, 0, 0});
  EXPECT_EQ(a->transform()->childCount(), 2);
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(a->transform()->GetChild(0), c->transform());
  // Without the flag the world position is kept; keeping the local one would give x = 1.
  c->transform()->SetParent(nullptr);  // back to the scene's roots
  ExpectNear(c->transform()->position(), {6, 0, 0});
  EXPECT_EQ(a->transform()->childCount(), 1);
}

TEST(Transform, ChangeCountGrowsWhenAnAncestorMoves) {
  Runtime rt;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  b->transform()->position();  // read: clean
  const uint32_t before = b->transform()->changeCount();
  a->transform()->SetPosition({1, 0, 0});
  // Nothing was set on b itself, so a higher count shows that the parent's move reached it.
  EXPECT_GT(b->transform()->changeCount(), before);
}
