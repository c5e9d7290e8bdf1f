// The player in the game scene, steered by scripted touches: drag headings,
// walls, ladders, the elevator ride, the basket, levels and the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Content.h"
#include "content/characters/PlayerContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/BuildStatus.h"
#include "game/characters/CameraController.h"
#include "game/characters/Joystick.h"
#include "game/characters/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/world/Elevator.h"
#include "game/world/ElevatorStage.h"
#include "game/world/LadderEntry.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

class PlayerScenario : public ::testing::Test, public test::GameRig {
 protected:
  // Starts the game scene with land 1 restored at `depth`.
  void Boot(int depth = 0) {
    GameRig::Boot({.depth = depth});
    Listen({GameEvent::OnPlayerInLadder, GameEvent::OnPlayerInElevator, GameEvent::OnLevelup, GameEvent::OnCapacityShow,
            GameEvent::OnCapacityHide});
  }
  std::vector<bool> Flags(GameEvent e) const {
    std::vector<bool> out;
    for (const auto& p : events->posts)
      if (p.event == e) out.push_back(std::any_cast<bool>(p.param));
    return out;
  }
};

// --- drag headings -------------------------------------------------------------------

struct HeadingCase {
  const char* name;
  Vector2 drag;   // pixels, y up the screen
  float heading;  // degrees
};

class DragHeadings : public PlayerScenario, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(DragHeadings, TheCharacterTurnsToTheDragAndWalksThatWay) {
  const HeadingCase& c = GetParam();
  EXPECT_NEAR(Player::Heading(c.drag), c.heading, 0.05f) << c.name;
  Boot();
  Place(At(-6, 0, -6));  // open ground beside the hole
  const Vector3 from = P().transform()->position();
  Drag(c.drag, 30);
  const Vector3 moved = P().transform()->position() - from;
  const float rad = glm::radians(c.heading);
  const Vector3 way{std::sin(rad), 0, std::cos(rad)};
  const float step = Pawn::MOVE_SPEED * kDt;
  EXPECT_NEAR(glm::dot(moved, way) / step, 33.f, 1.01f) << c.name;  // every frame of the drag and hold, at full speed
  EXPECT_LT(glm::length(moved - way * glm::dot(moved, way)), 0.02f) << c.name;  // straight along the heading
  const float turn = std::fmod(P().transform()->eulerAngles().y - c.heading + 720.f + 180.f, 360.f) - 180.f;
  EXPECT_NEAR(turn, 0.f, 0.05f) << c.name;  // facing the heading
  EXPECT_EQ(P().playerState(), Pawn::PlayerState::Run) << c.name;
  Release();
  EXPECT_EQ(P().playerState(), Pawn::PlayerState::Idle) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Player, DragHeadings,
                         ::testing::Values(HeadingCase{"up", {0, 100}, 0}, HeadingCase{"right", {100, 0}, 90},
                                           HeadingCase{"down", {0, -100}, 180}, HeadingCase{"left", {-100, 0}, 270},
                                           HeadingCase{"downRight", {100, -100}, 135},
                                           HeadingCase{"leftSlightlyUp", {-100, 1}, -89.427f},
                                           HeadingCase{"upRight", {100, 100}, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerScenario, ADragUnderATenthOfAPixelShowsTheStickButNeitherMovesNorTurns) {
  Boot();
  Place(At(-6, 0, -6));
  const Vector3 from = P().transform()->position();
  const float yaw = P().transform()->eulerAngles().y;
  Drag({0.05f, 0}, 10);
  EXPECT_TRUE(P().joystick->shown());
  EXPECT_LT(glm::length(P().transform()->position() - from), 1e-3f);
  EXPECT_NEAR(P().transform()->eulerAngles().y, yaw, 1e-3f);
  Release();
  EXPECT_FALSE(P().joystick->shown());
}

TEST_F(PlayerScenario, ATouchThatBeginsOverTheInterfaceNeitherSteersNorShowsTheStick) {
  Boot();
  Place(At(-6, 0, -6));
  GameObject* overlay = GameObject::Create("AdOverlay");
  overlay->AddComponent<Canvas>()->SetSortingOrder(100);
  GameObject* cover = GameObject::Create("Cover", overlay->transform());
  auto* rect = cover->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  cover->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
  Frames(2);
  const Vector3 from = P().transform()->position();
  Drag({0, 100}, 20);
  EXPECT_FALSE(P().joystick->shown());
  EXPECT_LT(glm::length(P().transform()->position() - from), 1e-3f);
}

// --- walls ------------------------------------------------------------------------------

struct WallCase {
  const char* name;
  Vector3 start;  // relative to land 1's hole centre, on the surface
  Vector2 drag;
  int slot;  // the wall slot that must hold
};

class Walls : public PlayerScenario, public ::testing::WithParamInterface<WallCase> {};

TEST_P(Walls, AWallStopsTheCharacterOnItsSide) {
  const WallCase& c = GetParam();
  Boot();
  Place(At(c.start.x, 0, c.start.z));
  Drag(c.drag, 60);
  EXPECT_TRUE(P().collideState(c.slot)) << c.name;
  const Vector3 at = P().transform()->position() - LandAt(0).digGroup->position();
  EXPECT_LT(std::fabs(at.x), 13.f) << c.name;
  EXPECT_LT(std::fabs(at.z), 13.f) << c.name;
  Release();
  Drag(-c.drag, 20);  // walking away lets go of the wall
  EXPECT_FALSE(P().collideState(c.slot)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Player, Walls,
                         ::testing::Values(WallCase{"north", {4, 0, 11.5f}, {0, 100}, 0},
                                           WallCase{"south", {4, 0, -11.5f}, {0, -100}, 1},
                                           WallCase{"west", {-11.5f, 0, 6}, {-100, 0}, 2},
                                           WallCase{"east", {11.5f, 0, 6}, {100, 0}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerScenario, DraggingDiagonallyIntoAWallSlidesAlongIt) {
  Boot();
  Place(At(11.5f, 0, 4));
  Drag({100, 0}, 40);  // reach the east wall
  ASSERT_TRUE(P().collideState(3));
  const Vector3 before = P().transform()->position();
  touches.DragTo(kScreenCentre + Vector2{100, 100}, 1).Hold(30);
  Frames(31);
  const Vector3 after = P().transform()->position();
  EXPECT_GT(after.z - before.z, 0.5f);   // along the wall
  EXPECT_LT(after.x - before.x, 0.05f);  // not into it
}

// --- ladders -------------------------------------------------------------------------------

TEST_F(PlayerScenario, TheLadderTakesThePlayerDownIntoTheHoleAndBackUpOntoTheSurface) {
  Boot(3);
  Land& land = LandAt(0);
  const Vector3 top = land.ladderTop->position(), bottom = land.ladderBottom->position();
  ASSERT_LT(bottom.y, top.y - 1.f);
  Place(top + Vector3{0, 0, 0.2f});  // on the rim, in the top entry
  ASSERT_EQ(P().climbState(), ClimbState::EnterTop);
  Drag({0, -100}, 40);  // down the screen: onto the ladder, down it, off into the hole
  EXPECT_EQ(Flags(GameEvent::OnPlayerInLadder), (std::vector<bool>{true, false}));
  // The bottom exit: into the hole, facing it (the held drag walks on from there).
  EXPECT_NE(P().playerState(), Pawn::PlayerState::Climb);
  EXPECT_LT(P().transform()->position().z, bottom.z - LadderEntry::LADDER_WIDTH - 0.2f + 1e-3f);
  EXPECT_LT(P().transform()->position().y, bottom.y + 0.3f);
  EXPECT_FALSE(P().rigidBody->isKinematic());
  Release();
  Drag({0, 100}, 120);  // back to its foot, up it and off at the top
  EXPECT_EQ(Flags(GameEvent::OnPlayerInLadder), (std::vector<bool>{true, false, true, false}));
  EXPECT_NE(P().playerState(), Pawn::PlayerState::Climb);
  EXPECT_GT(P().transform()->position().y, top.y - 0.3f);
  EXPECT_GT(P().transform()->position().z, top.z - LadderEntry::LADDER_WIDTH);
  EXPECT_FALSE(P().rigidBody->isKinematic());
}

// A layer finished under a player standing at the ladder's foot takes the
// foot's entry down with the floor. Going away still leaves the entry, so a
// later drag up the screen elsewhere in the hole climbs nothing.
TEST_F(PlayerScenario, GoingAwayFromALadderFootThatWentDownWithTheFloorLeavesIt) {
  Boot(3);
  Land& land = LandAt(0);
  const Vector3 foot = land.ladderBottom->position();
  Place(foot);
  ASSERT_EQ(P().climbState(), ClimbState::EnterBottom);
  land.FinishPlane();
  Frames(30);  // the player drops to the next layer, and the entry with it
  ASSERT_LT(land.ladderBottom->position().y, foot.y - 0.4f);
  ASSERT_EQ(P().climbState(), ClimbState::EnterBottom) << "still standing in it";
  // Away across the hole (walking there would dig a way through the new layer).
  const Vector3 here = P().transform()->position();
  Place({here.x - 2.5f, here.y + 0.1f, here.z - 3.f});
  EXPECT_EQ(P().climbState(), ClimbState::Leave);
  const Vector3 from = P().transform()->position();
  Drag({0, 100}, 10);
  Release();
  EXPECT_TRUE(Flags(GameEvent::OnPlayerInLadder).empty());
  EXPECT_NE(P().playerState(), Pawn::PlayerState::Climb);
  EXPECT_LT(glm::length(P().transform()->position() - from), 1.5f) << "walked, not carried off to the ladder";
}

TEST_F(PlayerScenario, OnAOneLayerLadderTouchingBothEntriesAClimbDownEndsAtTheFloor) {
  Boot(1);
  const Vector3 bottom = LandAt(0).ladderBottom->position();
  Place(bottom);  // at the foot, where the rim's entry reaches down too
  ASSERT_EQ(P().climbState(), ClimbState::EnterTop);
  Drag({-100, -100}, 22);  // down and left: onto the ladder, below the rim's entry, off at the floor
  EXPECT_EQ(Flags(GameEvent::OnPlayerInLadder), (std::vector<bool>{true, false}));
  EXPECT_NE(P().playerState(), Pawn::PlayerState::Climb);
  EXPECT_GT(P().transform()->position().y, bottom.y - 0.3f);  // never sinks through the floor
}

// A new land is level with the ground: the player walks onto its first layer
// from the surface, and there is no ladder yet to start a climb into nothing.
TEST_F(PlayerScenario, ANewLandIsWalkedOntoFromTheGroundAndItsLadderWakesWithTheHole) {
  Boot(0);
  Land& land = LandAt(0);
  EXPECT_FALSE(land.ladderTop->gameObject()->activeInHierarchy());
  Place(At(1.5f, 0, 4));  // behind the ladder's place, on the ground
  Drag({0, -100}, 60);    // down the screen, over the ladder's place and onto the tiles
  Release();
  EXPECT_TRUE(Flags(GameEvent::OnPlayerInLadder).empty()) << "no climb starts";
  EXPECT_NE(P().playerState(), Pawn::PlayerState::Climb);
  EXPECT_GT(P().transform()->position().y, At(0, 0, 0).y - 0.8f);  // on the layer below at worst
  EXPECT_LT(P().transform()->position().z, At(0, 0, 1.5f).z);      // walked in over the rim
  EXPECT_GT(Profile::Instance()->Exp(), 0);                        // and dug on the way
  land.FinishPlane();
  EXPECT_TRUE(land.ladderTop->gameObject()->activeInHierarchy());
  EXPECT_TRUE(land.ladderBottom->gameObject()->activeInHierarchy());
}

struct LadderDragCase {
  const char* name;
  Vector2 drag;
  int direction;  // +1 up, -1 down, 0 still
};

class LadderDrags : public PlayerScenario, public ::testing::WithParamInterface<LadderDragCase> {};

TEST_P(LadderDrags, OnTheLadderTheDragHeadingChoosesUpDownOrStill) {
  const LadderDragCase& c = GetParam();
  Boot(10);
  const Vector3 top = LandAt(0).ladderTop->position();
  Place(top + Vector3{0, 0, 0.2f});
  Drag({0, -100}, 30);  // onto the ladder, past its top entry
  Release();
  ASSERT_EQ(P().playerState(), Pawn::PlayerState::Climb);
  const float y = P().transform()->position().y;
  Drag(c.drag, 6);
  const float dy = P().transform()->position().y - y;
  if (c.direction == 0)
    EXPECT_NEAR(dy, 0.f, 1e-4f) << c.name;
  else
    EXPECT_GT(dy * static_cast<float>(c.direction), 0.3f) << c.name;
  EXPECT_EQ(P().playerState(), Pawn::PlayerState::Climb) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Player, LadderDrags,
                         ::testing::Values(LadderDragCase{"right", {100, 0}, 0}, LadderDragCase{"left", {-100, 0}, -1},
                                           LadderDragCase{"leftSlightlyUp", {-100, 1}, 1},
                                           LadderDragCase{"down", {0, -100}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the elevator -----------------------------------------------------------------------------

TEST_F(PlayerScenario, ARideDownTheElevatorGoesThroughItsStatesAndLandsExactlyOnTheStop) {
  Boot(120);
  Elevator* elevator = LandAt(0).GetElevator();
  ASSERT_NE(elevator, nullptr);
  Place(elevator->stageTop->transform()->position() + Vector3{0, 0, 0.5f});
  ASSERT_EQ(P().elevatorState, ElevatorState::Enter);
  touches.Press(kScreenCentre)
      .DragTo(kScreenCentre + Vector2{-100, 1}, 2)
      .Hold(5);  // left, slightly up: does not board
  Frames(8);
  EXPECT_EQ(P().elevatorState, ElevatorState::Enter);
  Release();
  touches.Press(kScreenCentre)
      .DragTo(kScreenCentre + Vector2{0, -100}, 2)
      .Hold(400);  // down: boards and, once off, walks away
  std::vector<ElevatorState> seen{P().elevatorState};
  const float endY = elevator->GetEndPos(true).y;
  bool snapped = false;
  for (int f = 0; f < 400; ++f) {
    rt().RunFrame(kDt);
    if (P().elevatorState != seen.back()) {
      seen.push_back(P().elevatorState);
      if (P().elevatorState == ElevatorState::MoveOut && P().ridePlatform())
        snapped = std::fabs(P().ridePlatform()->transform()->position().y - endY) < 1e-3f;
    }
  }
  EXPECT_EQ(seen, (std::vector<ElevatorState>{ElevatorState::Enter, ElevatorState::MoveIn, ElevatorState::Run,
                                              ElevatorState::MoveOut, ElevatorState::Leave, ElevatorState::None}));
  EXPECT_TRUE(snapped);  // the last step is shortened onto the stop's height
  EXPECT_EQ(Flags(GameEvent::OnPlayerInElevator), (std::vector<bool>{true, false}));
  EXPECT_TRUE(P().enableMove);
  EXPECT_LT(P().transform()->position().y, endY + 1.f);
  EXPECT_EQ(P().ridePlatform(), nullptr);  // the ride platform shrank away
}

TEST_F(PlayerScenario, LettingGoDuringTheWalkOnLeavesTheFigureWalkingAndTheRideGoesOn) {
  Boot(120);
  Elevator* elevator = LandAt(0).GetElevator();
  ASSERT_NE(elevator, nullptr);
  Place(elevator->stageTop->transform()->position() + Vector3{0, 0, 0.5f});
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, -100}, 2).Release();
  Frames(4);
  ASSERT_EQ(P().elevatorState, ElevatorState::MoveIn);
  EXPECT_EQ(P().playerState(), Pawn::PlayerState::Run);  // still walking onto the platform
  EXPECT_FALSE(P().enableMove);
  // Stage triggers met during a ride change nothing: the destination's, and leaving the start's.
  P().ElevatorTrigger(*elevator, true, false);
  P().ElevatorTrigger(*elevator, false, true);
  EXPECT_EQ(P().elevatorState, ElevatorState::MoveIn);
  EXPECT_TRUE(P().isPassenger());
  EXPECT_TRUE(P().isEnterTop());
  Frames(300);
  EXPECT_EQ(P().elevatorState, ElevatorState::Leave);  // off, still standing in the bottom stage
  EXPECT_TRUE(P().enableMove);
  EXPECT_LT(P().transform()->position().y, elevator->GetEndPos(true).y + 0.5f);
}

// Boarding again while the last ride's platform still shrinks (within half a
// second of arriving) leaves no platform behind once both rides are over.
TEST_F(PlayerScenario, BoardingAgainAtOnceLeavesNoRidePlatformBehind) {
  Boot(120);
  Elevator* elevator = LandAt(0).GetElevator();
  ASSERT_NE(elevator, nullptr);
  const size_t pieces = elevator->transform()->childCount();
  Place(elevator->stageTop->transform()->position() + Vector3{0, 0, 0.5f});
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, -100}, 2).Release();  // boards at the top
  for (int f = 0; f < 600 && P().elevatorState != ElevatorState::Leave; ++f) Frames(1);
  ASSERT_EQ(P().elevatorState, ElevatorState::Leave);
  ASSERT_NE(P().ridePlatform(), nullptr) << "the platform is still shrinking";
  // Out of the bottom stage and straight back in, then up the screen: boards again.
  P().ElevatorTrigger(*elevator, false, false);
  Frames(1);
  ASSERT_EQ(P().elevatorState, ElevatorState::None);
  P().ElevatorTrigger(*elevator, true, false);
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, 100}, 2).Release();
  Frames(4);
  ASSERT_EQ(P().elevatorState, ElevatorState::MoveIn);
  Frames(600);  // up, off, and the platform shrunk away
  EXPECT_NE(P().elevatorState, ElevatorState::Run);
  EXPECT_EQ(P().ridePlatform(), nullptr);
  EXPECT_EQ(elevator->transform()->childCount(), pieces);
}

// --- the camera ---------------------------------------------------------------------------

TEST_F(PlayerScenario, TheCameraStartsAtItsOffsetAndNeverFollowsBelowZMinus8) {
  Boot();
  CameraController* cam = GameManager::Instance()->CameraController();
  ASSERT_NE(cam, nullptr);
  EXPECT_LT(cam->transform()->position().z, CameraController::MIN_Z);  // the first placement is not limited
  Drag({0, -100}, 150);                                                // south, to the plot's edge
  EXPECT_GE(cam->targetPosition.z, CameraController::MIN_Z);
  EXPECT_NEAR(cam->transform()->position().z, CameraController::MIN_Z, 0.05f);
  EXPECT_NEAR(cam->transform()->position().x, P().transform()->position().x + cam->offset.x, 0.05f);
}

// --- levels -----------------------------------------------------------------------------

TEST_F(PlayerScenario, FiftyDigsMakeLevel2AndTheNewsFollowsOneAndAHalfRealSecondsLater) {
  Boot();
  Profile& profile = *Profile::Instance();
  ASSERT_EQ(profile.Level(), 1);
  EXPECT_EQ(P().GetMineMax(), 30);
  for (int i = 0; i < 49; ++i) P().Dig();
  EXPECT_EQ(profile.Exp(), 49);
  EXPECT_EQ(profile.Level(), 1);
  P().Dig();
  EXPECT_EQ(profile.Level(), 2);
  EXPECT_EQ(profile.Exp(), 0);
  EXPECT_EQ(P().GetMineMax(), 33);
  EXPECT_TRUE(P().levelupTxt->activeSelf());
  Time::SetTimeScale(0.f);  // an advertisement on screen does not hold the news back
  Frames(88);
  EXPECT_EQ(events->Count(GameEvent::OnLevelup), 0u);
  Frames(4);
  EXPECT_EQ(events->Count(GameEvent::OnLevelup), 1u);
  EXPECT_FALSE(P().levelupTxt->activeSelf());
  Time::SetTimeScale(1.f);
}

// --- the basket --------------------------------------------------------------------------

TEST_F(PlayerScenario, SellingOneLandsMinesClosesTheGapsLeftBetweenTheOtherLandsMines) {
  Boot();
  Player& p = P();
  // Slots 0..7 filled from lands 0 1 0 0 1 1 0 1.
  for (int land : {0, 1, 0, 0, 1, 1, 0, 1}) {
    p.landIdx = land;
    p.AddMine(1);
  }
  p.landIdx = 0;
  ASSERT_EQ(p.mineList.size(), 8u);
  EXPECT_EQ(p.mineDict[0], (std::vector<int>{0, 2, 3, 6}));
  EXPECT_EQ(p.mineDict[1], (std::vector<int>{1, 4, 5, 7}));
  // Stacked six to a layer: three across, two deep, 0.2 apart.
  const Vector3 layout[8] = {{0, 0, 0},        {0.2f, 0, 0},     {0.4f, 0, 0}, {0, 0, -0.2f},
                             {0.2f, 0, -0.2f}, {0.4f, 0, -0.2f}, {0, 0.2f, 0}, {0.2f, 0.2f, 0}};
  for (size_t i = 0; i < 8; ++i) EXPECT_LT(glm::length(p.mineList[i]->transform()->localPosition() - layout[i]), 1e-5f);
  GameObject* drop = GameObject::Create("Drop");
  drop->transform()->SetPosition(At(-6, 0, -6));
  const float coins = Profile::Instance()->Coin();
  p.StartSell(0, 2, *drop->transform());
  EXPECT_TRUE(p.isSelling);
  for (int sold = 1; sold <= 4; ++sold) {
    rt().RunFrame(0.02f);
    const auto& own = p.mineDict[0];
    EXPECT_EQ(own.size(), static_cast<size_t>(4 - sold));
    // Land 1's mines are packed down: the basket stays gapless and in order.
    ASSERT_EQ(p.mineList.size(), static_cast<size_t>(8 - sold));
    std::vector<int> all;
    for (const auto& [land, slots] : p.mineDict) all.insert(all.end(), slots.begin(), slots.end());
    std::sort(all.begin(), all.end());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], static_cast<int>(i));
    for (size_t i = 0; i < p.mineList.size(); ++i)
      EXPECT_LT(glm::length(p.mineList[i]->transform()->localPosition() - layout[i]), 1e-5f) << sold << " " << i;
  }
  EXPECT_EQ(p.mineDict[1], (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), coins + 8.f);
  rt().RunFrame(0.02f);  // nothing of land 0 is left: the sale ends itself
  EXPECT_FALSE(p.isSelling);
  EXPECT_EQ(p.mineList.size(), 4u);
  EXPECT_EQ(events->Count(GameEvent::OnCapacityHide), 1u);
  // One coin pop-up per sold mine, rising over the tag, then back in the pool.
  auto shownPops = [&] {
    int n = 0;
    for (Transform* c : p.effectRegion->children())
      if (c->gameObject()->activeSelf() && c->gameObject() != p.coinEffectTxt.get()) {
        EXPECT_EQ(c->gameObject()->GetComponent<Text>()->text(), "+2");
        ++n;
      }
    return n;
  };
  EXPECT_EQ(shownPops(), 4);
  Frames(60);
  EXPECT_EQ(shownPops(), 0);
}

TEST_F(PlayerScenario, AFullBasketRefusesFreeMinesButTakesMagneticOnes) {
  Boot();
  Player& p = P();
  p.AddMine(p.GetMineMax());
  GameObject* lying = Instantiate(Resources::Load<GameObject>("Prefabs/Common/Mine"));
  auto* mine = lying->GetComponent<Mine>();
  mine->mineState = Mine::MineState::Normal;
  p.CollectMine(*mine);
  EXPECT_EQ(p.mineList.size(), static_cast<size_t>(p.GetMineMax()));
  mine->magnetic = true;
  p.CollectMine(*mine);
  EXPECT_EQ(p.mineList.size(), static_cast<size_t>(p.GetMineMax() + 1));
}

TEST_F(PlayerScenario, WalkingOverTheLayerDigsItAndTheReleasedMinesFlyIntoTheBasket) {
  Boot(2);
  Land& land = LandAt(0);
  Place(At(-2, -1, 2));                    // on the current layer's far left tile
  EXPECT_FALSE(P().basket->activeSelf());  // hidden until the first mine
  // Back and forth over the rows, drifting towards the near side (away from the ladder).
  touches.Press(kScreenCentre);
  for (int pass = 0; pass < 3; ++pass)
    touches.DragTo(kScreenCentre + Vector2{100, -20}, 2)
        .Hold(70)
        .DragTo(kScreenCentre + Vector2{-100, -20}, 2)
        .Hold(70);
  touches.Release();
  Frames(6 * 72 + 120);
  EXPECT_GT(Profile::Instance()->Exp(), 5);  // every dug tile is a point
  // The mines lying free (registered a second after their tile was dug) are
  // taken by the scanner once the player walks up to them.
  std::vector<Ref<Mine>> lying;
  land.FindMines(lying);
  ASSERT_GT(lying.size(), 0u);
  const size_t before = P().mineList.size();
  for (const Ref<Mine>& m : lying)
    if (m && m->CanCollect()) Place(m->transform()->position() + Vector3{0.3f, 0, 0});
  Frames(40);  // the last one's flight into the basket ends
  // Up to a full basket (the layer restored at the start holds ore as well).
  const size_t taken = std::min(lying.size(), static_cast<size_t>(P().GetMineMax()) - before);
  EXPECT_EQ(P().mineList.size(), before + taken);
  EXPECT_EQ(static_cast<size_t>(std::count_if(lying.begin(), lying.end(),
                                              [](const Ref<Mine>& m) { return m->mineState == Mine::MineState::Bag; })),
            taken);
  ASSERT_GT(P().mineList.size(), 0u);
  EXPECT_TRUE(P().basket->activeSelf());
  EXPECT_EQ(P().mineDict[0].size(), P().mineList.size());
  for (const Ref<GameObject>& m : P().mineList) {
    ASSERT_TRUE(m);
    EXPECT_EQ(m->transform()->parent(), P().minePos.get());
  }
  const LandData& record = LandProfile::Instance()->FindOrAddLandData(0);
  EXPECT_GT((land.digDepth - 2) * 25 + static_cast<int>(record._tileIds.size()), 5) << "tiles dug";
}

// A statue that is complete after `room` mines.
class TestStatue : public BuildStatus {
 public:
  int room = 3, added = 0;
  Vector3 GetMinePos() const override { return transform()->position() + Vector3{0, 0.1f * float(added), 0}; }
  bool AddMine() override { return ++added >= room; }
};

TEST_F(PlayerScenario, BuildingStopsOnTheTickThatCompletesTheStatueEvenWithMinesLeft) {
  Boot();
  Player& p = P();
  p.AddMine(5);
  GameObject* site = GameObject::Create("Statue");
  site->transform()->SetPosition(At(0, 0, 8));
  auto* statue = site->AddComponent<TestStatue>();
  statue->mineGroup = Ref<Transform>(site->transform());
  const float coins = Profile::Instance()->Coin();
  p.StartBuild(0, *statue);
  for (int i = 0; i < 6; ++i) rt().RunFrame(0.02f);
  EXPECT_EQ(statue->added, 3);
  EXPECT_EQ(p.mineList.size(), 2u);
  EXPECT_FLOAT_EQ(Profile::Instance()->Coin(), coins);  // building pays nothing
  Frames(30);                                           // the last one has flown into the statue and is gone
  EXPECT_EQ(site->transform()->childCount(), 0);
}

TEST_F(PlayerScenario, BoostsArriveAsEventsAndChangeLoadSpeedAndLooks) {
  Boot();
  Player& p = P();
  EventManager& bus = *EventManager::Instance();
  p.AddMine(4);
  Frames(1);
  EXPECT_EQ(p.mineTxt->text(), "4/30");
  bus.PostNotification(GameEvent::OnMagnetActive, nullptr);
  Frames(1);
  EXPECT_EQ(p.mineTxt->text(), "4");  // the bare count while the magnet runs
  EXPECT_TRUE(p.CheckMineCapacity());
  bus.PostNotification(GameEvent::OnMagnetInactive, nullptr);
  p.AddMine(26);
  bus.PostNotification(GameEvent::OnCapacityActive, nullptr);
  EXPECT_TRUE(p.CheckMineCapacity());
  EXPECT_FALSE(p.fullTxt->activeSelf());
  bus.PostNotification(GameEvent::OnCapacityInactive, nullptr);
  EXPECT_FALSE(p.CheckMineCapacity());
  EXPECT_TRUE(p.fullTxt->activeSelf());  // a full basket shows it once the boost ends
  bus.PostNotification(GameEvent::OnSpeedupActive, nullptr);
  EXPECT_FLOAT_EQ(p.GetSpeed(), 6.f);
  bus.PostNotification(GameEvent::OnMotorActive, nullptr);
  EXPECT_FLOAT_EQ(p.GetSpeed(), 9.f);
  EXPECT_TRUE(p.motor->activeSelf());
  EXPECT_FALSE(p.basketNode->activeSelf());
  p.EnterCave();  // the motorcycle works on the surface only
  EXPECT_FLOAT_EQ(p.GetSpeed(), 6.f);
  EXPECT_TRUE(p.basketNode->activeSelf());
  p.OutCave();
  EXPECT_FLOAT_EQ(p.GetSpeed(), 9.f);
  bus.PostNotification(GameEvent::OnMotorInactive, nullptr);
  bus.PostNotification(GameEvent::OnSpeedupInactive, nullptr);
  EXPECT_FLOAT_EQ(p.GetSpeed(), 4.f);
  EXPECT_FALSE(p.motor->activeSelf());
  EXPECT_TRUE(p.basketNode->activeSelf());

  // A ride that ends while a cave is shrinking the motorcycle: the next ride shows it whole.
  bus.PostNotification(GameEvent::OnMotorActive, nullptr);
  p.EnterCave();
  Frames(6);
  bus.PostNotification(GameEvent::OnMotorInactive, nullptr);
  Frames(60);
  p.OutCave();  // on the surface again (a ride started in a cave waits for it)
  bus.PostNotification(GameEvent::OnMotorActive, nullptr);
  EXPECT_FLOAT_EQ(p.motor->transform()->localScale().x, 1.f);
}

}  // namespace
