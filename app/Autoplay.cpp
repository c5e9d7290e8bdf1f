#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "content/ui/MainScreen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/boosts/ArrowGroup.h"
#include "game/boosts/CircleAdButton.h"
#include "game/boosts/MagnetView.h"
#include "game/boosts/WelcomeBack.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/Profile.h"
#include "game/services/BaseAdsManager.h"
#include "game/sites/BlackRegion.h"
#include "game/sites/MonumentRegion.h"
#include "game/sites/MotorRideTrigger.h"
#include "game/sites/SellRegion.h"
#include "game/sites/TeleportationTunnel.h"
#include "game/sites/UnlockRegion.h"
#include "game/ui/MainScene.h"
#include "game/ui/MonumentPop.h"
#include "game/ui/UnlockPop.h"
#include "game/world/DigTile.h"
#include "game/world/Elevator.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"
#include "platform/desktop/DesktopAdScreen.h"

namespace zv::app {
namespace {

constexpr float kDragPixels = 120.f;  // how far the finger leans from where it went down
constexpr float kArrive = 0.35f;      // units from a way point that count as there
constexpr float kHoleHalf = 2.5f;     // the hole is 5 x 5 tiles
// Walking on the surface keeps this far from the hole's centre lines (the rim's
// outer face at 2.8, the character's 0.3 radius and a margin) and turns at
// corners this far out, so that a corner is rounded without touching the rim.
constexpr float kKeepOut = 3.2f;
constexpr float kCornerOut = 3.65f;
constexpr float kStairsRun = 1.f;     // units of straight run-up before a ladder entry
constexpr float kStageRun = 1.5f;     // and before an elevator's platform (its stage reaches out 1 unit)
constexpr float kStuckSeconds = 2.f;  // no headway this long while walking: take a detour
constexpr float kDetourSeconds = 0.6f;
constexpr float kPadStepOut = 1.8f;        // from a pad's middle to off its trigger (half of 1.8, the body, a margin)
constexpr float kSiteGiveUp = 6.f;         // seconds at a site without a sale before trying the other
constexpr int kSettleFrames = 6;           // frames after a tap before the screen is looked at again
constexpr double kSettingsVisitAt = 90.0;  // seconds into the run before the settings visit
// Where a land's bridge leaves its plot (land-local, on the ground, the plot's east edge inside).
const Vector3 kBridgeGate{11.8f, 0.5f, 0};
// A rewarded request that has not put an advertisement on screen this many
// real seconds later failed; the bot then leaves every advertisement offer
// alone for kAdBackOffFirst seconds, doubling with each failure in a row up
// to kAdBackOffMost, as a player would after a few broken offers.
constexpr double kAdAnswerSeconds = 3.0;
constexpr double kAdBackOffFirst = 10.0;
constexpr double kAdBackOffMost = 300.0;
// A ride asked for is not asked for again this soon (game seconds; the ride lasts 90).
constexpr double kRideAgainSeconds = 120.0;
// Leaving land 1 for good with the ride never taken, the bot waits this long
// (game seconds) for an advertisement to be ready before it crosses without.
constexpr double kRideWaitSeconds = 30.0;

Vector2 Ground(const Vector3& v) { return {v.x, v.z}; }

// True when the segment a-b passes through the open square |p - c| < half.
// Where to head for on the way to a trading site's trade spot from `at`: the
// stall behind the spot is solid, so a player behind or beside it first goes
// to the front corner on its side, then straight in (site-local -z is the front).
Vector2 StallWay(const Transform& site, const Vector3& at) {
  constexpr float kFront = -0.6f;  // site-local z in front of the counter
  constexpr float kCorner = 2.2f;  // site-local x clear of the stall's sides
  const Vector3 local = site.InverseTransformPoint(at);
  if (local.z <= kFront) return Ground(site.position());
  const float side = local.x < 0 ? -kCorner : kCorner;
  return Ground(site.TransformPoint({side, 0, kFront - 0.4f}));
}

bool CrossesSquare(Vector2 a, Vector2 b, Vector2 c, float half) {
  float t0 = 0.f, t1 = 1.f;
  const Vector2 d = b - a;
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = c[axis] - half - a[axis], hi = c[axis] + half - a[axis];
    if (std::abs(d[axis]) < 1e-6f) {
      if (lo >= 0.f || hi <= 0.f) return false;  // parallel and outside this slab
      continue;
    }
    float ta = lo / d[axis], tb = hi / d[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 >= t1) return false;
  }
  return true;
}

Player* ThePlayer() { return dynamic_cast<Player*>(WorldPawn::ThePlayer()); }

// The land's elevator when it serves the current layer (from depth 100 on).
const Elevator* ElevatorInService(const Land& land) {
  const Elevator* e = land.elevator.get();
  return e && e->gameObject()->activeInHierarchy() && e->elevatorBottom ? e : nullptr;
}

}  // namespace

const char* Autoplay::GoalName(Goal goal) {
  switch (goal) {
    case Goal::Wait:
      return "wait";
    case Goal::Tap:
      return "tap";
    case Goal::Dig:
      return "dig";
    case Goal::ClimbDown:
      return "climb down";
    case Goal::ClimbUp:
      return "climb up";
    case Goal::RideDown:
      return "ride down";
    case Goal::RideUp:
      return "ride up";
    case Goal::Sell:
      return "sell";
    case Goal::SellBlack:
      return "sell at the black market";
    case Goal::SellTunnel:
      return "sell in the portal";
    case Goal::Ride:
      return "take a motorcycle ride";
    case Goal::Pay:
      return "pay an unlock pad";
    case Goal::Cross:
      return "cross the bridge";
    case Goal::Hire:
      return "hire workers";
    case Goal::Pets:
      return "buy a pet";
    case Goal::Build:
      return "build the monument";
  }
  return "?";
}

Vector2 Autoplay::NextWaypoint(Vector2 from, Vector2 to, Vector2 hole, std::optional<Vector2> passed) {
  if (!CrossesSquare(from, to, hole, kKeepOut)) return to;
  Vector2 best = to;
  float bestLength = std::numeric_limits<float>::max();
  for (const Vector2 corner : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}}) {
    const Vector2 c = hole + corner * kCornerOut;
    if ((passed && glm::length(c - *passed) < 1e-3f) || CrossesSquare(from, c, hole, kKeepOut)) continue;
    const float length = glm::length(c - from) + glm::length(to - c);
    if (length < bestLength) {
      bestLength = length;
      best = c;
    }
  }
  return best;
}

void Autoplay::operator()(Input& input) {
  Step(input);
  if (goal_ != loggedGoal_) {  // every change of mind shows in the log
    loggedGoal_ = goal_;
    Debug::Log("autoplay: ", GoalName(goal_));
  }
}

bool Autoplay::AdsWorthTrying() const {
  return BaseAdsManager::RewardedReadyNow() && Time::unscaledTimeAsDouble() >= adBackOffUntil_;
}

void Autoplay::WatchAdRequests() {
  const BaseAdsManager::Counters& ads = BaseAdsManager::counters();
  const double now = Time::unscaledTimeAsDouble();
  const bool shownSince = ads.adsShown > adsShownAtRequest_;
  if (adAnswerPending_ && shownSince) {
    adAnswerPending_ = false;
    adFailures_ = 0;
  }
  // A request that showed nothing in time, or before the next request, failed.
  const bool asked = ads.adsRequested > adsRequestedSeen_;
  if (adAnswerPending_ && (asked || now - adAskedAt_ > kAdAnswerSeconds)) {
    adAnswerPending_ = false;
    ++adFailures_;
    const double wait = std::min(kAdBackOffMost, kAdBackOffFirst * std::pow(2.0, std::min(adFailures_ - 1, 10)));
    adBackOffUntil_ = now + wait;
  }
  if (asked) {
    // Measured from the shows seen before the request: an advertisement that
    // was ready goes on screen within the request itself.
    adsRequestedSeen_ = ads.adsRequested;
    adsShownAtRequest_ = adsShownSeen_;
    adAskedAt_ = now;
    adAnswerPending_ = ads.adsShown == adsShownSeen_;
    if (!adAnswerPending_) adFailures_ = 0;
  }
  adsShownSeen_ = ads.adsShown;
}

void Autoplay::Step(Input& input) {
  WatchAdRequests();
  if (tapUpNext_) {
    input.Feed({PointerPhase::Up, tapAt_});
    tapUpNext_ = false;
    settleFrames_ = kSettleFrames;
    return;
  }
  if (settleFrames_ > 0) {
    --settleFrames_;
    return;
  }
  if (DesktopAdScreen* ad = AdScreen(); ad && ad->isShowing()) {
    // An advertisement is watched to its end, then closed.
    if (ad->closeButtonLabel() == "Close") {
      if (pressed_) return LetGo(input);
      goal_ = Goal::Tap;
      tapAt_ = ad->closeButtonRect().center();
      input.Feed({PointerPhase::Down, tapAt_});
      tapUpNext_ = true;
      return;
    }
    goal_ = Goal::Wait;
    return LetGo(input);
  }
  // Nothing to play before the game scene has its player (and asking for the
  // registry before then would make one outside the game scene).
  Player* player = ThePlayer();
  if (!player) {
    goal_ = Goal::Wait;
    return LetGo(input);
  }
  if (std::optional<Vector2> tap = FindTap()) {
    if (pressed_) return LetGo(input);  // the finger comes off the drag first
    if (settingsTapNext_) ++settingsStep_;
    goal_ = Goal::Tap;
    tapAt_ = *tap;
    input.Feed({PointerPhase::Down, tapAt_});
    tapUpNext_ = true;
    return;
  }
  Land* land = GameManager::Instance() ? GameManager::Instance()->GetLand(player->landIdx) : nullptr;
  Vector2 heading{0, 0};
  if (!land || !player->enableMove || !Decide(*player, *land, heading)) {
    if (!player->enableMove) goal_ = Goal::Wait;
    return LetGo(input);
  }
  HoldHeading(input, heading);
}

DesktopAdScreen* Autoplay::AdScreen() {
  if (!adScreen_ && Time::frameCount() >= adLookFrame_) {
    adLookFrame_ = Time::frameCount() + 60;  // a search by name at most once a second
    if (GameObject* go = GameObject::Find("TestAdNetwork")) adScreen_ = go->GetComponent<DesktopAdScreen>();
  }
  return adScreen_.get();
}

std::optional<Vector2> Autoplay::FindTap() {
  settingsTapNext_ = false;
  GameManager* gm = GameManager::Instance();
  MainScene* screen = gm ? gm->MainScene() : nullptr;
  if (!screen) return std::nullopt;
  // The centre of a shown element, or nothing.
  auto centreOf = [screen](const GameObject* go) -> std::optional<Vector2> {
    const RectTransform* rt = go && go->activeInHierarchy() ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) return std::nullopt;
    const Rect r = screen->ScreenRectOf(*rt);
    if (r.width <= 0.f || r.height <= 0.f) return std::nullopt;
    return r.center();
  };
  // A pet popup lies over the HUD's popups (the depth news may open while an
  // egg hatches): it is answered first, or the tap meant for the news lands on it.
  if (PetPopupShown())
    if (const std::optional<const GameObject*> pets = PetButton()) return centreOf(*pets);
  if (screen->levelPop && screen->levelPop->activeSelf())
    return centreOf(GameObject::Find(content::kLevelPopClosePath));
  // News popups are closed; a found treasure is sold for an advertisement when one is ready.
  if (screen->unlockPop && screen->unlockPop->gameObject()->activeSelf())
    return centreOf(GameObject::Find(content::kUnlockPopClosePath));
  if (screen->monumentPop && screen->monumentPop->gameObject()->activeSelf())
    return centreOf(GameObject::Find(content::kMonumentPopClosePath));
  if (screen->foundTreasure && screen->foundTreasure->activeSelf())
    return centreOf(GameObject::Find(BaseAdsManager::RewardedReadyNow() ? content::kTreasureAdSellPath
                                                                        : content::kTreasureSellPath));
  if (screen->welcomeBack && screen->welcomeBack->activeSelf()) {
    // Both for an advertisement when one is ready (and the offer shows it), else the coins.
    const WelcomeBack* popup = screen->welcomeBack->GetComponent<WelcomeBack>();
    if (popup && popup->collect && popup->collect->activeSelf() && BaseAdsManager::RewardedReadyNow())
      return centreOf(GameObject::Find(content::kWelcomeBothPath));
    return centreOf(GameObject::Find(content::kWelcomeCoinPath));
  }
  if (const std::optional<const GameObject*> pets = PetButton()) return centreOf(*pets);
  if (std::optional<Vector2> tap = SettingsTap()) {
    settingsTapNext_ = true;
    return tap;
  }
  if (screen->magnetView && screen->magnetView->gameObject()->activeSelf()) {
    // The first magnet is free; a later one is taken for an advertisement when one is ready.
    const MagnetView& offer = *screen->magnetView;
    if (offer.freeButton && offer.freeButton->activeSelf()) return centreOf(offer.freeButton.get());
    if (AdsWorthTrying() && offer.activeButton && offer.activeButton->activeSelf())
      return centreOf(offer.activeButton.get());
    return centreOf(offer.closeButton.get());
  }
  if (screen->employMenu && screen->employMenu->activeSelf()) return centreOf(EmployMenuButton(*screen));
  if (!AdsWorthTrying()) return std::nullopt;
  // A boost on offer (its advertisement badge shown) is taken.
  for (const Ref<CircleAdButton>& button : {screen->speedUpButton, screen->capacityButton})
    if (button && button->gameObject()->activeInHierarchy() && !button->isActive) return centreOf(button->gameObject());
  return std::nullopt;
}

std::optional<Vector2> Autoplay::SettingsTap() {
  // Once per run, a while into it: open the settings, switch sound and
  // vibration off and on again (each takes effect and is saved), close.
  static constexpr const char* kTaps[] = {content::kSettingButtonPath,  content::kSettingSoundPath,
                                          content::kSettingSoundPath,   content::kSettingVibratePath,
                                          content::kSettingVibratePath, content::kSettingClosePath};
  constexpr int kSettingsTaps = static_cast<int>(std::size(kTaps));
  if (settingsStep_ >= kSettingsTaps || Time::time() < kSettingsVisitAt) return std::nullopt;
  GameManager* gm = GameManager::Instance();
  MainScene* screen = gm ? gm->MainScene() : nullptr;
  const bool open = screen && screen->settingPop && screen->settingPop->activeSelf();
  if (settingsStep_ > 0 && !open) {  // closed by something else: the visit is over
    settingsStep_ = kSettingsTaps;
    return std::nullopt;
  }
  const GameObject* button = GameObject::Find(kTaps[settingsStep_]);
  const RectTransform* rt = button ? button->GetComponent<RectTransform>() : nullptr;
  if (!rt || !screen) return std::nullopt;
  return screen->ScreenRectOf(*rt).center();
}

UnlockRegion* Autoplay::PadToPay(const Land& land, float coins) {
  // The order a sensible player pays in: the worker shop first (workers dig
  // for you), then the bridge (the next land pays more per mine), then the pet
  // shop and the monument; the pet shop comes before the bridge where an egg
  // can be bought in it (see PetShopBeforeBridge). A pad that waits for depth
  // is passed over; an affordable pad later in the order waits for the one before it.
  static constexpr std::array<int, 4> kPayOrder = {0, 3, 1, 2};
  static constexpr std::array<int, 4> kPetShopFirst = {0, 1, 3, 2};
  for (const int type : PetShopBeforeBridge(land) ? kPetShopFirst : kPayOrder) {
    UnlockRegion* pad = UnlockRegion::Find(land, type);
    if (!pad || !pad->unlockItem || pad->IsUnlocked()) continue;
    if (pad->isCosting) return pad;
    if (!pad->IsOpenForPayment()) continue;
    return coins >= static_cast<float>(pad->remainCoin) ? pad : nullptr;
  }
  return nullptr;
}

UnlockRegion* Autoplay::GuidedPadToPay(const Land& land, float coins) {
  // The pad the guidance arrows lead to, as a new player follows them, when
  // its whole price is in hand; else the bot's own order decides.
  const ArrowGroup* guidance = ArrowGroup::Of(land);
  const Transform* guided = guidance ? guidance->GuidedPad() : nullptr;
  if (!guided) return nullptr;
  for (const Ref<LandPad>& p : land.unlockRegionList) {
    auto* pad = dynamic_cast<UnlockRegion*>(p.get());
    if (!pad || pad->transform() != guided || !pad->unlockItem || pad->IsUnlocked()) continue;
    if (pad->isCosting) return pad;
    return pad->IsOpenForPayment() && coins >= static_cast<float>(pad->remainCoin) ? pad : nullptr;
  }
  return nullptr;
}

Land* Autoplay::LandToCross(const Land& land) {
  GameManager* gm = GameManager::Instance();
  Land* next = gm ? gm->GetLand(land.landIdx + 1) : nullptr;
  if (!next || !next->gameObject()->activeInHierarchy()) return nullptr;
  const auto* counter = dynamic_cast<const SellRegion*>(land.sellRegion.get());
  const int here = counter ? counter->mineRate : GameFormula::GetMineRate(land.landIdx, 0);
  return GameFormula::GetMineRate(next->landIdx, 0) > here ? next : nullptr;
}

MonumentRegion* Autoplay::MonumentToBuild(const Land& land) {
  auto* site = land.monumentRegion ? land.monumentRegion->GetComponent<MonumentRegion>() : nullptr;
  if (!site || !site->gameObject()->activeInHierarchy() || !site->status || site->mineTotal == 0 || site->IsComplete())
    return nullptr;
  if (land.landData)
    for (const WorkerData& worker : land.landData->workerDatas)
      if (worker.Hired() && worker.IsBuildStone()) return nullptr;
  return site;
}

TeleportationTunnel* Autoplay::OpenTunnel(const Land& land) {
  if (land.landIdx < 0 || land.landIdx >= static_cast<int>(tunnels_.size())) return nullptr;
  Ref<TeleportationTunnel>& known = tunnels_[static_cast<size_t>(land.landIdx)];
  if (!known)
    if (Transform* t = land.transform()->Find("TeleportationTunnel"))
      known = t->gameObject()->GetComponent<TeleportationTunnel>();
  return known && known->IsOpen() ? known.get() : nullptr;
}

MotorRideTrigger* Autoplay::RideToTake(const Player& player, const Land& land) {
  // The ride point stands on land 1; the bot takes a ride there when it can.
  if (land.landIdx != 0 || player.IsRiding() || !MotorRideTrigger::IsOpen() || !AdsWorthTrying()) return nullptr;
  if (Time::timeAsDouble() - rideAskedAt_ < kRideAgainSeconds) return nullptr;
  if (!ride_) ride_ = GameObject::FindObjectOfType<MotorRideTrigger>();  // shown once the bridge is paid
  return ride_ && ride_->gameObject()->activeInHierarchy() ? ride_.get() : nullptr;
}

bool Autoplay::WaitForRide(const Player& player, const Land& land) {
  if (land.landIdx != 0 || rideAskedAt_ >= 0 || player.IsRiding() || !MotorRideTrigger::IsOpen()) return false;
  const double now = Time::timeAsDouble();
  if (rideWaitUntil_ < 0) rideWaitUntil_ = now + kRideWaitSeconds;
  return now < rideWaitUntil_;
}

bool Autoplay::WalkTo(const Vector3& from, Vector2 to, Vector2 hole, Vector2& heading) {
  Vector2 way = NextWaypoint(Ground(from), to, hole, passedCorner_);
  if (way != to && glm::length(way - Ground(from)) < kArrive) {
    passedCorner_ = way;
    way = NextWaypoint(Ground(from), to, hole, passedCorner_);
  }
  const Vector2 d = way - Ground(from);
  if (glm::length(d) < kArrive && way == to) return false;
  heading = d;
  return true;
}

void Autoplay::WalkIntoDoor(const Transform& door, const Vector3& at, Vector2 hole, bool& past, Vector2& heading) {
  constexpr float kRunUp = 1.8f;  // the spot before the door, outside its trigger
  constexpr float kAtDoor = 0.35f;
  const Vector2 inside = Ground(door.position());
  const Vector3 out = door.TransformDirection({0, 0, -1});
  if (!past) {
    if (WalkTo(at, inside + Vector2{out.x, out.z} * kRunUp, hole, heading)) return;
    past = true;
  }
  heading = inside - Ground(at);
  if (glm::length(heading) < kAtDoor) past = false;
}

void Autoplay::Approach(const Vector3& at, Vector2 entry, Vector2 way, float runUp, Vector2 hole, bool onSurface,
                        Vector2& heading) {
  const Vector2 start = entry - way * runUp;
  const Vector2 here = Ground(at);
  // On the line into the entry, between the run-up point and the entry itself.
  const float along = glm::dot(here - start, way);
  const float across = std::abs(glm::dot(here - start, Vector2{-way.y, way.x}));
  if (across < kArrive && along > -kArrive && along < runUp + kArrive)
    heading = way;
  else if (!onSurface)
    heading = start - here;  // in the hole nothing stands in the way
  else if (!WalkTo(at, start, hole, heading))
    heading = way;
  UnstickIfNeeded(at, heading);
}

bool Autoplay::Decide(Player& player, Land& land, Vector2& heading) {
  const float dt = Time::deltaTime();
  const Vector3 at = player.transform()->position();
  const Vector3 holeCentre = land.digGroup ? land.digGroup->position() : land.transform()->position();
  const Vector2 hole = Ground(holeCentre);
  const float surface = land.transform()->position().y + 0.5f;  // the ground's top
  const bool inHole = at.y < surface - 0.25f;
  const int carried = static_cast<int>(player.mineList.size());
  const int own = player.MineCount(land.landIdx);
  const int sellAt = player.IsCapacityInfinite() ? 3 * player.GetMineMax() : player.GetMineMax();
  if (carried >= sellAt && !selling_) {
    selling_ = true;
    buildTrip_ = !builtLast_ && MonumentToBuild(land);
    builtLast_ = buildTrip_;
  }
  if (carried == 0) {
    selling_ = false;
    blackFailed_ = false;
  }

  // On the ladder: keep going the way the trip goes.
  if (player.playerState() == Pawn::PlayerState::Climb) {
    goal_ = selling_ ? Goal::ClimbUp : Goal::ClimbDown;
    heading = selling_ ? Vector2{0, 1} : Vector2{0, -1};
    return true;
  }

  // Up and down: by the elevator once it serves the current layer, else by the
  // ladder. Each is entered straight: up the screen into the ladder's foot or
  // the elevator's bottom stage, down the screen into the ladder's top or the
  // elevator's top stage, as those entries take a character.
  const Elevator* elevator = ElevatorInService(land);

  // Deep down, the portal sells the basket without the climb, when it is the nearer way.
  if (selling_ && inHole)
    if (TeleportationTunnel* tunnel = OpenTunnel(land)) {
      const Vector3 portal = tunnel->holeCenter ? tunnel->holeCenter->position() : tunnel->HolePosition();
      const Vector3 out = elevator ? elevator->GetEnterPos(false) : land.ladderBottom->position();
      if (glm::length(Ground(portal) - Ground(at)) < glm::length(Ground(out) - Ground(at))) {
        goal_ = Goal::SellTunnel;
        heading = Ground(portal) - Ground(at);
        UnstickIfNeeded(at, heading);
        return true;
      }
    }

  // A land not dug at all has no ladder yet: its first layer is dug to the end.
  if (selling_ && inHole && land.digDepth > 0) {
    goal_ = elevator ? Goal::RideUp : Goal::ClimbUp;
    const Vector3 entry = elevator ? elevator->GetEnterPos(false) : land.ladderBottom->position();
    Approach(at, Ground(entry), {0, 1}, elevator ? kStageRun : kStairsRun, hole, false, heading);
    return true;
  }

  if (selling_ && !inHole && buildTrip_) {
    MonumentRegion* site = MonumentToBuild(land);
    if (site && own == 0 && !player.isBuilding()) {
      selling_ = false;  // all built in: the trip is over
      return false;
    }
    if (site) {
      goal_ = Goal::Build;
      // Onto the plinth's front, well inside the site.
      const Vector2 spot = Ground(site->transform()->position()) - Vector2{0, 0.9f};
      if (WalkTo(at, spot, hole, heading)) {
        UnstickIfNeeded(at, heading);
        return true;
      }
      if (player.isBuilding()) return false;
      heading = spot - Ground(at);
      return glm::length(heading) > 0.05f;
    }
    buildTrip_ = false;  // finished (or closed) on the way: the rest goes to the counter
  }

  if (selling_ && !inHole) {
    // The black market pays five times as much when it is open and an
    // advertisement is ready; otherwise the counter.
    Transform* black = land.blackRegion ? land.blackRegion->transform() : nullptr;
    const bool useBlack = black && land.blackRegion->isActiveAndEnabled() && !blackFailed_ && own > 0 &&
                          (AdsWorthTrying() || player.sellBlack);
    Transform* site = useBlack ? black : (land.sellRegion ? land.sellRegion->transform() : nullptr);
    if (!site) return false;
    goal_ = useBlack ? Goal::SellBlack : Goal::Sell;
    if (WalkTo(at, StallWay(*site, at), hole, heading)) {
      atSiteSeconds_ = 0;
      UnstickIfNeeded(at, heading);
      return true;
    }
    // Standing at the site: wait for the sale; give up on a black market that sells nothing.
    atSiteSeconds_ = player.isSelling ? 0.f : atSiteSeconds_ + dt;
    if (useBlack && atSiteSeconds_ > kSiteGiveUp) blackFailed_ = true;
    if (own == 0 && !player.isSelling) selling_ = false;
    return false;
  }

  if (!selling_ && !inHole && GoToPetShop(land, at, hole, heading)) {
    goal_ = Goal::Pets;
    UnstickIfNeeded(at, heading);
    return true;
  }

  if (!selling_ && !inHole && carried == 0) {
    // Spending, with nothing to sell: workers, a pad to pay (the one the
    // guidance leads to first), else the bridge to a better land.
    const float coins = Profile::Instance()->Coin();
    UnlockRegion* pad = GuidedPadToPay(land, coins);
    if (!pad) pad = PadToPay(land, coins);
    if (pad && pad->isCosting) {
      goal_ = Goal::Pay;
      return false;  // standing still while the coins drain
    }
    if (GoToWorkerShop(land, at, hole, heading)) {
      goal_ = Goal::Hire;
      UnstickIfNeeded(at, heading);
      return true;
    }
    if (pad) {
      goal_ = Goal::Pay;
      const Vector2 spot = Ground(pad->transform()->position());
      if (padStepOut_) {
        // Off the pad towards the hole (clear ground), to enter it again.
        const Vector2 in = hole - spot;
        if (glm::length(Ground(at) - spot) < kPadStepOut && glm::length(in) > 0.f) {
          heading = in;
          UnstickIfNeeded(at, heading);
          return true;
        }
        padStepOut_ = false;
      }
      if (WalkTo(at, spot, hole, heading)) {
        UnstickIfNeeded(at, heading);
        return true;
      }
      heading = spot - Ground(at);  // on the spot: the payment starts as the pad is entered
      if (glm::length(heading) > 0.05f) return true;
      // In the pad's middle and nothing is being paid: a payment cut short
      // (coins spent elsewhere meanwhile) or begun with too few coins leaves
      // the rest owed, and only entering the pad again pays it.
      padStepOut_ = true;
      return false;
    }
    if (MotorRideTrigger* ride = RideToTake(player, land)) {
      goal_ = Goal::Ride;
      const Vector2 spot = Ground(ride->transform()->position());
      if (WalkTo(at, spot, hole, heading)) {
        UnstickIfNeeded(at, heading);
        return true;
      }
      // On the ride point: the advertisement has been asked for by now.
      rideAskedAt_ = Time::timeAsDouble();
      return false;
    }
    if (Land* next = LandToCross(land)) {
      if (WaitForRide(player, land)) {
        goal_ = Goal::Ride;
        return false;  // standing still, clear of the ride point, until the offer can be taken
      }
      goal_ = Goal::Cross;
      // To the plot's opening, then straight over the bridge until the next land takes the player in.
      const Vector2 gate = Ground(land.transform()->TransformPoint(kBridgeGate));
      if (at.x < gate.x - kArrive && WalkTo(at, gate, hole, heading)) {
        UnstickIfNeeded(at, heading);
        return true;
      }
      (void)next;
      heading = {1.f, -(at.z - gate.y) * 0.5f};  // east, drawn back to the bridge's middle line
      return true;
    }
  }

  if (land.digDepth > 0 && !inHole) {
    // Round the hole to the ladder's top or the elevator's top stage, then in from straight behind.
    goal_ = elevator ? Goal::RideDown : Goal::ClimbDown;
    const Vector3 entry = elevator ? elevator->GetEnterPos(true) : land.ladderTop->position();
    Approach(at, Ground(entry), {0, -1}, elevator ? kStageRun : kStairsRun, hole, true, heading);
    return true;
  }

  // Digging: the nearest free mine while there is room, else the nearest undug tile.
  goal_ = Goal::Dig;
  Vector3 target{0, 0, 0};
  float best = std::numeric_limits<float>::max();
  if (carried < sellAt) {
    land.FindMines(mines_);
    for (const Ref<Mine>& m : mines_) {
      if (!m || !m->CanCollect()) continue;
      const Vector3 p = m->transform()->position();
      if (std::abs(p.x - hole.x) > kHoleHalf || std::abs(p.z - hole.y) > kHoleHalf) continue;
      const float d = glm::length(Ground(p) - Ground(at));
      if (d < best) best = d, target = p;
    }
  }
  if (best == std::numeric_limits<float>::max()) {
    land.FindDigTiles(tiles_);
    for (DigTile* tile : tiles_) {
      const Vector3 p = tile->transform()->position();
      const float d = glm::length(Ground(p) - Ground(at));
      if (d < best) best = d, target = p;
    }
  }
  if (best == std::numeric_limits<float>::max()) return false;  // the layer is finishing
  heading = Ground(target) - Ground(at);
  if (glm::length(heading) < 0.05f) heading = {0, -1};  // on it already: step on
  // Standing in the elevator's bottom stage, a drag up the screen would board
  // it: a digger there goes up at a slant instead, well clear of boarding.
  if (elevator && player.elevatorState == ElevatorState::Enter && heading.y > std::abs(heading.x))
    heading = {heading.x < 0 ? -0.87f : 0.87f, 0.5f};
  UnstickIfNeeded(at, heading);
  return true;
}

void Autoplay::UnstickIfNeeded(const Vector3& at, Vector2& heading) {
  const float dt = Time::deltaTime();
  if (detourSeconds_ > 0.f) {
    detourSeconds_ -= dt;
    heading = detour_;
    return;
  }
  if (glm::length(at - lastProgressAt_) > kArrive) {
    lastProgressAt_ = at;
    stuckSeconds_ = 0.f;
    return;
  }
  stuckSeconds_ += dt;
  if (stuckSeconds_ < kStuckSeconds) return;
  // Sideways, to a side drawn at random, for a moment.
  const float side = Random::Range(0, 2) == 0 ? 1.f : -1.f;
  detour_ = Vector2{-heading.y, heading.x} * side;
  detourSeconds_ = kDetourSeconds;
  stuckSeconds_ = 0.f;
  heading = detour_;
}

void Autoplay::HoldHeading(Input& input, Vector2 heading) {
  // The finger goes down in the lower part of the screen, clear of the HUD.
  const Vector2 screen = Input::screenSize();
  const Vector2 anchor{0.5f * screen.x, 0.3f * screen.y};
  if (!pressed_) {
    input.Feed({PointerPhase::Down, anchor});
    pressed_ = true;
    return;
  }
  const float len = glm::length(heading);
  if (len < 1e-5f) return;
  input.Feed({PointerPhase::Move, anchor + heading / len * kDragPixels});
}

void Autoplay::LetGo(Input& input) {
  if (!pressed_) return;
  input.Feed({PointerPhase::Up, Input::touchPosition()});
  pressed_ = false;
}

}  // namespace zv::app
