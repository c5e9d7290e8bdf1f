// Collision enter and exit with contact normals: a character walking into a
// wall (tag "Wall") can tell from the first contact's normal which side it is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

using namespace zv;
using namespace zv::test;

namespace {

// Walks towards a wall and stops on touching one, as the player's wall slots do.
struct WallProbe : Walker {
  int enters = 0, exits = 0, floorTouches = 0;
  Vector3 firstNormal{0, 0, 0};
  Ref<GameObject> wall;
  int wallContacts = 0;
  void OnCollisionEnter(Collision& c) override {
    if (!c.gameObject->CompareTag("Wall")) {
      ++floorTouches;
      return;
    }
    if (enters++ == 0) {
      firstNormal = c.GetContact(0).normal;
      wall = c.gameObject;
      wallContacts = c.contactCount();
      velocity = {0, 0, 0};
    }
  }
  void OnCollisionExit(Collision& c) override {
    if (c.gameObject->CompareTag("Wall")) ++exits;
  }
};

// Remembers what the wall itself was told.
struct WallEar : Component {
  Vector3 normal{0, 0, 0};
  std::string toucher;
  void OnCollisionEnter(Collision& c) override {
    normal = c.GetContact(0).normal;
    toucher = c.gameObject->name();
  }
};

class CollisionTest : public ::testing::Test {
 protected:
  static void MakeFloor() { MakeBox("Floor", {0, -0.25f, 0}, {20, 0.5f, 20}); }  // top at y = 0
  static GameObject* MakeWall(const Vector3& at, float yawDegrees) {
    GameObject* wall = MakeBox("Wall", at, {1, 2, 4});
    wall->SetTag("Wall");
    wall->transform()->SetEulerAngles({0, yawDegrees, 0});
    return wall;
  }
  Runtime rt;
};

struct Approach {
  const char* name;
  Vector3 side;  // where the character stands, seen from the wall (unit)
  float wallYaw;
};

}  // namespace

TEST_F(CollisionTest, FirstContactNormalPointsFromTheWallTowardsTheCharacter) {
  const float k = 0.70710678f;
  const Approach cases[] = {
      {"from +x", {1, 0, 0}, 0},
      {"from -x", {-1, 0, 0}, 0},
      {"from +z", {0, 0, 1}, 90},
      {"from -z", {0, 0, -1}, 90},
      {"from +x+z, slanted wall", {k, 0, k}, 45},
  };
  for (const Approach& a : cases) {
    SCOPED_TRACE(a.name);
    Runtime run;
    MakeFloor();
    GameObject* wall = MakeWall({0, 1, 0}, a.wallYaw);
    auto* ear = wall->AddComponent<WallEar>();
    GameObject* player = MakeCharacter("Player", a.side * 3.f, false, true);
    auto* probe = player->AddComponent<WallProbe>();
    run.RunSeconds(0.5f);  // lands on the floor first
    EXPECT_GE(probe->floorTouches, 1);
    EXPECT_NEAR(player->transform()->position().y, 0.f, 0.02f);
    EXPECT_EQ(probe->enters, 0);
    probe->velocity = -a.side * 3.f;
    run.RunSeconds(1.5f);
    ASSERT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->wall.get(), wall);
    EXPECT_GE(probe->wallContacts, 1);
    EXPECT_GT(glm::dot(probe->firstNormal, a.side), 0.98f) << probe->firstNormal.x << " " << probe->firstNormal.z;
    // The wall hears of it too, with the normal turned towards itself.
    EXPECT_EQ(ear->toucher, "Player");
    EXPECT_GT(glm::dot(ear->normal, -a.side), 0.98f);
    // Standing against the wall keeps the contact: no exit, no second enter.
    run.RunSeconds(1.f);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->exits, 0);
    // Walking away ends it.
    probe->velocity = a.side * 3.f;
    run.RunSeconds(0.5f);
    EXPECT_EQ(probe->exits, 1);
  }
}

TEST_F(CollisionTest, SlantedWallNormalSetsTwoSlots) {
  MakeFloor();
  // The player's slots: normal.z > 0 -> 1, z < 0 -> 0, x > 0 -> 2, x < 0 -> 3.
  MakeWall({0, 1, 0}, 45);
  GameObject* player = MakeCharacter("Player", {-2, 0, -2}, false, true);
  auto* probe = player->AddComponent<WallProbe>();
  probe->velocity = {2, 0, 2};
  rt.RunSeconds(2.f);
  ASSERT_EQ(probe->enters, 1);
  EXPECT_LT(probe->firstNormal.x, -0.5f);
  EXPECT_LT(probe->firstNormal.z, -0.5f);
  EXPECT_NEAR(probe->firstNormal.y, 0.f, 0.05f);
}

TEST_F(CollisionTest, KinematicAndStaticCollidersNeverReportContacts) {
  MakeFloor();
  // Only a dynamic body can touch: a kinematic character walks through walls
  // silently (it is climbing or riding), and so does a moved static collider.
  GameObject* wall = MakeWall({0, 1, 0}, 0);
  wall->AddComponent<WallEar>();
  GameObject* climber = MakeCharacter("Climber", {-3, 0, 0}, true);
  climber->AddComponent<WallProbe>()->velocity = {3, 0, 0};
  GameObject* crate = MakeBox("Crate", {0, 1, 5}, {1, 1, 1});
  rt.RunSeconds(2.f);
  crate->transform()->SetPosition({0, 1, 0});
  rt.RunFrames(3);
  EXPECT_EQ(climber->GetComponent<WallProbe>()->enters, 0);
  EXPECT_TRUE(wall->GetComponent<WallEar>()->toucher.empty());
}

TEST_F(CollisionTest, BecomingKinematicEndsContactsWithAnExitAndComingBackTouchesAgain) {
  MakeFloor();
  MakeWall({0, 1, 0}, 0);
  GameObject* player = MakeCharacter("Player", {-3, 0, 0}, false, true);
  auto* probe = player->AddComponent<WallProbe>();
  probe->velocity = {3, 0, 0};
  rt.RunSeconds(1.5f);
  ASSERT_EQ(probe->enters, 1);
  const int floorTouches = probe->floorTouches;
  auto* rb = player->GetComponent<RigidBody>();
  rb->SetIsKinematic(true);  // the character takes a ladder
  rt.RunFrames(3);
  EXPECT_EQ(probe->exits, 1);
  rb->SetIsKinematic(false);
  rt.RunFrames(3);
  EXPECT_EQ(probe->enters, 2);
  EXPECT_GT(probe->floorTouches, floorTouches);
}

TEST_F(CollisionTest, RestingAndWalkingContactsHoldSteady) {
  // A character walking on a floor, one standing, and items lying on it touch
  // it once and stay touching: no flicker of exits and enters.
  MakeFloor();
  std::vector<std::string> log;
  GameObject* walker = MakeCharacter("Walker", {-3, 0, 0}, false, true);
  walker->AddComponent<Walker>()->velocity = {2, 0, 0};
  GameObject* stander = MakeCharacter("Stander", {0, 0, 3}, false, true);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({2, 0.5f, -2});
  ball->AddComponent<SphereCollider>()->SetRadius(0.15f);
  ball->AddComponent<RigidBody>();
  GameObject* stick = GameObject::Create("Stick");
  stick->transform()->SetPosition({-2, 0.5f, -2});
  auto* capsule = stick->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.1f);
  capsule->SetHeight(0.6f);
  capsule->SetDirection(2);
  stick->AddComponent<RigidBody>();
  for (GameObject* go : {walker, stander, ball, stick}) go->AddComponent<ContactLog>()->lines = &log;
  rt.RunSeconds(3.f);
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"Ball touch Floor", "Stander touch Floor", "Stick touch Floor",
                                           "Walker touch Floor"}));
  EXPECT_NEAR(stick->transform()->position().y, 0.1f, 0.01f);
  EXPECT_NEAR(walker->transform()->position().y, 0.f, 0.01f);
}

TEST_F(CollisionTest, CharacterPutDeepIntoAWallIsPushedOutOfTheNearerFace) {
  MakeFloor();
  MakeWall({0, 1, 0}, 0);                                                   // x from -0.5 to 0.5
  GameObject* player = MakeCharacter("Player", {0.3f, 0, 0}, false, true);  // its core 0.2 inside the +x face
  auto* probe = player->AddComponent<WallProbe>();
  rt.RunSeconds(1.f);
  ASSERT_EQ(probe->enters, 1);
  EXPECT_GT(probe->firstNormal.x, 0.9f);
  EXPECT_GT(player->transform()->position().x, 0.5f + 0.3f - 0.02f);  // out on the +x side
}
