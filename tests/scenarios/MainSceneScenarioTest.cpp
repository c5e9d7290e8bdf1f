// The game screen played through: the level-up popup with its texts and the
// hold on the player, closed by a tap; the boost offers after finished layers
// (never without an advertisement ready; seeded draws otherwise); the capacity
// button by the player's height on the ladder; a picked-up gem flying into the
// gem counter.
#include <gtest/gtest.h>

#include <string>

#include "content/items/ItemTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/boosts/CircleAdButton.h"
#include "game/boosts/MagnetView.h"
#include "game/characters/Joystick.h"
#include "game/core/EventManager.h"
#include "game/data/GameFormula.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserSettings.h"
#include "game/world/Diamond.h"
#include "game/world/Elevator.h"
#include "game/world/ElevatorStage.h"
#include "game/world/WorldLayers.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

bool Shown(const CircleAdButton* b) { return b->gameObject()->activeSelf(); }

class MainSceneScenario : public ::testing::Test, public test::GameRig {
 protected:
  // The game scene with the scripted ad network; with `adReady` a rewarded
  // advertisement is loaded from the start.
  void Boot(int depth = 0, bool adReady = true) {
    GameRig::Boot({.depth = depth, .ads = true, .adReady = adReady});
    Listen({GameEvent::OnLevelup});
  }
  // 50 digs: level 2, and the news 1.5 s later.
  void LevelUp() {
    for (int i = 0; i < 50; ++i) P().Dig();
    Frames(95);
  }
  void FinishLayer() {
    for (int id = 0; id < 25; ++id) LandAt(0).RecordDugTile(id);
    Frames(1);
  }
};

TEST_F(MainSceneScenario, EveryPopupAndBoostButtonIsHiddenAtTheStart) {
  Boot();
  MainScene& s = Screen();
  EXPECT_FALSE(s.levelPop->activeSelf());
  EXPECT_FALSE(s.magnetView->gameObject()->activeSelf());
  for (CircleAdButton* b : {s.speedUpButton.get(), s.capacityButton.get(), s.magnetButton.get(), s.motorButton.get()})
    EXPECT_FALSE(Shown(b)) << b->gameObject()->name();
  EXPECT_EQ(GameManager::Instance()->MainScene(), &s);
  EXPECT_EQ(PickupHud::Current(), &s);
}

// The saved sound switch is obeyed from the first frame: off, the game starts silent.
TEST_F(MainSceneScenario, TheGameStartsSilentWhenSoundWasSwitchedOff) {
  for (const bool soundOn : {false, true}) {
    PlayerPrefs::SetInt(UserSettings::SOUND_KEY, soundOn ? 1 : 0);  // the switch as saved by the settings
    Boot();
    EXPECT_EQ(AudioListener::pause(), !soundOn) << "sound " << (soundOn ? "on" : "off");
  }
}

// A finished monument stops the building of that land's workers, and only theirs.
TEST_F(MainSceneScenario, AFinishedMonumentSendsThatLandsWorkersBackFromBuilding) {
  Boot();
  LandProfile* lands = LandProfile::Instance();
  for (int land : {1, 2})
    for (WorkerData& w : lands->FindOrAddLandData(land).workerDatas) w.SetIsBuildStone(true);
  EventManager::Instance()->PostNotification(GameEvent::OnMonumentFinish, nullptr, std::any(2));
  for (const WorkerData& w : lands->FindOrAddLandData(2).workerDatas) EXPECT_FALSE(w.IsBuildStone());
  for (const WorkerData& w : lands->FindOrAddLandData(1).workerDatas) EXPECT_TRUE(w.IsBuildStone());
  EXPECT_EQ(lands->FindOrAddLandData(2).workerDatas.size(), 4u);
}

TEST_F(MainSceneScenario, LevelTwoShowsItsCapacitiesAndHoldsThePlayerUntilATapOnOk) {
  Boot();
  PlaceOnSurface();
  LevelUp();
  ASSERT_EQ(events->Count(GameEvent::OnLevelup), 1u);
  MainScene& s = Screen();
  ASSERT_TRUE(s.levelPop->activeSelf());
  EXPECT_EQ(s.levelTxt->text(), "LEVEL 2");
  EXPECT_EQ(s.beforeAmountTxt->text(), "30");
  EXPECT_EQ(s.afterAmountTxt->text(), "33");
  EXPECT_FALSE(P().enableMove);

  // A drag anywhere moves nothing while the popup is open.
  const Vector3 from = P().transform()->position();
  touches.Press(kScreenCentre + Vector2{0, -500}).DragTo(kScreenCentre + Vector2{300, -500}, 2).Hold(20).Release();
  Frames(26);
  EXPECT_LT(glm::length(P().transform()->position() - from), 1e-3f);
  EXPECT_TRUE(s.levelPop->activeSelf());

  // A tap on OK closes it, gives the movement back, and steers nothing.
  ASSERT_TRUE(Tap(content::kLevelPopClosePath));
  EXPECT_FALSE(s.levelPop->activeSelf());
  EXPECT_TRUE(P().enableMove);
  EXPECT_FALSE(P().joystick->shown());
  EXPECT_LT(glm::length(P().transform()->position() - from), 1e-3f);
  EXPECT_EQ(P().playerState(), Pawn::PlayerState::Idle);

  // And the next drag walks again.
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{100, 0}, 2).Hold(20).Release();
  Frames(26);
  EXPECT_GT(glm::length(P().transform()->position() - from), 1.f);
}

TEST_F(MainSceneScenario, ClosingTheLevelUpDuringAnElevatorRideLeavesTheRideInCharge) {
  Boot(120);
  Elevator* elevator = LandAt(0).GetElevator();
  ASSERT_NE(elevator, nullptr);
  Place(elevator->stageTop->transform()->position() + Vector3{0, 0, 0.5f});
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, -100}, 2).Release();  // boards
  Frames(4);
  ASSERT_EQ(P().elevatorState, ElevatorState::MoveIn);
  EventManager::Instance()->PostNotification(GameEvent::OnLevelup, nullptr);
  ASSERT_TRUE(Tap(content::kLevelPopClosePath));
  EXPECT_FALSE(Screen().levelPop->activeSelf());
  EXPECT_NE(P().elevatorState, ElevatorState::None);
  EXPECT_FALSE(P().enableMove);
  Frames(300);  // the ride ends and hands the movement back
  EXPECT_EQ(P().elevatorState, ElevatorState::Leave);
  EXPECT_TRUE(P().enableMove);
}

// Standing in a stage is not riding: a level-up closed there gives the
// movement back, before boarding (in the top stage) and after a ride (still in
// the stage it ended at), so the player can always walk out.
TEST_F(MainSceneScenario, ClosingTheLevelUpInAnElevatorStageOutsideARideGivesTheMovementBack) {
  Boot(120);
  Elevator* elevator = LandAt(0).GetElevator();
  ASSERT_NE(elevator, nullptr);
  auto levelUpClosedByATap = [this] {
    EventManager::Instance()->PostNotification(GameEvent::OnLevelup, nullptr);
    ASSERT_FALSE(P().enableMove);
    ASSERT_TRUE(Tap(content::kLevelPopClosePath));
  };

  Place(elevator->stageTop->transform()->position() + Vector3{0, 0, 0.5f});
  Frames(2);
  ASSERT_EQ(P().elevatorState, ElevatorState::Enter);
  levelUpClosedByATap();
  EXPECT_TRUE(P().enableMove) << "in the top stage, not boarded";

  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, -100}, 2).Release();  // boards
  Frames(300);
  ASSERT_EQ(P().elevatorState, ElevatorState::Leave);
  levelUpClosedByATap();
  EXPECT_TRUE(P().enableMove) << "stepped off at the bottom, still in its stage";
  // Down the screen, away from the shaft: out of the stage, which ends the ride.
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, -100}, 2).Hold(40).Release();
  Frames(50);
  EXPECT_EQ(P().elevatorState, ElevatorState::None);
}

TEST_F(MainSceneScenario, WithoutARewardedAdvertisementReadyFinishedLayersNeverOfferABoost) {
  Boot(3, /*adReady=*/false);
  PlaceInHole();
  ASSERT_LT(P().transform()->position().y, MainScene::IN_HOLE_HEIGHT);
  for (int layer = 0; layer < 30; ++layer) {
    FinishLayer();
    ASSERT_FALSE(Shown(Screen().speedUpButton)) << "layer " << layer;
    ASSERT_FALSE(Shown(Screen().capacityButton)) << "layer " << layer;
  }
  EXPECT_EQ(LandAt(0).digDepth, 33);
  // The same with an advertisement ready offers one.
  Boot(3);
  PlaceInHole();
  FinishLayer();
  EXPECT_TRUE(Shown(Screen().speedUpButton) || Shown(Screen().capacityButton));
}

// --- the offer after a finished layer, with seeded draws -----------------------------------

// A seed whose first draw is below the speed-up chance (lucky) or not.
uint64_t SeedWithFirstDraw(bool lucky) {
  for (uint64_t seed = 1;; ++seed) {
    Random::InitState(seed);
    if ((Random::value() < GameFormula::speedupGenerateRate) == lucky) return seed;
  }
}

struct OfferCase {
  const char* name;
  bool speedUpShown;  // before the layer is finished
  bool inHole;
  bool luckyDraw;
  bool speedUpOffered;  // after: on offer with its expiry running
  bool capacityShown;
  bool drew;  // the global generator was asked
  friend void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }
};

class Offers : public MainSceneScenario, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offers, AFinishedLayerOffersTheSpeedUpOnALuckyDrawElseTheCapacityInTheHole) {
  const OfferCase& c = GetParam();
  Boot(3);
  if (c.inHole)
    PlaceInHole();
  else
    PlaceOnSurface();
  CircleAdButton& speed = *Screen().speedUpButton;
  CircleAdButton& capacity = *Screen().capacityButton;
  if (c.speedUpShown) speed.BeginCountdown();
  const uint64_t seed = SeedWithFirstDraw(c.luckyDraw);
  Random::InitState(seed);
  const float firstDraw = Random::value();
  Random::InitState(seed);
  EventManager::Instance()->PostNotification(GameEvent::OnDepthChange, &LandAt(0), std::any(0));
  EXPECT_EQ(Random::value() != firstDraw, c.drew) << c.name;
  EXPECT_EQ(Shown(&speed), c.speedUpShown || c.speedUpOffered) << c.name;
  if (c.speedUpOffered) {
    EXPECT_FALSE(speed.isActive) << c.name;
    EXPECT_TRUE(speed.adIcon->gameObject()->activeSelf()) << c.name;
    EXPECT_FALSE(speed.circleBar->gameObject()->activeSelf()) << c.name;
    EXPECT_TRUE(speed.colddownBar->gameObject()->activeSelf()) << c.name;
  }
  EXPECT_EQ(Shown(&capacity), c.capacityShown) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, Offers,
    ::testing::Values(OfferCase{"luckyInTheHole", false, true, true, true, false, true},
                      OfferCase{"luckyOnTheSurface", false, false, true, true, false, true},
                      OfferCase{"unluckyInTheHole", false, true, false, false, true, true},
                      OfferCase{"unluckyOnTheSurface", false, false, false, false, false, true},
                      OfferCase{"speedUpAlreadyShownInTheHole", true, true, true, false, true, false},
                      OfferCase{"speedUpAlreadyShownOnTheSurface", true, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the capacity button by height ---------------------------------------------------------

TEST_F(MainSceneScenario, TheCapacityButtonShowsDownTheHoleAndHidesOnTheSurface) {
  Boot(3);
  Land& land = LandAt(0);
  CircleAdButton& capacity = *Screen().capacityButton;
  Place(land.ladderTop->position() + Vector3{0, 0, 0.2f});
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, -100}, 2).Hold(40).Release();  // down the ladder
  Frames(46);
  ASSERT_LT(P().transform()->position().y, MainScene::IN_HOLE_HEIGHT);
  EXPECT_TRUE(Shown(&capacity));
  touches.Press(kScreenCentre).DragTo(kScreenCentre + Vector2{0, 100}, 2).Hold(120).Release();  // and back up
  Frames(126);
  ASSERT_GT(P().transform()->position().y, MainScene::IN_HOLE_HEIGHT);
  EXPECT_FALSE(Shown(&capacity));
  // Unloading the basket hides it too.
  capacity.gameObject()->SetActive(true);
  EventManager::Instance()->PostNotification(GameEvent::OnCapacityHide, &P());
  EXPECT_FALSE(Shown(&capacity));
}

// --- pickups --------------------------------------------------------------------------------

TEST_F(MainSceneScenario, APickedUpGemFliesIntoTheGemCounter) {
  Boot(3);
  PlaceInHole();
  Land& land = LandAt(0);
  GameObject* holder = Instantiate(Resources::Load<GameObject>(content::kDiamondStonePath), land.digGroup.get());
  auto* gem = holder->GetComponentInChildren<Diamond>(true);
  gem->transform()->SetParent(land.digGroup.get(), true);
  gem->transform()->SetPosition(P().transform()->position() + Vector3{0, 0.2f, 0});
  gem->landIdx = 0;
  gem->state = Pickup::State::Normal;
  Destroy(holder);
  Ref<Diamond> piece = gem;
  const int gems = Profile::Instance()->Gem();
  Frames(2);
  EXPECT_EQ(Profile::Instance()->Gem(), gems + 1);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->transform()->parent(), Screen().GetPickupModelsTran());
  EXPECT_EQ(piece->gameObject()->layer(), WorldLayers::UI);
  Frames(48);  // the 0.8 s flight
  ASSERT_TRUE(piece);
  const Vector2 at = RectTransformUtility::WorldToScreenPoint(Screen().GetCamera(), piece->transform()->position());
  const Rect icon = Screen().ScreenRectOf(*Screen().gemTran);
  EXPECT_TRUE(icon.Contains(at)) << at.x << "," << at.y << " not in the icon at " << icon.x << "," << icon.y;
  EXPECT_GT(icon.y, 1920 - 200);  // the counter is at the top of the screen
  Frames(20);
  EXPECT_FALSE(piece);  // shrunk away into the counter
}

}  // namespace
