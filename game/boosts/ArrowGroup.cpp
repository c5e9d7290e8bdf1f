/*
 * Leads the player from one goal to the next with arrows laid through the land. Start copies the
 * arrows from a template and rebuilds the done-flags from the land's data. Update then runs tests
 * from kPrioritys; a passing test writes the target points and switches arrows on, and PlaceArrows
 * reads those points later in the same frame, so the test has to come first. Events feed the tests
 * from outside: a full load sets isMaxMine and may start the black-market hint, unloading ends
 * that hint, and a ride in the elevator holds the routing back through inElevator.
 */
#include "game/boosts/ArrowGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/boosts/ArrowLookAt.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/world/Land.h"

namespace zv {
namespace {

constexpr Vector3 kRaise{0, 0.5f, 0};            // arrows start half a unit over the feet
constexpr Vector3 kLadderFoot{0, 0.5f, -0.15f};  // off the ladder's foot, in front of its rungs
constexpr float kSurfaceLine = 12.f;             // the single arrow stands 1/6 of the way on the surface
constexpr float kHoleLine = 4.f;                 // and half the way in the hole

bool Usable(const ArrowGroup::TargetNameObject& point) { return point.active && point.target; }

}  // namespace

// The order must match the Piece enum: idx is an index into this table, and GuidedPad compares the
// same idx with the enum's names.
const std::array<ArrowGroup::Test, ArrowGroup::kPieceCount> ArrowGroup::kPrioritys = {
    &ArrowGroup::FirstGame,       &ArrowGroup::SellMan,  &ArrowGroup::SellBalck,    &ArrowGroup::WorkerGame,
    &ArrowGroup::WorkerFirstGame, &ArrowGroup::PetsGame, &ArrowGroup::FirstPetGame, &ArrowGroup::MonumentGame,
    &ArrowGroup::SellMonument,    &ArrowGroup::LandGame};

// --- set-up ---------------------------------------------------------------------------

void ArrowGroup::Start() {
  // Leaving here means no event is subscribed to and no arrow is copied for a group that is going
  // away.
  if (isRemove) {
    Destroy(gameObject());
    return;
  }
  events_[0] = EventSubscription(GameEvent::OnCapacityShow, this, &ArrowGroup::OnArrowDisplay);
  events_[1] = EventSubscription(GameEvent::OnCapacityHide, this, &ArrowGroup::OnArrowHide);
  events_[2] = EventSubscription(GameEvent::OnLandChange, this, &ArrowGroup::OnLandChange);
  events_[3] = EventSubscription(GameEvent::OnCoinChange, this, &ArrowGroup::OnCoinChange);
  events_[4] = EventSubscription(GameEvent::OnPlayerInElevator, this, &ArrowGroup::OnPlayerInElevator);

  if (arrowLook) {
    for (int k = 0; k < kArrowCount; ++k) {
      GameObject* copy = Instantiate(arrowLook->gameObject(), transform());
      copy->SetName(std::string(kArrowNames[static_cast<size_t>(k)]));
      copy->SetActive(false);
      auto* arrow = copy->GetComponent<ArrowLookAt>();
      // Relies on the order of ArrowKey: indices 0 to 2 (Ladder, PlayerInLadder, Elevator) stand
      // up, 3 and above lie flat.
      const bool vertical = k <= static_cast<int>(ArrowKey::Elevator);
      arrow->InitArrow(arrowSpeed, vertical, true, transform());
      arrows[static_cast<size_t>(k)] = Ref<ArrowLookAt>(arrow);
    }
  }
  undug_.reserve(LandData::kTileCount);
  BuildArrowData();
  isFirstMustSellBlack = false;
  if (RomveArrow()) gameObject()->SetActive(false);
  // Another land's guidance sleeps until the player walks in.
  const Player* player = ThePlayer();
  if (player && land && player->landIdx != land->landIdx) gameObject()->SetActive(false);
}

void ArrowGroup::BuildArrowData() {
  ArrowData& d = arrowData;
  // Clearing first leaves every flag false when there is no land data to read.
  d = ArrowData{};
  if (!land || !land->landData) return;
  land->FindDigTiles(undug_);
  d.isFisrtGame = LandDepth() > 0 || undug_.size() < LandData::kTileCount;
  d.isFisrtPetShop = Unlocked(1);
  d.isFisrtPetBuy = OwnsPet();
  d.isWorker = Unlocked(0);
  d.isWorkerBuy = Unlocked(0) && WorkerHired();
  d.isMonument = Unlocked(2);
  // There is no separate record of mines brought to the monument here, so an open monument counts
  // as done after a restart. In the same way isSellMall below follows the first dug tile.
  d.isMonumentNum = Unlocked(2);
  d.isLand = Unlocked(3);
  d.isSellMall = d.isFisrtGame;
  d.isSellBlack = false;
}

bool ArrowGroup::RomveArrow() const {
  const ArrowData& d = arrowData;
  return d.isFisrtGame && d.isFisrtPetShop && d.isFisrtPetBuy && d.isWorker && d.isWorkerBuy && d.isMonument &&
         d.isMonumentNum && d.isLand && d.isSellMall && d.isSellBlack;
}

int ArrowGroup::DoneCount() const {
  const ArrowData& d = arrowData;
  // Each bool adds 0 or 1, so the sum runs from 0 to 10.
  return d.isFisrtGame + d.isSellMall + d.isWorker + d.isWorkerBuy + d.isFisrtPetShop + d.isFisrtPetBuy + d.isMonument +
         d.isMonumentNum + d.isLand + d.isSellBlack;
}

ArrowGroup* ArrowGroup::Of(const Land& land) {
  // The lookup goes by object name, so the group's object under the land must be called
  // kObjectName to be found.
  Transform* t = land.transform()->Find(kObjectName);
  return t ? t->gameObject()->GetComponent<ArrowGroup>() : nullptr;
}

Transform* ArrowGroup::GuidedPad() const {
  switch (idx) {
    case kWorkerGame:
    case kPetsGame:
    case kMonumentGame:
    case kLandGame:
      // GameArrow stores the piece's own point in targetGround before it redirects target to the
      // ladder or elevator, so the pad stays right while the player is down in the hole. FirstGame
      // does not write targetGround, which may then hold an older point; the cases above leave
      // that piece out.
      return targetGround.target.get();
    default:
      return nullptr;
  }
}

ArrowLookAt* ArrowGroup::Arrow(std::string_view key) const {
  for (size_t k = 0; k < kArrowNames.size(); ++k)
    if (kArrowNames[k] == key) return arrows[k].get();
  return nullptr;
}

// --- every frame ----------------------------------------------------------------------

void ArrowGroup::Update() {
  const Player* player = ThePlayer();
  if (!player || !land) return;
  if (player->landIdx != land->landIdx) {
    gameObject()->SetActive(false);  // asleep until the player walks in (OnLandChange)
    return;
  }
  // The tests read land->landData without checking it again, so this guard has to stay ahead of
  // them.
  if (!land->landData) return;
  // The table is searched only while nothing runs. A running piece is asked alone, so a piece of
  // higher priority has to wait until the running one fails: with LandGame (9) running, SellMan
  // (1) gets its turn only after idx is back at -1.
  if (idx < 0) {
    for (int k = 0; k < kPieceCount; ++k)
      if ((this->*kPrioritys[static_cast<size_t>(k)])()) {
        idx = k;
        break;
      }
  } else if (!(this->*kPrioritys[static_cast<size_t>(idx)])()) {
    idx = -1;  // the next frame looks again
  }
  if (RomveArrow()) {
    Destroy(gameObject());
    return;
  }
  PlaceArrows();
}

void ArrowGroup::PlaceArrows() {
  const Player* player = ThePlayer();
  // Without a point to lead to, arrows left on from before would stay where they were, so they are
  // hidden.
  if (!player || !target.target) {
    ArrowAllHide();
    return;
  }
  const Vector3 feet = player->transform()->position();
  const Vector3 p = feet + kRaise;
  // During the hint only one single arrow is placed. A target equal to blackTarget means the
  // player was routed on the surface; otherwise target is the foot of the ladder or elevator, and
  // the in-hole arrow is used.
  if (isFirstSellBlack && target.active) {
    if (SamePoint(target, blackTarget)) {
      if (ArrowLookAt* a = Arrow(ArrowKey::BlackMall))
        a->SetArrowSinglePoint(blackTarget.target->position(), feet, kSurfaceLine);
    } else if (ArrowLookAt* a = Arrow(ArrowKey::BlackMallInHole)) {
      a->SetArrowSinglePoint(target.target->position() + kRaise, p, kHoleLine);
    }
    return;
  }
  if (elevatorBottonTarget.target && elevatorTopTarget.target && ladderBottonTarget.target) {
    // The lower elevator point is kept under the upper one, half a unit above the ladder's foot
    // and half a unit back in z. With the top at (2, 1, 3) and the ladder's foot at y = -4 it
    // lands at (2, -3.5, 2.5). This comes before the arrows below, which read the moved position.
    const Vector3 top = elevatorTopTarget.target->position();
    elevatorBottonTarget.target->SetPosition({top.x, ladderBottonTarget.target->position().y + 0.5f, top.z - 0.5f});
  }
  if (ladderBottonTarget.target && ladderTopTarget.target) {
    // Both ladder arrows are placed whether shown or not; GameArrow decides which one is visible.
    // One starts at the ladder's foot, the other at the climbing player.
    if (ArrowLookAt* a = Arrow(ArrowKey::Ladder))
      a->SetArrowPoint(ladderTopTarget.target->position(), ladderBottonTarget.target->position() + kLadderFoot);
    if (ArrowLookAt* a = Arrow(ArrowKey::PlayerInLadder)) a->SetArrowPoint(ladderTopTarget.target->position(), p);
  }
  if (elevatorTopTarget.active && elevatorTopTarget.target && elevatorBottonTarget.target)
    if (ArrowLookAt* a = Arrow(ArrowKey::Elevator))
      a->SetArrowPoint(elevatorTopTarget.target.get(), elevatorBottonTarget.target.get());
  if (ArrowLookAt* a = Arrow(ArrowKey::Player)) a->SetArrowPoint(target.target->position(), p);

  // targetTop is filled only by routing in the hole, so until then there is no surface stretch to
  // lay.
  if (!targetGround.target || !targetTop.target) return;
  const auto lay = [this](ArrowKey key, const TargetNameObject& from, const TargetNameObject& to) {
    if (Usable(to) && from.target)
      if (ArrowLookAt* a = Arrow(key)) a->SetArrowPoint(to.target.get(), from.target.get());
  };
  // These form a chain on the surface: from the top of the shaft to the piece's point, and from
  // that top over the two road points to the black market.
  lay(ArrowKey::Ground, targetTop, targetGround);
  lay(ArrowKey::Road1, targetTop, road1Target);
  lay(ArrowKey::Road2, road1Target, road2Target);
  lay(ArrowKey::Road3, road2Target, blackTarget);
}

// --- routing --------------------------------------------------------------------------

void ArrowGroup::GameArrow(const TargetNameObject& point) {
  // Both points are stored before the elevator check, so they name the current piece during a ride
  // too, while the arrows stay as the ride event left them.
  targetGround = target = point;
  if (inElevator) return;
  const Player* player = ThePlayer();
  if (!player) return;
  Show(ArrowKey::Player, true);
  // On the surface the Player arrow leads straight to the point, so arrows left on from the hole
  // are switched off.
  if (!PlayerInHole(*player)) {
    for (ArrowKey key : {ArrowKey::Ground, ArrowKey::Ladder, ArrowKey::PlayerInLadder, ArrowKey::Elevator,
                         ArrowKey::Road1, ArrowKey::Road2, ArrowKey::Road3})
      Show(key, false);
    Show(ArrowKey::Player, true);
    target = point;
    return;
  }
  // In the hole the way is split: the Player arrow leads to the ladder's foot, the Ladder arrow
  // goes up, and the Ground arrow goes on from the top to the point.
  Show(ArrowKey::Ground, true);
  Show(ArrowKey::Ladder, true);
  Show(ArrowKey::PlayerInLadder, false);
  targetTop = ladderTopTarget;
  target = ladderBottonTarget;
  // From this depth on the elevator takes the ladder's place, as arrow and as both end points.
  if (LandDepth() >= GameFormula::depthMarkList[1]) {
    Show(ArrowKey::Ladder, false);
    Show(ArrowKey::PlayerInLadder, false);
    Show(ArrowKey::Elevator, true);
    target = elevatorBottonTarget;
    targetTop = elevatorTopTarget;
  }
  const Pawn::PlayerState state = player->playerState();
  // Checked after the depth, because a climbing player is on the ladder even where the elevator
  // would be suggested; this puts the ladder points back.
  if (state == Pawn::PlayerState::Climb) {
    Show(ArrowKey::Player, false);
    Show(ArrowKey::Ladder, false);
    Show(ArrowKey::Elevator, false);
    Show(ArrowKey::PlayerInLadder, true);
    targetTop = ladderTopTarget;
    target = ladderBottonTarget;
  }
  if (state == Pawn::PlayerState::elevator || !player->enableMove)
    for (ArrowKey key : {ArrowKey::Ground, ArrowKey::Ladder, ArrowKey::PlayerInLadder, ArrowKey::Elevator})
      Show(key, false);
}

void ArrowGroup::GameBlackArrow(const TargetNameObject& point) {
  targetGround = target = point;
  if (inElevator) return;
  const Player* player = ThePlayer();
  if (!player) return;
  // Same routing as GameArrow, but one arrow stands for the whole way: BlackMall on the surface,
  // BlackMallInHole below. Climbing or riding hides both.
  ShowBlack(ArrowKey::BlackMall, true);
  ShowBlack(ArrowKey::BlackMallInHole, false);
  if (PlayerInHole(*player)) {
    ShowBlack(ArrowKey::BlackMall, false);
    ShowBlack(ArrowKey::BlackMallInHole, true);
    targetTop = ladderTopTarget;
    target = ladderBottonTarget;
    if (LandDepth() >= GameFormula::depthMarkList[1]) {
      target = elevatorBottonTarget;
      targetTop = elevatorTopTarget;
    }
    const Pawn::PlayerState state = player->playerState();
    if (state == Pawn::PlayerState::Climb) {
      ShowBlack(ArrowKey::BlackMall, false);
      ShowBlack(ArrowKey::BlackMallInHole, false);
      targetTop = ladderTopTarget;
      target = ladderBottonTarget;
    }
    if (state == Pawn::PlayerState::elevator || !player->enableMove) {
      ShowBlack(ArrowKey::BlackMall, false);
      ShowBlack(ArrowKey::BlackMallInHole, false);
    }
    return;
  }
  ShowBlack(ArrowKey::BlackMall, true);
  target = point;
}

void ArrowGroup::Show(ArrowKey key, bool shown) {
  if (ArrowLookAt* a = Arrow(key)) a->gameObject()->SetActive(shown);
}

void ArrowGroup::ShowBlack(ArrowKey key, bool shown) {
  // When its blink is over an arrow clears newColorDO. Without this check the running test, which
  // routes every frame, would switch the faded arrow straight back on.
  if (ArrowLookAt* a = Arrow(key); a && a->newColorDO) a->gameObject()->SetActive(shown);
}

void ArrowGroup::ArrowAllHide() {
  for (const Ref<ArrowLookAt>& a : arrows)
    if (a) a->gameObject()->SetActive(false);
}

bool ArrowGroup::Done(bool& flag) {
  // The tests look at their flag before they get here, so a piece is counted once. Returning false
  // lets a search in Update go on to the next piece in the same frame.
  flag = true;
  ++PlayCounters::Current().guidanceDone;
  ArrowAllHide();
  return false;
}

// --- the pieces, in priority order ----------------------------------------------------
// Each decides and prepares: passing, it routes the arrows to its point; finding
// its goal reached, it marks its piece done and hides the arrows.

bool ArrowGroup::FirstGame() {
  if (!Usable(firstTarget) || isFirstSellBlack || arrowData.isFisrtGame) return false;
  land->FindDigTiles(undug_);
  // On the top layer 25 or more undug tiles keep the piece running; at 24 it is done, and so it is
  // at any greater depth.
  if (LandDepth() == 0 && undug_.size() > 24) {
    Show(ArrowKey::Player, true);
    target = firstTarget;
    return true;
  }
  return Done(arrowData.isFisrtGame);
}

bool ArrowGroup::SellMan() {
  if (!Usable(sellTarget) || isFirstSellBlack || arrowData.isSellMall) return false;
  // Nothing here marks the piece done: OnArrowHide does that when the load goes while target is
  // the counter.
  if (!PlayerCarries() || !isMaxMine) return false;
  GameArrow(sellTarget);
  return true;
}

bool ArrowGroup::SellBalck() {
  // Unlike the other tests this one does not step aside for isFirstSellBlack, since it is the
  // piece that flag makes room for.
  if (!Usable(blackTarget) || arrowData.isSellBlack || isSellBlack) return false;
  const Profile* profile = Profile::Instance();
  if (!PlayerCarries() || !isMaxMine || !profile || profile->Level() < GameFormula::blackMarketGuidanceLevel)
    return false;
  GameBlackArrow(blackTarget);
  return true;
}

bool ArrowGroup::WorkerGame() {
  if (!Usable(workerTarget) || isFirstSellBlack || arrowData.isWorker) return false;
  // Asked before the coins, because paying for the shop can drop the balance below the limit and
  // the piece would then fail without being marked done.
  if (Unlocked(0)) return Done(arrowData.isWorker);
  // The player needs the price plus workerCoin: with the default 100 and a price of 500, guidance
  // starts at 600 coins, provided the depth is reached too.
  if (Coins() < workerCoin + static_cast<float>(UnlockCost(0)) || LandDepth() < GameFormula::unlockDepth[0])
    return false;
  GameArrow(workerTarget);
  return true;
}

bool ArrowGroup::WorkerFirstGame() {
  if (!Usable(workerFirstTarget) || isFirstSellBlack || arrowData.isWorkerBuy) return false;
  // A land with no workers to hire fails without setting the flag, so the piece is not counted as
  // done.
  if (land->landData->workerDatas.empty()) return false;
  if (WorkerHired()) return Done(arrowData.isWorkerBuy);
  if (Coins() < 100.f || !Unlocked(0)) return false;
  GameArrow(workerFirstTarget);
  return true;
}

bool ArrowGroup::PetsGame() {
  if (!Usable(petsTarget) || isFirstSellBlack || arrowData.isFisrtPetShop) return false;
  if (Unlocked(1)) return Done(arrowData.isFisrtPetShop);
  // The pet shop waits for the worker shop's flag, which is set by BuildArrowData or by WorkerGame
  // finishing, not by the unlock itself.
  if (!arrowData.isWorker || Coins() < static_cast<float>(UnlockCost(1)) || LandDepth() < GameFormula::unlockDepth[1])
    return false;
  GameArrow(petsTarget);
  return true;
}

bool ArrowGroup::FirstPetGame() {
  if (!Usable(fisrtPetTagrget) || isFirstSellBlack || arrowData.isFisrtPetBuy) return false;
  if (OwnsPet()) return Done(arrowData.isFisrtPetBuy);
  const Player* player = ThePlayer();
  // The first pet is guided only in land 0, and only once the pet shop there is open.
  if (!player || player->landIdx != 0 || !Unlocked(1)) return false;
  GameArrow(fisrtPetTagrget);
  return true;
}

bool ArrowGroup::MonumentGame() {
  if (!Usable(monumentTarget) || isFirstSellBlack || arrowData.isMonument) return false;
  if (Unlocked(2)) return Done(arrowData.isMonument);
  if (Coins() < static_cast<float>(UnlockCost(2)) || LandDepth() < GameFormula::unlockDepth[2]) return false;
  GameArrow(monumentTarget);
  return true;
}

bool ArrowGroup::SellMonument() {
  if (!Usable(monumentNumTarget) || isFirstSellBlack || arrowData.isMonumentNum) return false;
  const Player* player = ThePlayer();
  if (!Unlocked(2) || !player || !PlayerCarries()) return false;
  // The monument takes only the mines filed under its own land.
  const auto own = player->mineDict.find(land->landData->landIdx);
  // An entry may exist with an empty list, so both cases are checked. As with the counter,
  // OnArrowHide marks this piece done.
  if (own == player->mineDict.end() || own->second.empty()) return false;
  GameArrow(monumentNumTarget);
  return true;
}

bool ArrowGroup::LandGame() {
  if (!Usable(landTarget) || isFirstSellBlack || arrowData.isLand) return false;
  if (Unlocked(3)) return Done(arrowData.isLand);
  if (Coins() < static_cast<float>(UnlockCost(3)) || LandDepth() < GameFormula::unlockDepth[3]) return false;
  GameArrow(landTarget);
  return true;
}

// --- events ---------------------------------------------------------------------------

void ArrowGroup::OnArrowDisplay(GameEvent, Component*, const std::any&) {
  const Player* player = ThePlayer();
  if (!player || !land || player->landIdx != land->landIdx) return;
  // Set before the draw: a full load also starts the ordinary pieces when the hint does not come
  // up.
  isMaxMine = true;
  const Profile* profile = Profile::Instance();
  if (Random::value() < GameFormula::blackMarketGuidanceRate && profile &&
      profile->Level() >= GameFormula::blackMarketGuidanceLevel) {
    ArrowAllHide();
    isSellBlack = false;
    for (ArrowKey key : {ArrowKey::BlackMall, ArrowKey::BlackMallInHole})
      if (ArrowLookAt* a = Arrow(key)) {
        // The arrow is made transparent before it is activated, so it does not flash at full
        // colour. Being active with newColorDO set is what lets SetArrowSinglePoint start the
        // blink on the next placement.
        a->SetMaterialColor();
        a->gameObject()->SetActive(true);
        a->newColorDO = true;
      }
    // From now on the other tests fail, so a piece that was running gives way at its next check.
    isFirstSellBlack = true;
  }
}

void ArrowGroup::OnArrowHide(GameEvent, Component*, const std::any&) {
  // The goal is recognised by where target points at this moment. In the hole target is the
  // ladder's or elevator's foot, so an event arriving then matches none of these goals.
  if (SamePoint(target, sellTarget)) {
    if (!arrowData.isSellMall) ++PlayCounters::Current().guidanceDone;
    arrowData.isSellMall = true;
    isMaxMine = false;
  }
  if (SamePoint(target, blackTarget)) {
    isMaxMine = false;
    // Keeps SellBalck from passing again until a later full load wins the draw and clears this
    // flag.
    isSellBlack = true;
    for (ArrowKey key : {ArrowKey::BlackMall, ArrowKey::BlackMallInHole})
      if (ArrowLookAt* a = Arrow(key)) {
        a->gameObject()->SetActive(false);
        a->newColorDO = false;
      }
  }
  if (SamePoint(target, monumentNumTarget)) {
    if (!arrowData.isMonumentNum) ++PlayCounters::Current().guidanceDone;
    arrowData.isMonumentNum = true;
  }
  ArrowAllHide();
  isFirstSellBlack = false;
}

void ArrowGroup::OnLandChange(GameEvent, Component*, const std::any&) {
  const Player* player = ThePlayer();
  if (!player || !land) return;
  const bool here = player->landIdx == land->landIdx;
  // The arrows keep their own active state under the sleeping group, so without this old ones
  // would reappear on the player's return before a test had chosen new ones.
  if (!here) ArrowAllHide();
  gameObject()->SetActive(here);
}

// Spending coins can make the running piece fail its price check, and that path hides nothing. If
// the piece still passes, its next test switches the arrows on again.
void ArrowGroup::OnCoinChange(GameEvent, Component*, const std::any&) { ArrowAllHide(); }

void ArrowGroup::OnPlayerInElevator(GameEvent, Component* sender, const std::any& param) {
  // Only the player's own rides count (workers ride too).
  const Player* player = ThePlayer();
  if (!player || !sender || sender->gameObject() != player->gameObject()) return;
  // The pointer form of any_cast gives null for a payload that is not a bool, where the reference
  // form would throw.
  const bool* riding = std::any_cast<bool>(&param);
  if (!riding) return;
  if (*riding) ArrowAllHide();
  inElevator = *riding;
}

// --- what the pieces read -------------------------------------------------------------

Player* ArrowGroup::ThePlayer() const {
  GameManager* registry = GameManager::Instance();
  return registry ? registry->Player() : nullptr;
}

bool ArrowGroup::PlayerInHole(const Player& player) const {
  const float base = land ? land->transform()->position().y : 0.f;
  // Height is measured from the land's own origin: with the land at y = 10, feet at 10 are in the
  // hole and feet at 10.5 are not.
  return player.transform()->position().y - base < kInHoleBelow;
}

bool ArrowGroup::PlayerCarries() const {
  const Player* player = ThePlayer();
  return player && !player->mineList.empty();
}

float ArrowGroup::Coins() const {
  const Profile* profile = Profile::Instance();
  return profile ? profile->Coin() : 0.f;
}

int ArrowGroup::UnlockCost(int type) const {
  const Player* player = ThePlayer();
  return GameFormula::GetUnlockCost(player ? player->landIdx : land->landIdx, type);
}

bool ArrowGroup::Unlocked(int type) const {
  // Zero remaining means open. The tests use type 0 for the worker shop, 1 for the pet shop, 2 for
  // the monument and 3 for the next land; the index is not range-checked, so callers must pass one
  // that exists.
  return land && land->landData && land->landData->unlockRemain[static_cast<size_t>(type)] == 0;
}

int ArrowGroup::LandDepth() const { return land && land->landData ? land->landData->Depth() : 0; }

bool ArrowGroup::WorkerHired() const {
  if (!land || !land->landData) return false;
  for (const WorkerData& w : land->landData->workerDatas)
    if (w.Hired()) return true;
  return false;
}

bool ArrowGroup::OwnsPet() {
  // Read without making the inventory: asking the profile for it would create
  // and save it, and a save before the main screen starts re-stamps the visit,
  // which would take the welcome-back reward away.
  const Profile* profile = Profile::Instance();
  const PetInventoryData* pets = profile ? profile->data.petInventoryData.get() : nullptr;
  return pets && !pets->petNewDatas.empty();
}

}  // namespace zv
