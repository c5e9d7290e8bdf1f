#pragma once
// The game scene with the scripted ad network, as the screen scenarios need it:
// taps on the screen's buttons by their path, advertisements watched to the
// end, boost events recorded, and the player placed on the surface or down the
// hole. Each Boot is a new run on the same saved game (a restart).
#include <functional>
#include <memory>
#include <string>

#include "content/ui/MainScreen.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/ui/MainScene.h"
#include "game/world/Land.h"
#include "tests/game/AdsRig.h"
#include "tests/support/GameSceneBoot.h"
#include "tests/support/SaveTestSupport.h"

namespace zv::test {

class MainScreenRig {
 public:
  ScopedMemoryPrefs prefs;
  std::unique_ptr<AdsRig> ads;
  TouchScript touches;
  EventRecorder* events = nullptr;

  // Starts the game scene with land 1 restored at `depth`; with `adReady` a
  // rewarded advertisement is loaded from the start.
  void Boot(int depth = 0, bool adReady = true) {
    touches = TouchScript();
    ads.reset();
    SaveLand0Depth(depth);
    ads = std::make_unique<AdsRig>(AdsRig::LaunchesBefore(0));  // no interstitial countdown
    if (adReady) ads->BringUpAds();
    LoadGameScene(ads->rt, kFrame);
    Input::Current().SetScript(std::ref(touches));
    events = EventRecorder::Create();
    for (GameEvent e : {GameEvent::OnSpeedupActive, GameEvent::OnSpeedupInactive, GameEvent::OnCapacityActive,
                        GameEvent::OnCapacityInactive, GameEvent::OnMagnetActive, GameEvent::OnMagnetInactive,
                        GameEvent::OnMotorInactive, GameEvent::OnLevelup})
      events->Listen(e);
  }

  void Frames(int n) { ads->Frames(n); }
  // Runs until `seconds` of game time after `from`.
  void RunTo(double from, double seconds) { ads->RunUntil(from + seconds); }
  double Now() const { return ads->rt.clock().time; }

  MainScene& Screen() { return *GameManager::Instance()->MainScene(); }
  Player& P() { return *GameManager::Instance()->Player(); }
  Land& Land0() { return *GameManager::Instance()->GetLand(0); }

  // Places the player and lets physics settle it.
  void Place(const Vector3& at) {
    P().transform()->SetPosition(at);
    Frames(3);
  }
  // Beside land 1's hole, on the surface.
  void PlaceOnSurface() { Place(Land0().digGroup->position() + Vector3{-6, 0.5f, -6}); }
  // On the floor of land 1's hole (the land must have been dug).
  void PlaceInHole() {
    Place(Land0().digGroup->TransformPoint({0, (1.f - float(Land0().digDepth)) * Land::LAYER_HEIGHT + 0.3f, 0}));
  }

  // The screen rectangle (pixels) of the shown object at `path`; empty when it is not shown.
  Rect RectOf(const char* path) {
    GameObject* go = GameObject::Find(path);
    const auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    return rt ? Screen().ScreenRectOf(*rt) : Rect{};
  }
  // A finger tap at the middle of the object at `path` (it must be shown).
  bool Tap(const char* path) {
    const Rect r = RectOf(path);
    if (r.width <= 0) return false;
    touches.Press(r.center()).Hold(2).Release().Wait(1);
    Frames(5);
    return true;
  }

  // The rewarded advertisement asked for is watched to the end and closed; the
  // network loads the next one.
  void WatchAd() {
    ads->sdk->Display(AdMediationSdk::Format::Rewarded);
    ads->sdk->GrantReward();
    Frames(1);
    ads->sdk->Hide(AdMediationSdk::Format::Rewarded);
    ads->sdk->LoadSucceeds(AdMediationSdk::Format::Rewarded);
    Frames(1);
  }
  int AdsAsked() const { return ads->sdk->ShowCount(AdMediationSdk::Format::Rewarded); }
};

}  // namespace zv::test
