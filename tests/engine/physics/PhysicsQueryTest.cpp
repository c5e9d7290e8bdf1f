// Sphere overlap with layer masks, and rays through a camera point (first hit
// and all hits), as picking through the camera uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"

using namespace zv;
using namespace zv::test;

namespace {

std::vector<std::string> Names(const std::vector<Collider*>& found) {
  std::vector<std::string> names;
  for (Collider* c : found) names.push_back(c->gameObject()->name());
  return names;
}

// A ray from a camera position through a world point.
Ray ThroughPoint(const Vector3& camera, const Vector3& worldPoint) {
  return {camera, glm::normalize(worldPoint - camera)};
}

class QueryTest : public ::testing::Test {
 protected:
  QueryTest() {
    // Around the origin: a box on layer 0, a ball on layer 3, a capsule on
    // layer 5 and a trigger on layer 3.
    MakeBox("Crate", {1.2f, 0, 0}, {1, 1, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->SetLayer(3);
    ball->transform()->SetPosition({0, 0, 1.2f});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* pawn = MakeCharacter("Pawn", {-1.2f, -0.6f, 0});
    pawn->SetLayer(5);
    MakeBox("Site", {0, 0, -1.5f}, {1, 1, 1}, true, 3);
  }
  Runtime rt;
};

}  // namespace

TEST_F(QueryTest, OverlapSphereFindsWhatTouchesItWithinTheMask) {
  using Names_ = std::vector<std::string>;
  const struct {
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    Names_ expected;
  } cases[] = {
      {"every layer", Physics::kAllLayers, QueryTriggers::Collide, {"Crate", "Ball", "Pawn", "Site"}},
      {"layer 3", Physics::LayerBit(3), QueryTriggers::Collide, {"Ball", "Site"}},
      {"layer 3, no triggers", Physics::LayerBit(3), QueryTriggers::Ignore, {"Ball"}},
      {"layers 0 and 5", Physics::LayerBit(0) | Physics::LayerBit(5), QueryTriggers::Collide, {"Crate", "Pawn"}},
      {"an empty layer", Physics::LayerBit(7), QueryTriggers::Collide, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.1f, c.mask, c.triggers)), c.expected);
  }
}

TEST_F(QueryTest, OverlapSphereIsExactNearCornersAndSeesWhatMovedOrLeft) {
  // Just off the crate's corner: inside its bounding box's reach, outside the box.
  EXPECT_EQ(Names(Physics::OverlapSphere({2.1f, 0.9f, 0.9f}, 0.6f)), std::vector<std::string>{});
  EXPECT_EQ(Names(Physics::OverlapSphere({2.1f, 0.9f, 0.9f}, 0.8f)), std::vector<std::string>{"Crate"});
  GameObject* crate = GameObject::Find("Crate");
  crate->transform()->SetPosition({10, 0, 0});  // no frame in between
  EXPECT_EQ(Names(Physics::OverlapSphere({10, 0, 0}, 0.1f)), std::vector<std::string>{"Crate"});
  crate->SetActive(false);
  EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 0.1f).empty());
}

TEST_F(QueryTest, RayThroughACameraPointHitsTheNearestColliderFirst) {
  const Vector3 camera{0, 8, -8};
  RaycastHit hit;
  // Aimed at the top of the crate.
  ASSERT_TRUE(Physics::Raycast(ThroughPoint(camera, {1.2f, 0.5f, 0}), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Crate");
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 1.2f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
  EXPECT_NEAR(hit.distance, Distance(camera, hit.point), 1e-3f);
  // From a low camera at the ball behind the trigger: the trigger is hit first
  // unless triggers are ignored.
  const Ray atBall = ThroughPoint({0, 1, -8}, {0, 0, 1.2f});
  ASSERT_TRUE(Physics::Raycast(atBall, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Site");
  ASSERT_TRUE(Physics::Raycast(atBall, hit, Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.gameObject()->name(), "Ball");
  EXPECT_GT(glm::dot(hit.normal, -atBall.direction), 0.f);  // faces the camera
  // Masks, distances and empty space.
  EXPECT_FALSE(Physics::Raycast(atBall, hit, Physics::kInfinity, Physics::LayerBit(5)));
  EXPECT_FALSE(Physics::Raycast(atBall, 5.f));
  EXPECT_FALSE(Physics::Raycast(ThroughPoint(camera, {30, 0, 0})));
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  const Ray atBall = ThroughPoint({0, 1, -8}, {0, 0, 1.2f});
  const std::vector<RaycastHit> hits = Physics::RaycastAll(atBall);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject()->name(), "Site");
  EXPECT_EQ(hits[1].gameObject()->name(), "Ball");
  EXPECT_LT(hits[0].distance, hits[1].distance);
  EXPECT_EQ(Physics::RaycastAll(atBall, Physics::kInfinity, Physics::kAllLayers, QueryTriggers::Ignore).size(), 1u);
  // A flat ray along x through the crate and the pawn, from far to the right.
  const std::vector<RaycastHit> row = Physics::RaycastAll({{20, 0, 0}, {-1, 0, 0}});
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0].gameObject()->name(), "Crate");
  EXPECT_EQ(row[1].gameObject()->name(), "Pawn");
  EXPECT_NEAR(row[1].point.x, -0.9f,
              0.01f);  // the capsule's surface (Bullet casts rays at round shapes to within millimetres)
  EXPECT_NE(row[1].rigidbody(), nullptr);
}
