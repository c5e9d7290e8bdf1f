#include "game/characters/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/FallRescue.h"
#include "game/characters/Joystick.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"
#include "game/fx/SoundManager.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"
#include "game/world/PickupHud.h"
#include "game/world/SignBoard.h"

namespace zv {

namespace {
// The wall slots: which way each blocks.
enum WallSlot { kWallPlusZ = 0, kWallMinusZ = 1, kWallMinusX = 2, kWallPlusX = 3 };
// A contact normal's component must pass this to count as facing a side, so
// that rounding noise on a straight wall does not block a second direction.
constexpr float kNormalSide = 1e-3f;
constexpr float kMotorGrowTime = 0.5f;  // seconds the motorcycle takes to appear or vanish

void Post(GameEvent e, Component* sender, const std::any& param = {}) {
  if (EventManager* events = EventManager::Instance()) events->PostNotification(e, sender, param);
}

void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

constexpr GameEvent kBoostEvents[] = {GameEvent::OnMagnetActive,    GameEvent::OnCapacityActive,
                                      GameEvent::OnSpeedupActive,   GameEvent::OnMotorActive,
                                      GameEvent::OnMagnetInactive,  GameEvent::OnCapacityInactive,
                                      GameEvent::OnSpeedupInactive, GameEvent::OnMotorInactive};
}  // namespace

// --- Pawn ---------------------------------------------------------------------------

int Player::GetMineMax() const {
  const Profile* profile = Profile::Instance();
  return GameFormula::GetLevelCapacity(profile ? profile->Level() : level_);
}

bool Player::CheckMineCapacity() const { return magnetic_ || capacityInfinite_ || Pawn::CheckMineCapacity(); }

float Player::GetSpeed() const {
  if (IsRiding()) return RIDE_SPEED;
  return speedUp_ ? SPEEDUP_SPEED : MOVE_SPEED;
}

void Player::SetFull(bool full) {
  if (mineTxt) mineTxt->gameObject()->SetActive(!full);
  SetShown(fullTxt, full);
}

// --- start-up -----------------------------------------------------------------------

void Player::Awake() {
  Pawn::Awake();
  if (GameManager* gm = GameManager::Instance()) gm->SetPlayer(Ref<Player>(this));
  WorldPawn::SetThePlayer(this);
  Idle();
  if (const Profile* profile = Profile::Instance()) level_ = profile->Level();
  expMax_ = GameFormula::GetLevelExpMax(level_);
  SetShown(levelupTxt, false);
}

void Player::Start() {
  Pawn::Start();
  SetFull(false);
  if (joystick) joystick->EndStick();
  // The tag is drawn by the interface camera, under the screen's popups.
  if (PickupHud* screen = PickupHud::Current(); screen && canvasRt)
    if (auto* canvas = canvasRt->gameObject()->GetComponent<Canvas>()) canvas->worldCamera = screen->GetCamera();
  boostEvents_.clear();
  boostEvents_.reserve(std::size(kBoostEvents));
  for (GameEvent e : kBoostEvents) boostEvents_.emplace_back(e, this, &Player::OnBoost);
}

void Player::OnDestroy() { Pawn::OnDestroy(); }

// --- input --------------------------------------------------------------------------

float Player::Heading(Vector2 d) {
  const float len = glm::length(d);
  const Vector2 n = len > 1e-5f ? d / len : Vector2{0, 0};
  const float a = glm::degrees(std::acos(std::clamp(n.x, -1.f, 1.f)));
  return n.y > 0.f ? 90.f - a : 90.f + a;
}

void Player::Update() {
  // A touch that begins over the interface belongs to the interface.
  const bool proceed = Input::GetTouchDown() ? !EventSystem::IsPointerOverGameObject()
                                             : (Input::GetTouch() || Input::GetTouchUp()) && isPress_;
  if (!proceed) return;
  Control();
  if (enableMove) Move();
}

void Player::Control() {
  if (Input::GetTouchDown() && !isPress_) {
    pressPos_ = Input::touchPosition();
    if (enableMove && joystick) joystick->StartStick(pressPos_);
    isPress_ = true;
  }
  const bool released = Input::GetTouchUp();
  if (released || !enableMove) {
    if (joystick) joystick->EndStick();
    // The elevator walk-on and walk-off animate themselves.
    if (elevatorState != ElevatorState::MoveIn && elevatorState != ElevatorState::MoveOut) {
      if (playerState_ == PlayerState::Run || playerState_ == PlayerState::Ride)
        Idle();
      else if (playerState_ == PlayerState::Climb)
        StopMoveLadder();
    }
    if (released) isPress_ = false;
  }
}

void Player::Move() {
  if (!isPress_) return;
  const Vector2 pos = Input::touchPosition();
  const Vector2 d = pos - pressPos_;
  if (glm::length(d) <= MIN_DRAG) return;
  if (joystick) joystick->MoveStick(pos);
  const float h = Heading(d);

  if (elevatorState == ElevatorState::Enter) {
    const bool boards = isEnterTop() ? h >= 135.f : (h >= -45.f && h <= 45.f);
    if (boards) {
      EnterElevator();
      Post(GameEvent::OnPlayerInElevator, this, std::any(true));
      return;
    }
  }

  if (playerState_ == PlayerState::Climb) {
    if (h > -90.f && h < 90.f) {
      if (climbState_ == ClimbState::EnterTop) {
        ExitLadderTop();
        Post(GameEvent::OnPlayerInLadder, this, std::any(false));
      } else {
        MoveLadder(1);
      }
    } else if (h > 90.f) {
      if (climbState_ == ClimbState::EnterBottom) {
        ExitLadderBottom();
        Post(GameEvent::OnPlayerInLadder, this, std::any(false));
      } else {
        MoveLadder(-1);
      }
    }
    return;  // exactly sideways holds still
  }

  if (IsRiding())
    Ride();
  else
    Run();
  const bool climbDown = climbState_ == ClimbState::EnterTop && h >= 135.f;
  const bool climbUp = climbState_ == ClimbState::EnterBottom && h >= -45.f && h <= 45.f;
  if (climbDown || climbUp) {
    Climb();
    Post(GameEvent::OnPlayerInLadder, this, std::any(true));
    return;
  }
  Walk(h);
}

void Player::Walk(float heading) {
  Transform* t = transform();
  const Vector3 e = t->localEulerAngles();
  t->SetLocalEulerAngles({e.x, heading, e.z});
  Vector3 d = t->forward() * (GetSpeed() * Time::deltaTime());
  // Each wall held takes away only the part of the step that goes into it, so
  // a drag along a wall slides and a wall's end or a corner, met at a slant,
  // turns the step round it instead of holding the player.
  for (size_t slot = 0; slot < 4; ++slot) {
    if (!collideState_[slot]) continue;
    const Vector3& n = wallNormal_[slot];
    const float into = d.x * n.x + d.z * n.z;
    if (into < 0.f) {
      d.x -= into * n.x;
      d.z -= into * n.z;
    }
  }
  t->SetLocalPosition(t->localPosition() + d);
}

// --- walls --------------------------------------------------------------------------

void Player::OnCollisionEnter(Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("Wall") || c.contacts.empty()) return;
  const Vector3 n = c.contacts.front().normal;  // from the wall towards the character
  const uint64_t id = c.gameObject->creationSerial();
  // The wall's side facing the character, flat: a slanted normal (a wall's
  // end, met at its edge) blocks only the way into that edge.
  const float flat = std::hypot(n.x, n.z);
  if (flat < kNormalSide) return;  // under the feet or overhead
  const Vector3 side{n.x / flat, 0.f, n.z / flat};
  auto hold = [&](int slot) {
    collideState_[static_cast<size_t>(slot)] = true;
    collideObject_[static_cast<size_t>(slot)] = id;
    wallNormal_[static_cast<size_t>(slot)] = side;
  };
  if (n.z > kNormalSide) hold(kWallMinusZ);
  if (n.z < -kNormalSide) hold(kWallPlusZ);
  if (n.x > kNormalSide) hold(kWallMinusX);
  if (n.x < -kNormalSide) hold(kWallPlusX);
}

void Player::OnCollisionExit(Collision& c) {
  if (!c.gameObject || !c.gameObject->CompareTag("Wall")) return;
  const uint64_t id = c.gameObject->creationSerial();
  for (size_t slot = 0; slot < 4; ++slot)
    if (collideObject_[slot] == id) {
      collideState_[slot] = false;
      collideObject_[slot] = 0;
    }
}

// --- after every per-frame step -------------------------------------------------------

void Player::LateUpdate() {
  Pawn::LateUpdate();
  if (const GameManager* registry = GameManager::Instance())
    if (const Land* land = registry->GetLand(landIdx)) FallRescue::PutBackIfFallen(*this, *land);
  UpdateTag();
}

// --- levels, load and unloading ---------------------------------------------------------

void Player::onDig() {
  Profile* profile = Profile::Instance();
  if (!profile) return;
  int e = profile->Exp() + 1;
  if (e >= expMax_) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("levelup", 1.f);
    level_ = std::min(level_ + 1, UserData::kMaxLevel);
    expMax_ = GameFormula::GetLevelExpMax(level_);
    SetShown(levelupTxt, true);
    Ref<GameObject> text = levelupTxt;
    Tweens::DelayedCall(TIP_TIME, [text] {
      Post(GameEvent::OnLevelup, nullptr);
      SetShown(text, false);
    }).SetRealTime();
    e = 0;  // experience restarts from zero
  }
  profile->SetLevelAndExp(level_, e);
}

void Player::onCollectMine() {
  if (!capacityInfinite_ && static_cast<int>(mineList.size()) >= GetMineMax()) {
    SetFull(true);
    Post(GameEvent::OnCapacityShow, this);
  }
  if (MineCount(landIdx) == 1) {
    // The first mine of a land: the black market of wherever the player is then opens.
    Ref<Player> self(this);
    Tweens::DelayedCall(BLACK_SHOW_DELAY, [self] {
      if (!self) return;
      if (GameManager* gm = GameManager::Instance())
        if (Land* land = gm->GetLand(self->landIdx)) land->ShowBlack(true);
    }).SetRealTime();
  }
}

void Player::onStopSell() {
  if (!capacityInfinite_) Post(GameEvent::OnCapacityHide, this);
  if (sellBlack) {
    const int idx = landIdx;
    Tweens::DelayedCall(BLACK_HIDE_DELAY, [idx] {
      if (GameManager* gm = GameManager::Instance())
        if (Land* land = gm->GetLand(idx)) land->ShowBlack(false);
    }).SetRealTime();
    sellBlack = false;
  }
}

// --- boosts and the cave --------------------------------------------------------------

void Player::SetRideLooks(bool riding) {
  SetShown(trailRenderer, riding);
  SetShown(basketNode, !riding);
}

void Player::OnBoost(GameEvent e, Component* /*sender*/, const std::any& /*param*/) {
  switch (e) {
    case GameEvent::OnMagnetActive: {
      GameManager* gm = GameManager::Instance();
      Land* land = gm ? gm->GetLand(landIdx) : nullptr;
      if (!land) break;
      magnetic_ = true;
      std::vector<Ref<Mine>> mines;
      land->FindMines(mines);
      for (Ref<Mine>& m : mines)
        if (m) m->SetMagnetic();
      break;
    }
    case GameEvent::OnMagnetInactive:
      magnetic_ = false;
      break;
    case GameEvent::OnCapacityActive:
      capacityInfinite_ = true;
      SetFull(false);
      break;
    case GameEvent::OnCapacityInactive:
      capacityInfinite_ = false;
      if (static_cast<int>(mineList.size()) >= GetMineMax() && !isSelling) SetFull(true);
      break;
    case GameEvent::OnSpeedupActive:
      speedUp_ = true;
      break;
    case GameEvent::OnSpeedupInactive:
      speedUp_ = false;
      break;
    case GameEvent::OnMotorActive:
      rideMotor_ = true;
      SetShown(motor, true);
      if (isInCave_) {
        // Paid for while below the surface: the ride waits for the way out,
        // where the motorcycle grows back (OutCave); the boost's time runs.
        if (motor) {
          Tweens::Kill(motor->transform());
          motor->transform()->SetLocalScale(vec3::zero);
        }
        SetRideLooks(false);
      } else {
        SetRideLooks(true);
      }
      break;
    case GameEvent::OnMotorInactive:
      rideMotor_ = false;
      if (motor) {
        // A cave's shrink still under way would shrink the next ride's motorcycle to nothing.
        Tweens::Kill(motor->transform());
        motor->SetActive(false);
        motor->transform()->SetLocalScale(vec3::one);
      }
      SetRideLooks(false);
      break;
    default:
      break;
  }
}

void Player::EnterCave() {
  isInCave_ = true;
  if (rideMotor_) {
    if (motor) ScaleMotor(0.f);
    SetRideLooks(false);
  }
}

void Player::OutCave() {
  isInCave_ = false;
  SetShown(basketNode, true);
  if (rideMotor_) {
    if (motor) ScaleMotor(1.f);
    SetRideLooks(true);
  }
}

void Player::ScaleMotor(float to) {
  Tweens::Kill(motor->transform());  // in and out of caves in quick turns: the last one wins
  DOScale(motor->transform(), to, kMotorGrowTime);
}

// --- the overhead tag ----------------------------------------------------------------
// The player's overhead tag, its tips and coin pop-ups, and mines put straight
// into the basket.

namespace {
constexpr float kPopFadeTime = 0.3f;    // seconds a coin pop-up takes to appear
constexpr float kPopRiseTime = 0.8f;    // seconds it rises
constexpr float kPopRise = 80.f;        // canvas units it rises
constexpr float kCarriedScale = 0.25f;  // a carried mine's scale
constexpr const char* kMinePath = "Prefabs/Common/Mine";

// Sets a text only when it changes, so an unchanged tag costs no allocation.
void SetNumberText(Text* t, int a, int b, bool pair) {
  if (!t) return;
  char buf[32];
  if (pair)
    std::snprintf(buf, sizeof buf, "%d/%d", a, b);
  else
    std::snprintf(buf, sizeof buf, "%d", a);
  if (t->text() != buf) t->SetText(buf);
}
}  // namespace

float Player::SignPixelsUnder(Vector2 centre, Vector2 size, const Camera& cam) const {
  constexpr float kNear = 16.f;  // boards farther from the character than this (units) are not looked at
  const Vector3 at = transform()->position();
  float covered = 0;
  for (const SignBoard* board : SignBoard::All()) {
    const Vector3 d = board->transform()->position() - at;
    if (d.x * d.x + d.z * d.z > kNear * kNear) continue;
    const Rect r = board->ScreenRect(cam);
    const float w = std::min(r.xMax(), centre.x + 0.5f * size.x) - std::max(r.xMin(), centre.x - 0.5f * size.x);
    const float h = std::min(r.yMax(), centre.y + 0.5f * size.y) - std::max(r.yMin(), centre.y - 0.5f * size.y);
    if (w > 0 && h > 0) covered += w * h;
  }
  return covered;
}

void Player::UpdateTag() {
  if (infoTag && canvasRt) {
    if (Camera* cam = Camera::main()) {
      const Vector3 s = cam->WorldToScreenPoint(transform()->position());
      const Vector2 screen = Input::screenSize();
      const auto* canvasRect = canvasRt->gameObject()->GetComponent<RectTransform>();
      const Vector2 c = canvasRect ? Vector2{canvasRect->rect().width, canvasRect->rect().height} : screen;
      auto* rt = infoTag->gameObject()->GetComponent<RectTransform>();
      // The tag sits over the head unless a sign board lies there: then under
      // the feet, when less of a board lies under it there.
      float offset = uiOffset;
      if (rt && uiOffsetBelow != 0.f && c.x > 0 && c.y > 0) {
        const Vector2 px{screen.x / c.x, screen.y / c.y};  // pixels per canvas unit
        const Vector2 size = rt->rect().size() * px;
        const float above = SignPixelsUnder({s.x, s.y + uiOffset * px.y}, size, *cam);
        if (above > 0 && SignPixelsUnder({s.x, s.y + uiOffsetBelow * px.y}, size, *cam) < above) offset = uiOffsetBelow;
      }
      const Vector2 at{(s.x - 0.5f * screen.x) * c.x / screen.x, (s.y - 0.5f * screen.y) * c.y / screen.y + offset};
      if (rt)
        rt->SetAnchoredPosition(at);
      else
        infoTag->SetLocalPosition({at.x, at.y, 0.f});
    }
  }
  SetNumberText(mineTxt.get(), static_cast<int>(mineList.size()), GetMineMax(), !magnetic_);
  if (const Profile* profile = Profile::Instance()) {
    SetNumberText(levelTxt.get(), profile->Level(), 0, false);
    if (expBar && expMax_ > 0) expBar->SetFillAmount(static_cast<float>(profile->Exp()) / static_cast<float>(expMax_));
  }
}

void Player::ShowFor(const Ref<GameObject>& tip, float seconds) {
  if (!tip) return;
  tip->SetActive(true);
  Ref<GameObject> shown = tip;
  Tweens::DelayedCall(seconds, [shown] {
    if (shown) shown->SetActive(false);
  }).SetRealTime();
}

void Player::ShowDiamondPlaneTips() { ShowFor(diamondPlaneTxt, TIP_TIME); }
void Player::ShowGoldPlaneTips() { ShowFor(goldPlaneTxt, TIP_TIME); }

GameObject* Player::TakeCoinPop() {
  for (const Ref<GameObject>& pop : coinPops_)
    if (pop && !pop->activeSelf()) return pop.get();
  GameObject* pop = Instantiate(coinEffectTxt.get(), effectRegion.get());
  coinPops_.emplace_back(pop);
  return pop;
}

void Player::PlayCoinEffect(int rate) {
  if (!coinEffectTxt || !effectRegion) return;
  const auto* region = effectRegion->gameObject()->GetComponent<RectTransform>();
  const Rect r = region ? region->rect() : Rect{};
  const float x = Random::Range(0.f, r.width), y = Random::Range(0.f, r.height);
  // Pop-ups are pooled: a sale shows fifty a second.
  GameObject* pop = TakeCoinPop();
  pop->SetActive(true);
  auto* rt = pop->GetComponent<RectTransform>();
  if (rt)
    rt->SetAnchoredPosition({x, y});
  else
    pop->transform()->SetLocalPosition({x, y, 0.f});
  if (Text* text = pop->GetComponentInChildren<Text>()) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "+%d", rate);
    text->SetText(buf);
    Color c = text->color();
    c.a = 0.f;  // the template starts transparent
    text->SetColor(c);
    DOFade(text, 1.f, kPopFadeTime);
  }
  Ref<GameObject> popRef(pop);
  Tweens::Float(y, y + kPopRise, kPopRiseTime,
                [popRef, x](float v) {
                  if (!popRef) return;
                  if (auto* prt = popRef->GetComponent<RectTransform>())
                    prt->SetAnchoredPosition({x, v});
                  else
                    popRef->transform()->SetLocalPosition({x, v, 0.f});
                })
      .SetEase(Ease::OutQuad)
      .SetTarget(pop)
      .OnComplete([popRef] {
        if (popRef) popRef->SetActive(false);  // back to the pool
      });
}

void Player::AddMine(int count) {
  const GameObject* templ = Resources::Load<GameObject>(kMinePath);
  if (!templ) return;
  Material* light = Resources::Load<Material>("Entities/Materials/Land" + std::to_string(landIdx + 1) + "/MineLight");
  std::shared_ptr<Material> look = light ? light->shared_from_this() : nullptr;
  Transform* anchor = minePos ? minePos.get() : transform();
  for (int i = 0; i < count; ++i) {
    GameObject* go = Instantiate(templ, anchor);
    go->SetActive(true);
    if (auto* mine = go->GetComponent<Mine>()) {
      if (look) mine->SetMat(look, look, look);
      mine->landIdx = landIdx;
      mine->mineState = Mine::MineState::Bag;
      mine->SetEnabled(false);
    }
    go->transform()->SetLocalScale(Vector3(kCarriedScale));
    go->transform()->SetLocalPosition(GetMinePos());
    AddToBasket(*go);
  }
  if (basket && !mineList.empty()) basket->SetActive(true);
}

}  // namespace zv
