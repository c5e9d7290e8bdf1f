#include "game/ui/MainScene.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/boosts/CircleAdButton.h"
#include "game/boosts/MagnetView.h"
#include "game/boosts/WelcomeBack.h"
#include "game/characters/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserSettings.h"
#include "game/fx/SoundManager.h"
#include "game/services/BaseAdsManager.h"
#include "game/ui/EmpolyMenu.h"
#include "game/ui/FoundTreasure.h"
#include "game/ui/MonumentPop.h"
#include "game/ui/PopupPlayer.h"
#include "game/ui/UnlockPop.h"
#include "game/world/Land.h"

namespace zv {
namespace {

// Shows or hides what a link points at: a scene object, or the object of a
// component (also of a popup whose class this file does not see).
void SetShown(const RefBase& link, bool shown) {
  Object* o = link.object();
  if (auto* go = dynamic_cast<GameObject*>(o))
    go->SetActive(shown);
  else if (auto* c = dynamic_cast<Component*>(o))
    c->gameObject()->SetActive(shown);
}

// Opens a popup with its sound; one already open stays as it is, silently.
void OpenPopup(const RefBase& link) {
  Object* o = link.object();
  GameObject* go = dynamic_cast<GameObject*>(o);
  if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
  if (!go || go->activeSelf()) return;
  go->SetActive(true);
  SoundManager::Play("popup");
}

template <class... Links>
void HideAll(const Links&... links) {
  (SetShown(links, false), ...);
}

bool Shown(const RefBase& link) {
  Object* o = link.object();
  if (auto* go = dynamic_cast<GameObject*>(o)) return go->activeSelf();
  if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject()->activeSelf();
  return false;
}

Player* ThePlayer() {
  GameManager* registry = GameManager::Instance();
  return registry ? registry->Player() : nullptr;
}

void PlaySound(const char* name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(name, 1.f);
}

// Waiting news looks again this often (seconds of real time): a closed pet
// screen or a walk into the news' land is answered within a moment.
constexpr float kNewsCheckSeconds = 0.25f;
constexpr const char* kNewsCheck = "ShowWaitingNews";

}  // namespace

// Registration order matters: handlers run in it, and later screens rely on
// the main screen having reacted first.
const MainScene::Listener MainScene::kListeners[] = {
    {GameEvent::OnLevelup, &MainScene::OnLevelup},
    {GameEvent::OnMagnetPickup, &MainScene::OnMagnetPickup},
    {GameEvent::OnMagnetActive, &MainScene::OnMagnetActive},
    {GameEvent::OnCapacityActive, &MainScene::OnCapacityActive},
    {GameEvent::OnSpeedupActive, &MainScene::OnSpeedupActive},
    {GameEvent::OnDepthChange, &MainScene::OnDepthChange},
    {GameEvent::OnCapacityShow, &MainScene::OnCapacityShow},
    {GameEvent::OnCapacityHide, &MainScene::OnCapacityHide},
    {GameEvent::OnDepthUnlock, &MainScene::OnDepthUnlock},
    {GameEvent::OnMotorActive, &MainScene::OnMotorActive},
    {GameEvent::OnOpenEmploy, &MainScene::OnOpenEmploy},
    {GameEvent::OnFoundTreasure, &MainScene::OnFoundTreasure},
    {GameEvent::OnMonumentFinish, &MainScene::OnMonumentFinish},
    {GameEvent::OnPlayerInElevator, &MainScene::OnPlayerInElevator},
    {GameEvent::OnPlayerInLadder, &MainScene::OnPlayerInElevator},
};

// --- set-up -------------------------------------------------------------------------

void MainScene::Awake() {
  if (GameManager* registry = GameManager::Instance()) registry->SetMainScene(Ref<MainScene>(this));
  PickupHud::SetCurrent(this);

  HideAll(levelPop, settingPop, employMenu, welcomeBack, foundTreasure, unlockPop, monumentPop, magnetView);
  HideAll(speedUpButton, capacityButton, magnetButton, motorButton);

  // With sound switched off, nothing is heard from the start.
  if (const UserSettings* settings = UserSettings::Instance()) AudioListener::SetPause(!settings->SoundOn());

  if (treasureCamera)
    if (GameManager* registry = GameManager::Instance()) treasureCamera->SetTargetTexture(registry->treasureRT());

  subscriptions_.clear();
  subscriptions_.reserve(std::size(kListeners));
  for (const Listener& l : kListeners) subscriptions_.emplace_back(l.event, EventManager::OnEvent(this, l.handler));
}

void MainScene::Start() {
  if (welcomeBack)
    if (auto* popup = welcomeBack->GetComponent<WelcomeBack>()) popup->begin();
  OfferWaitingTreasure();
}

void MainScene::OnDestroy() {
  if (PickupHud::Current() == this) PickupHud::SetCurrent(nullptr);
}

// --- buttons ------------------------------------------------------------------------

void MainScene::CloseLevelup() {
  SetShown(levelPop, false);
  // A player riding the elevator stays with the elevator until it is off.
  PopupPlayer::ReleaseUnlessRiding();
}

void MainScene::OpenSetting() {
  if (!settingPop) return;
  OpenPopup(settingPop);
  PlayCounters::Current().popups.settings += 1;
}

// --- events -------------------------------------------------------------------------

void MainScene::OnLevelup(GameEvent, Component*, const std::any&) {
  const Profile* profile = Profile::Instance();
  if (!profile) return;
  const int level = profile->Level();
  if (levelTxt) levelTxt->SetText("LEVEL " + std::to_string(level));
  if (beforeAmountTxt) beforeAmountTxt->SetText(std::to_string(GameFormula::GetLevelCapacity(level - 1)));
  if (afterAmountTxt) afterAmountTxt->SetText(std::to_string(GameFormula::GetLevelCapacity(level)));
  OpenPopup(levelPop);
  PlayCounters::Current().popups.levelUp += 1;
  PopupPlayer::Hold();
}

void MainScene::OnMagnetPickup(GameEvent, Component*, const std::any& param) {
  if (!magnetView) return;
  magnetView->landIdx = EventLandIndex(param);
  OpenPopup(magnetView);
}

void MainScene::OnMagnetActive(GameEvent, Component*, const std::any&) {
  if (magnetButton) magnetButton->BeginCountdown();
}

void MainScene::OnCapacityActive(GameEvent, Component*, const std::any&) {
  if (capacityButton) capacityButton->BeginCountdown();
}

void MainScene::OnSpeedupActive(GameEvent, Component*, const std::any&) {
  if (speedUpButton) speedUpButton->BeginCountdown();
}

void MainScene::OnMotorActive(GameEvent, Component*, const std::any&) {
  if (motorButton) motorButton->BeginCountdown();
}

void MainScene::OnDepthChange(GameEvent, Component*, const std::any&) {
  // A finished layer, in any land, may offer a boost.
  if (!BaseAdsManager::RewardedReadyNow()) return;
  if (speedUpButton && !Shown(speedUpButton) && Random::value() < GameFormula::speedupGenerateRate) {
    speedUpButton->ShowButton();
    return;
  }
  const Player* player = ThePlayer();
  if (capacityButton && !Shown(capacityButton) && BaseAdsManager::RewardedReadyNow() && player &&
      player->transform()->position().y < IN_HOLE_HEIGHT)
    SetShown(capacityButton, true);
}

void MainScene::OnCapacityShow(GameEvent, Component*, const std::any&) {}

void MainScene::OnCapacityHide(GameEvent, Component*, const std::any&) { SetShown(capacityButton, false); }

void MainScene::OnPlayerInElevator(GameEvent, Component*, const std::any&) {
  const Player* player = ThePlayer();
  if (!player) return;
  SetShown(capacityButton, player->transform()->position().y <= IN_HOLE_HEIGHT);
}

void MainScene::OnDepthUnlock(GameEvent, Component*, const std::any& param) {
  const int land = EventLandIndex(param);
  if (!unlockPop || land < 0) return;
  const int depth = LandProfile::Instance()->FindOrAddLandData(land).Depth();
  if (Shown(unlockPop) && unlockPop->shownLand == land && unlockPop->shownDepth == depth) {
    // Already told (the portal opens its own news as it opens): told once.
    PlayCounters::Current().popups.unlock += 1;
    return;
  }
  // The mark is kept as it is now: a worker may dig on before the news is told.
  waitingNews_.push_back({land, depth});
  ShowWaitingNews();
}

bool MainScene::PopupAboveShown() const {
  if (!popupsAbove || !popupsAbove->activeInHierarchy()) return false;
  for (const Transform* child : popupsAbove->transform()->children())
    if (child->gameObject()->activeSelf()) return true;
  return false;
}

void MainScene::ShowWaitingNews() {
  CancelInvoke(kNewsCheck);
  if (waitingNews_.empty() || !unlockPop) return;
  // One news at a time, and none under a pet screen, where it would lie hidden
  // (and hold the player unseen). A land's news waits until the player is
  // there: a worker digging another land must not open it in this one.
  const Player* player = ThePlayer();
  const auto here = std::find_if(waitingNews_.begin(), waitingNews_.end(),
                                 [player](const WaitingNews& n) { return player && n.land == player->landIdx; });
  if (here != waitingNews_.end() && !Shown(unlockPop) && !PopupAboveShown()) {
    unlockPop->SetState(here->land, here->depth);
    waitingNews_.erase(here);
    OpenPopup(unlockPop);
    PlayCounters::Current().popups.unlock += 1;
  }
  if (!waitingNews_.empty()) InvokeRealtime(kNewsCheck, kNewsCheckSeconds, [this] { ShowWaitingNews(); });
}

void MainScene::OnOpenEmploy(GameEvent, Component*, const std::any& param) {
  // Without a menu the player keeps moving.
  if (!employMenu) return;
  auto* menu = employMenu->GetComponent<EmpolyMenu>();
  // The land is set first: the menu sets its advertisement button for it as it opens.
  if (menu) menu->setLandID(EventLandIndex(param));
  OpenPopup(employMenu);
  if (menu) menu->freshView();
  PopupPlayer::Hold();
}

void MainScene::OnFoundTreasure(GameEvent, Component* sender, const std::any& param) {
  PlaySound("FoundTreasure");
  if (!foundTreasure) return;  // without its popup the player keeps moving
  OpenPopup(foundTreasure);
  PlayCounters::Current().popups.treasure += 1;
  if (auto* popup = foundTreasure->GetComponent<FoundTreasure>()) {
    const auto* land = dynamic_cast<const Land*>(sender);
    const Ref<GameObject>* found = std::any_cast<Ref<GameObject>>(&param);
    popup->updateIMG(found ? found->get() : nullptr, land ? land->landIdx : -1);
  }
  PopupPlayer::Hold();
}

void MainScene::OfferWaitingTreasure() {
  if (foundTreasure && foundTreasure->activeSelf()) return;  // one treasure at a time
  GameManager* registry = GameManager::Instance();
  LandProfile* lands = LandProfile::Instance();
  if (!registry || !lands) return;
  for (const auto& record : lands->data.landDatas)
    if (record->foundTreasureIdx >= 0)
      if (Land* land = registry->GetLand(record->landIdx)) {
        land->OfferFoundTreasure(record->foundTreasureIdx);
        return;
      }
}

void MainScene::OnMonumentFinish(GameEvent, Component*, const std::any& param) {
  PlaySound("firework");
  PlaySound("Crowd");
  PlaySound("MonumentFinish");
  const int land = EventLandIndex(param);
  if (land < 0) return;
  if (monumentPop) {
    monumentPop->SetState(land);
    OpenPopup(monumentPop);
    PlayCounters::Current().popups.monument += 1;
  }
  // No worker keeps building for a finished monument.
  if (LandProfile* lands = LandProfile::Instance()) {
    LandData& record = lands->FindOrAddLandData(land);
    const size_t workers = std::min<size_t>(record.workerDatas.size(), 4);
    for (size_t i = 0; i < workers; ++i) record.workerDatas[i].SetIsBuildStone(false);
  }
  // An open hiring menu shows its stone switches locked again.
  if (employMenu && employMenu->activeSelf())
    if (auto* menu = employMenu->GetComponent<EmpolyMenu>()) menu->freshView();
}

// --- where pickups fly ----------------------------------------------------------------

Vector3 MainScene::IconPos(const Ref<RectTransform>& icon) const {
  if (!icon || !canvasTran) return {0, 0, 0};
  icon->Sync();  // the canvas lays its rectangles out when it draws; a headless run never draws
  const Vector2 screen = RectTransformUtility::WorldToScreenPoint(cameraUI.get(), icon->transform()->position());
  Vector2 local{0, 0};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasTran, screen, cameraUI.get(), local);
  return {local.x, local.y, 0};
}

Vector3 MainScene::GetCoinScreenPos() { return IconPos(coinTran); }

Vector3 MainScene::GetGemScreenPos() { return IconPos(gemTran); }

Transform* MainScene::GetPickupModelsTran() { return pickupModel ? pickupModel->transform() : nullptr; }

Vector2 MainScene::CanvasSize() {
  if (!canvasTran) return {0, 0};
  const Rect r = canvasTran->rect();
  return {r.width, r.height};
}

Vector2 MainScene::CanvasScale() {
  if (!pickupModel) return {1, 1};
  const Vector3 s = pickupModel->transform()->localScale();
  return {s.x != 0.f ? 1.f / s.x : 1.f, s.y != 0.f ? 1.f / s.y : 1.f};
}

Rect MainScene::ScreenRectOf(const RectTransform& element) const {
  // The element's own canvas (the HUD's, or another drawn by the same camera, like the pet screens').
  if (Canvas* canvas = element.gameObject()->GetComponentInParent<Canvas>()) canvas->UpdateLayout();
  Vector3 corners[4];
  element.GetWorldCorners(corners);
  const Vector2 a = RectTransformUtility::WorldToScreenPoint(cameraUI.get(), corners[0]);
  const Vector2 b = RectTransformUtility::WorldToScreenPoint(cameraUI.get(), corners[2]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace zv
