// Dynamic items: dropped or thrown up, they come down, bounce a little and rest
// on floors (tiles, slabs) without falling through thin ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestScene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace zv;
using namespace zv::test;

namespace {

// Tracks the lowest and highest heights its object reaches.
struct HeightWatch : Component {
  float lowest = 1e9f, highest = -1e9f;
  void LateUpdate() override {
    const float y = transform()->position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
};

enum class ItemShape { Sphere, Box, Capsule };

// An item whose lowest point is `halfHeight` below its origin.
GameObject* MakeItem(ItemShape shape, const Vector3& at, float& halfHeight, int layer = 0) {
  GameObject* go = GameObject::Create("Item");
  go->SetLayer(layer);
  go->transform()->SetPosition(at);
  Collider* c = nullptr;
  switch (shape) {
    case ItemShape::Sphere: {
      auto* s = go->AddComponent<SphereCollider>();
      s->SetRadius(0.15f);
      c = s;
      halfHeight = 0.15f;
      break;
    }
    case ItemShape::Box: {
      auto* b = go->AddComponent<BoxCollider>();
      b->SetSize({0.3f, 0.3f, 0.3f});
      c = b;
      halfHeight = 0.15f;
      break;
    }
    case ItemShape::Capsule: {
      auto* k = go->AddComponent<CapsuleCollider>();
      k->SetRadius(0.1f);
      k->SetHeight(0.4f);
      k->SetDirection(0);
      c = k;
      halfHeight = 0.1f;
      break;
    }
  }
  c->SetBounciness(0.3f);
  go->AddComponent<RigidBody>();
  go->AddComponent<HeightWatch>();
  return go;
}

// A layer of 5 x 5 tiles, 1 x 0.1 x 1 each, with its top at `top`.
GameObject* MakeTiles(float top) {
  GameObject* layer = GameObject::Create("Layer");
  for (int i = 0; i < 25; ++i) {
    GameObject* tile = MakeBox("Tile" + std::to_string(i), {i % 5 - 2.f, top - 0.05f, i / 5 - 2.f}, {1, 0.1f, 1});
    tile->transform()->SetParent(layer->transform());
  }
  return layer;
}

float Speed(GameObject* item) { return glm::length(item->GetComponent<RigidBody>()->velocity()); }

}  // namespace

TEST(PhysicsItemTest, ItemDroppedOnAFloorIsAtRestWithinASecond) {
  const struct {
    const char* name;
    ItemShape shape;
  } cases[] = {{"sphere", ItemShape::Sphere}, {"box", ItemShape::Box}, {"capsule", ItemShape::Capsule}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    float half = 0;
    GameObject* item = MakeItem(c.shape, {0.3f, 1.f, -0.2f}, half);
    rt.RunSeconds(1.f);
    EXPECT_NEAR(item->transform()->position().y, half, 0.01f);
    EXPECT_LT(Speed(item), 0.05f);
    EXPECT_GT(item->GetComponent<HeightWatch>()->lowest, half - 0.03f);  // never sank into the floor
    rt.RunSeconds(1.f);
    EXPECT_TRUE(item->GetComponent<RigidBody>()->IsSleeping());
    EXPECT_EQ(PhysicsWorld::Current().stats().awakeBodies, 0);
  }
}

TEST(PhysicsItemTest, ItemDroppedFromAHeightBouncesALittle) {
  Runtime rt;
  // Touching surfaces share their bounciness: 0.3 on both gives 0.3.
  MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10})->GetComponent<Collider>()->SetBounciness(0.3f);
  float half = 0;
  GameObject* item = MakeItem(ItemShape::Sphere, {0, 2.f, 0}, half);
  auto* watch = item->GetComponent<HeightWatch>();
  rt.RunSeconds(0.6f);  // it hits the floor after about 0.6 s
  watch->highest = -1e9f;
  rt.RunSeconds(0.4f);
  EXPECT_GT(watch->highest, half + 0.03f);  // bounced up
  EXPECT_LT(watch->highest, half + 0.5f);   // but only a little
}

TEST(PhysicsItemTest, ItemThrownUpByAForceAtAPointComesToRestOnThinTiles) {
  // How a dug tile releases its mines: 150 N upwards for one step, applied at
  // the world origin rather than at the item, so it also spins.
  Runtime rt;
  MakeTiles(0.f);
  float half = 0;
  GameObject* item = MakeItem(ItemShape::Sphere, {1.3f, 0.15f, 0.8f}, half);
  rt.RunFrames(2);
  item->GetComponent<RigidBody>()->AddForceAtPosition({0, 150, 0}, {0, 0, 0});
  rt.RunSeconds(0.3f);
  auto* watch = item->GetComponent<HeightWatch>();
  EXPECT_GT(watch->highest, 0.4f);  // 3 m/s upwards: about 0.45 m up
  EXPECT_LE(glm::length(item->GetComponent<RigidBody>()->angularVelocity()), 7.f + 1e-3f);
  rt.RunSeconds(3.f);
  EXPECT_NEAR(item->transform()->position().y, half, 0.01f);
  EXPECT_GT(watch->lowest, half - 0.03f);
  EXPECT_TRUE(item->GetComponent<RigidBody>()->IsSleeping());
}

TEST(PhysicsItemTest, FastItemsDoNotTunnelThroughThinFloors) {
  for (const ItemShape shape : {ItemShape::Sphere, ItemShape::Box, ItemShape::Capsule}) {
    Runtime rt;
    MakeBox("Slab", {0, -0.025f, 0}, {4, 0.05f, 4});  // 5 cm thick, top at 0
    float half = 0;
    GameObject* item = MakeItem(shape, {0, 6, 0}, half);
    item->GetComponent<RigidBody>()->SetVelocity({0, -40, 0});  // 0.8 m per step
    rt.RunSeconds(2.f);
    EXPECT_NEAR(item->transform()->position().y, half, 0.02f) << static_cast<int>(shape);
  }
}

TEST(PhysicsItemTest, ItemRestingOnATileFallsWhenTheTileGoes) {
  Runtime rt;
  MakeBox("Floor", {0, -1.5f, 0}, {10, 1, 10});  // top at -1
  GameObject* layer = MakeTiles(0.f);
  float half = 0;
  GameObject* item = MakeItem(ItemShape::Box, {0.2f, 0.5f, 0.1f}, half);
  rt.RunSeconds(2.f);
  ASSERT_TRUE(item->GetComponent<RigidBody>()->IsSleeping());
  ASSERT_NEAR(item->transform()->position().y, half, 0.01f);
  layer->SetActive(false);  // the layer was dug
  rt.RunSeconds(1.5f);
  EXPECT_NEAR(item->transform()->position().y, -1.f + half, 0.01f);
}

TEST(PhysicsItemTest, ItemsOnALayerThatIgnoresItselfPassThroughEachOther) {
  constexpr int kItems = 10;
  for (const bool ignore : {true, false}) {
    Runtime rt;
    Physics::IgnoreLayerCollision(kItems, kItems, ignore);
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    float half = 0;
    GameObject* low = MakeItem(ItemShape::Box, {0, 0.5f, 0}, half, kItems);
    GameObject* high = MakeItem(ItemShape::Box, {0, 1.0f, 0}, half, kItems);
    rt.RunSeconds(2.f);
    EXPECT_NEAR(low->transform()->position().y, half, 0.02f);
    EXPECT_NEAR(high->transform()->position().y, ignore ? half : 3 * half, 0.03f) << ignore;
  }
}

TEST(PhysicsItemTest, BodiesHaltWhileTheTimeScaleIsZero) {
  Runtime rt;
  float half = 0;
  GameObject* item = MakeItem(ItemShape::Sphere, {0, 5, 0}, half);
  rt.RunFrames(5);
  const Vector3 before = item->transform()->position();
  Time::SetTimeScale(0.f);
  rt.RunFrames(60);
  EXPECT_EQ(item->transform()->position(), before);
  Time::SetTimeScale(1.f);
  rt.RunFrames(5);
  EXPECT_LT(item->transform()->position().y, before.y);
}

TEST(PhysicsItemTest, KinematicBodyFollowsItsTransformAndCarriesWhatStandsOnIt) {
  Runtime rt;
  GameObject* platform = MakeBox("Platform", {0, 0, 0}, {3, 0.2f, 3});
  platform->AddComponent<RigidBody>()->SetIsKinematic(true);
  platform->AddComponent<Walker>()->velocity = {0, 0.5f, 0};  // an elevator going up
  float half = 0;
  GameObject* item = MakeItem(ItemShape::Box, {0, 0.4f, 0}, half);
  rt.RunSeconds(2.f);
  EXPECT_NEAR(platform->transform()->position().y, 1.f, 0.02f);
  EXPECT_NEAR(item->transform()->position().y, 1.1f + half, 0.03f);
}

TEST(PhysicsItemTest, ForcesAndVelocityWaitForABodyThatIsNotInTheWorldYet) {
  Runtime rt;
  float half = 0;
  GameObject* item = MakeItem(ItemShape::Sphere, {0, 0, 0}, half);
  auto* rb = item->GetComponent<RigidBody>();
  rb->SetUseGravity(false);
  rb->AddForce({50, 0, 0});                            // 50 N for 0.02 s on 1 kg: 1 m/s
  rb->AddForce({0, 0, 2}, ForceMode::VelocityChange);  // and 2 m/s along z
  rt.RunFrames(2);                                     // one fixed step
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-3f);
  EXPECT_NEAR(rb->velocity().z, 2.f, 1e-3f);
  item->SetActive(false);  // the velocity is kept while away
  item->SetActive(true);
  rt.RunFrames(2);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-3f);
  rb->SetIsKinematic(true);
  rb->AddForce({1000, 0, 0});  // ignored
  rt.RunFrames(2);
  EXPECT_EQ(rb->velocity(), Vector3(0, 0, 0));
}
