// Trigger enter and exit: characters moved by setting their position, both
// sides told once each; leaving the world ends contacts without exits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace zv;
using namespace zv::test;

namespace {
using Lines = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
 protected:
  GameObject* Logged(GameObject* go) {
    go->AddComponent<ContactLog>()->lines = &log;
    return go;
  }
  // A row of unit trigger boxes "T0".."Tn-1" along x, `spacing` apart, from x = 0.
  void MakeRow(int count, float spacing) {
    for (int i = 0; i < count; ++i) Logged(MakeBox("T" + std::to_string(i), {i * spacing, 0.5f, 0}, {1, 1, 1}, true));
  }
  Runtime rt;
  Lines log;
};
}  // namespace

TEST_F(TriggerTest, CharacterWalkingThroughARowEntersAndLeavesEachTriggerOnce) {
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic body" : "dynamic body");
    Runtime run;
    log.clear();
    MakeRow(3, 2.f);
    GameObject* player = Logged(MakeCharacter("Player", {-2, 0, 0}, kinematic));
    player->AddComponent<Walker>()->velocity = {3, 0, 0};
    run.RunSeconds(3.f);  // x from -2 to 7: through all three
    EXPECT_EQ(log, (Lines{"T0 enter Player", "Player enter T0", "T0 exit Player", "Player exit T0", "T1 enter Player",
                          "Player enter T1", "T1 exit Player", "Player exit T1", "T2 enter Player", "Player enter T2",
                          "T2 exit Player", "Player exit T2"}));
    EXPECT_NEAR(player->transform()->position().y, 0.f, 1e-4f);  // no gravity: it stays where it is put
  }
}

TEST_F(TriggerTest, AdjacentTriggersOverlapForAMomentAtTheBorder) {
  MakeRow(2, 1.f);
  Logged(MakeCharacter("Player", {-1.5f, 0, 0}))->AddComponent<Walker>()->velocity = {2, 0, 0};
  rt.RunSeconds(2.f);
  EXPECT_EQ(log, (Lines{"T0 enter Player", "Player enter T0", "T1 enter Player", "Player enter T1", "T0 exit Player",
                        "Player exit T0", "T1 exit Player", "Player exit T1"}));
}

TEST_F(TriggerTest, StaticCollidersNeverReportEachOther) {
  // Like tiles next to walls: neither has a body, so they cost nothing and say nothing.
  MakeRow(1, 1.f);
  GameObject* wall = Logged(MakeBox("Wall", {5, 0.5f, 0}, {1, 1, 1}));
  rt.RunFrames(2);
  wall->transform()->SetPosition({0, 0.5f, 0});
  rt.RunFrames(5);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, SleepingBodiesStillSeeTriggersThatMoveOrAppear) {
  GameObject* site = Logged(MakeBox("Site", {10, 0.5f, 0}, {2, 1, 2}, true));
  GameObject* player = Logged(MakeCharacter("Player", {0, 0, 0}));
  GameObject* pad = Logged(MakeBox("Pad", {0, 0.5f, 0}, {1, 1, 1}, true));
  pad->SetActive(false);
  rt.RunSeconds(1.f);
  ASSERT_TRUE(player->GetComponent<RigidBody>()->IsSleeping());
  site->transform()->SetPosition({0, 0.5f, 0});  // moved onto the sleeping character
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Site enter Player", "Player enter Site"}));
  log.clear();
  pad->SetActive(true);  // appears around it
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Pad enter Player", "Player enter Pad"}));
  log.clear();
  site->transform()->SetPosition({10, 0.5f, 0});  // and goes again
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Site exit Player", "Player exit Site"}));
}

TEST_F(TriggerTest, RoundTriggersUseTheirRealShape) {
  // The character stands inside the sphere's bounding box but outside the sphere.
  GameObject* round = GameObject::Create("Round");
  round->transform()->SetPosition({0, 0.6f, 0});
  auto* sphere = round->AddComponent<SphereCollider>();
  sphere->SetRadius(1.f);
  sphere->SetIsTrigger(true);
  Logged(round);
  GameObject* player = Logged(MakeCharacter("Player", {1.2f, 0, 1.2f}));
  rt.RunFrames(3);
  EXPECT_TRUE(log.empty());
  player->transform()->SetPosition({0.6f, 0, 0.6f});
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Round enter Player", "Player enter Round"}));
}

namespace {
struct LeaveCase {
  const char* name;
  std::function<void(GameObject*player, GameObject*trigger)> leave, comeBack;
  bool comesBack = true;
};
}  // namespace

TEST_F(TriggerTest, LeavingTheWorldInsideATriggerEndsItSilentlyAndComingBackEntersAgain) {
  const LeaveCase cases[] = {
      {"deactivate the character", [](GameObject* p, GameObject*) { p->SetActive(false); },
       [](GameObject* p, GameObject*) { p->SetActive(true); }},
      {"deactivate the trigger", [](GameObject*, GameObject* t) { t->SetActive(false); },
       [](GameObject*, GameObject* t) { t->SetActive(true); }},
      {"deactivate the trigger's parent",
       [](GameObject*, GameObject* t) { t->transform()->parent()->gameObject()->SetActive(false); },
       [](GameObject*, GameObject* t) { t->transform()->parent()->gameObject()->SetActive(true); }},
      {"disable the character's collider",
       [](GameObject* p, GameObject*) { p->GetComponent<Collider>()->SetEnabled(false); },
       [](GameObject* p, GameObject*) { p->GetComponent<Collider>()->SetEnabled(true); }},
      {"disable the trigger's collider",
       [](GameObject*, GameObject* t) { t->GetComponent<Collider>()->SetEnabled(false); },
       [](GameObject*, GameObject* t) { t->GetComponent<Collider>()->SetEnabled(true); }},
      {"destroy the character", [](GameObject* p, GameObject*) { Destroy(p); }, nullptr, false},
      {"destroy the trigger's collider", [](GameObject*, GameObject* t) { Destroy(t->GetComponent<Collider>()); },
       nullptr, false},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime run;
    log.clear();
    GameObject* layer = GameObject::Create("Layer");
    GameObject* trigger = Logged(MakeBox("Tile", {0, 0.5f, 0}, {1, 1, 1}, true));
    trigger->transform()->SetParent(layer->transform());
    GameObject* player = Logged(MakeCharacter("Player", {0, 0, 0}));
    run.RunFrames(2);
    ASSERT_EQ(log, (Lines{"Tile enter Player", "Player enter Tile"}));
    log.clear();
    c.leave(player, trigger);
    run.RunFrames(5);
    EXPECT_TRUE(log.empty()) << log.front();
    if (!c.comesBack) continue;
    c.comeBack(player, trigger);
    run.RunFrames(2);
    EXPECT_EQ(log, (Lines{"Tile enter Player", "Player enter Tile"}));
  }
}

TEST_F(TriggerTest, InactiveObjectsComeBackWhereTheyStand) {
  GameObject* trigger = Logged(MakeBox("Tile", {0, 0.5f, 0}, {1, 1, 1}, true));
  GameObject* player = Logged(MakeCharacter("Player", {5, 0, 0}));
  rt.RunFrames(2);
  player->SetActive(false);
  player->transform()->SetPosition({0, 0, 0});  // moved while out of the world
  rt.RunFrames(2);
  EXPECT_TRUE(log.empty());
  player->SetActive(true);
  rt.RunFrames(1);
  EXPECT_EQ(log, (Lines{"Tile enter Player", "Player enter Tile"}));
  log.clear();
  trigger->SetActive(false);
  trigger->transform()->SetPosition({10, 0.5f, 0});
  trigger->SetActive(true);
  rt.RunFrames(2);
  EXPECT_TRUE(log.empty());  // it came back far away: no fresh enter, and the old contact ended silently
}

TEST_F(TriggerTest, HandlerThatDeactivatesItsOwnObjectStopsFurtherCallbacks) {
  struct Vanish : Component {
    void OnTriggerEnter(Collider&) override { gameObject()->SetActive(false); }
  };
  GameObject* tile = MakeBox("Tile", {0, 0.5f, 0}, {1, 1, 1}, true);
  tile->AddComponent<Vanish>();
  Logged(tile);  // after Vanish: never reached
  GameObject* player = Logged(MakeCharacter("Player", {0, 0, 0}));
  rt.RunFrames(3);
  EXPECT_TRUE(log.empty());  // the tile left before the character heard of it
  EXPECT_FALSE(tile->activeSelf());
  EXPECT_EQ(PhysicsWorld::Current().stats().colliders, 1);
  (void)player;
}

TEST_F(TriggerTest, LayerMatrixSilencesTriggersAndCanBeReopened) {
  constexpr int kCharacters = 8, kTiles = 9;
  Physics::IgnoreLayerCollision(kCharacters, kTiles);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kTiles, kCharacters));
  Logged(MakeBox("Tile", {0, 0.5f, 0}, {1, 1, 1}, true, kTiles));
  GameObject* player = Logged(MakeCharacter("Player", {0, 0, 0}));
  player->SetLayer(kCharacters);
  rt.RunFrames(3);
  EXPECT_TRUE(log.empty());
  Physics::IgnoreLayerCollision(kCharacters, kTiles, false);
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Tile enter Player", "Player enter Tile"}));
  log.clear();
  player->SetLayer(kTiles + 1);  // a layer change takes effect at the next step
  Physics::IgnoreLayerCollision(kTiles + 1, kTiles);
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Tile exit Player", "Player exit Tile"}));
}

TEST_F(TriggerTest, NothingHappensWhileTheTimeScaleIsZero) {
  MakeRow(1, 1.f);
  GameObject* player = Logged(MakeCharacter("Player", {-2, 0, 0}));
  Time::SetTimeScale(0.f);
  player->transform()->SetPosition({0, 0, 0});
  rt.RunFrames(30);
  EXPECT_TRUE(log.empty());
  Time::SetTimeScale(1.f);
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"T0 enter Player", "Player enter T0"}));
}

TEST_F(TriggerTest, CopiesOfATemplateJoinTheWorldOnTheirOwn) {
  GameObject* tile = GameObject::CreateTemplate("Tile");
  tile->AddComponent<BoxCollider>()->SetIsTrigger(true);
  Logged(tile);
  EXPECT_EQ(PhysicsWorld::Current().stats().colliders, 0);  // templates never wake up
  Logged(MakeCharacter("Player", {3, 0, 0}));
  Instantiate(tile, {0, 0.5f, 0}, kIdentityRotation);
  Instantiate(tile, {3, 0.5f, 0}, kIdentityRotation);
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Tile enter Player", "Player enter Tile"}));
  EXPECT_EQ(PhysicsWorld::Current().stats().colliders, 3);
}

TEST_F(TriggerTest, CollidersOfOneBodyNeverMeetEachOtherButAllReportToTheBody) {
  // A character with its capsule, a solid box on itself and a trigger sphere on a child.
  GameObject* player = Logged(MakeCharacter("Player", {0, 0, 0}));
  player->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  GameObject* reach = Logged(GameObject::Create("Reach", player->transform()));
  reach->transform()->SetLocalPosition({0, 0.6f, 0});
  auto* sphere = reach->AddComponent<SphereCollider>();
  sphere->SetRadius(1.f);
  sphere->SetIsTrigger(true);
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(log.empty());
  EXPECT_NEAR(glm::length(player->transform()->position()), 0.f, 1e-4f);  // its own box does not push it
  // A site met by the child's trigger: the child and the body's object hear of
  // it (two triggers: the older one first).
  Logged(MakeBox("Site", {1.3f, 0.5f, 0}, {1, 1, 1}, true));
  rt.RunFrames(2);
  EXPECT_EQ(log, (Lines{"Reach enter Site", "Player enter Site", "Site enter Reach"}));
}

TEST_F(TriggerTest, LayersOutsideTheMatrixCountAsLayerZero) {
  LogCapture capture;
  Logged(MakeBox("Tile", {0, 0.5f, 0}, {1, 1, 1}, true));
  GameObject* player = Logged(MakeCharacter("Player", {0, 0, 0}));
  player->SetLayer(40);
  rt.RunFrames(10);
  EXPECT_EQ(log, (Lines{"Tile enter Player", "Player enter Tile"}));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);  // said once, not at every step
}

namespace {
// A system whose stage makes the first collider of the run (a tween ending, say).
struct Spawner : RuntimeSystem {
  bool done = false;
  void Animate() override {
    if (!done) MakeBox("Late", {0, 0, 0}, {1, 1, 1});
    done = true;
  }
};
}  // namespace

TEST(PhysicsWorldTest, WorldMadeDuringAnotherSystemsStageJoinsTheRun) {
  Runtime rt;
  for (int i = 0; i < 8; ++i) rt.AddSystem<Spawner>();  // fill the list up to its capacity
  rt.RunFrames(3);
  ASSERT_NE(rt.GetSystem<PhysicsWorld>(), nullptr);
  EXPECT_EQ(rt.GetSystem<PhysicsWorld>()->stats().colliders, 8);
}
