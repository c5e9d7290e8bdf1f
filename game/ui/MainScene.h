#pragma once
// MainScene: the controller of the game screen's overlay. It holds every popup
// and the four boost buttons, turns game events into the popup or button that
// belongs to each, holds the player's character while a blocking popup is open,
// and tells flying gems and gold where the gem and coin icons are.
//
// The hiring menu and the welcome-back popup are optional links: a handler
// whose popup is not in the scene leaves the player alone. (Once the
// welcome-back popup is on the screen, the start of the scene asks it whether
// to open: WelcomeBack::begin.) At the start, a treasure found in an earlier
// game and not sold yet is offered again (OfferWaitingTreasure).
#include <any>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"
#include "game/world/PickupHud.h"

namespace zv {

class Camera;
class CircleAdButton;
class GameObject;
class MagnetView;
class MonumentPop;
class Player;
class RectTransform;
class Text;
class UnlockPop;

class MainScene : public PickupHud {
 public:
  // The player's height (world y) at or below which it is in a hole: the
  // capacity boost is offered there.
  static constexpr float IN_HOLE_HEIGHT = -0.15f;

  // --- authored links, in this order ----------------------------------------------
  Ref<GameObject> levelPop;
  Ref<GameObject> settingPop;
  Ref<GameObject> employMenu;
  Ref<GameObject> welcomeBack;
  Ref<GameObject> foundTreasure;
  Ref<UnlockPop> unlockPop;
  Ref<MonumentPop> monumentPop;
  Ref<Text> levelTxt;         // "LEVEL n"
  Ref<Text> beforeAmountTxt;  // capacity before the level-up
  Ref<Text> afterAmountTxt;   // capacity after it
  Ref<MagnetView> magnetView;
  Ref<CircleAdButton> speedUpButton, capacityButton, magnetButton, motorButton;
  Ref<RectTransform> coinTran, gemTran;  // the coin and gem icons
  Ref<GameObject> pickupModel;           // where flying pickups are re-parented, on the canvas
  Ref<Camera> cameraUI;                  // renders the overlay canvas
  Ref<Camera> treasureCamera;            // renders the found treasure for its popup
  Ref<RectTransform> canvasTran;         // the overlay canvas
  // The canvas of the screens drawn over this one (the pet screens): news
  // waits while any of its popups is open, as it would lie hidden under it.
  Ref<GameObject> popupsAbove;

  // Bound to the level-up popup's close button: hides it and gives the player
  // its movement back unless it rides the elevator.
  void CloseLevelup();
  // Bound to the settings button.
  void OpenSetting();

  // --- PickupHud: the icons in the canvas' own units (relative to its centre) ---------
  Vector3 GetCoinScreenPos() override;
  Vector3 GetGemScreenPos() override;
  Transform* GetPickupModelsTran() override;
  Vector2 CanvasSize() override;
  // Units of the pickup group per canvas unit (the inverse of the group's scale on the canvas).
  Vector2 CanvasScale() override;

  RectTransform* GetCanvasTran() const { return canvasTran.get(); }
  Camera* GetCamera() const override { return cameraUI.get(); }
  // The rectangle of an element of this screen in screen pixels (origin
  // bottom-left), for taps; empty when it is not on this screen's canvas.
  Rect ScreenRectOf(const RectTransform& element) const;

  // Depth news waiting to be shown, oldest first: a land's news is told in
  // that land, once no popup over the screen would hide it.
  struct WaitingNews {
    int land;   // 0..7
    int depth;  // the depth mark reached
  };
  const std::vector<WaitingNews>& waitingNews() const { return waitingNews_; }

  // Offers the treasure that waits in a land's record (found, not sold yet), if
  // any and no treasure popup is open: at the start and after each sale.
  void OfferWaitingTreasure();

  void Awake() override;
  // Once every part of the screen is set up: the welcome back decides whether to open.
  void Start() override;
  void OnDestroy() override;

 private:
  using Handler = void (MainScene::*)(GameEvent, Component*, const std::any&);
  struct Listener {
    GameEvent event;
    Handler handler;
  };
  static const Listener kListeners[];

  void OnLevelup(GameEvent, Component*, const std::any&);
  void OnMagnetPickup(GameEvent, Component*, const std::any& param);
  void OnMagnetActive(GameEvent, Component*, const std::any&);
  void OnCapacityActive(GameEvent, Component*, const std::any&);
  void OnSpeedupActive(GameEvent, Component*, const std::any&);
  void OnDepthChange(GameEvent, Component*, const std::any&);
  void OnCapacityShow(GameEvent, Component*, const std::any&);
  void OnCapacityHide(GameEvent, Component*, const std::any&);
  void OnDepthUnlock(GameEvent, Component*, const std::any& param);
  void OnMotorActive(GameEvent, Component*, const std::any&);
  void OnOpenEmploy(GameEvent, Component*, const std::any& param);
  void OnFoundTreasure(GameEvent, Component* sender, const std::any& param);
  void OnMonumentFinish(GameEvent, Component*, const std::any& param);
  // OnPlayerInElevator and OnPlayerInLadder: the capacity button by height.
  void OnPlayerInElevator(GameEvent, Component*, const std::any&);

  Vector3 IconPos(const Ref<RectTransform>& icon) const;
  // True while a popup of the screens over this one is open.
  bool PopupAboveShown() const;
  // Opens the oldest news that may be told now; looks again a little later
  // while some still wait.
  void ShowWaitingNews();

  std::vector<EventSubscription> subscriptions_;  // one per kListeners entry
  std::vector<WaitingNews> waitingNews_;
};

}  // namespace zv
