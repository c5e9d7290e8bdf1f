#pragma once
// GameRig: the real game scene in a headless test, started from a saved game
// and played at a fixed frame time with scripted touches that go through the
// same input path as a finger. A scenario derives its fixture from it:
//
//   class DigScenario : public ::testing::Test, public test::GameRig {};
//
//   TEST_F(DigScenario, AWalkDownTheHole) {
//     Boot({.depth = 12});          // land 1 restored 12 layers down
//     Place(Floor(0, 0, 0));        // the player on the floor of its hole
//     Drag({0, 100}, 30);           // a drag up the screen, held half a second
//     Release();
//     EXPECT_EQ(LandAt(0).digDepth, 12);
//   }
//
// The saved game lives in the rig's store across boots, so a second Boot is a
// restart on the same save; NewSave starts over from nothing. Test characters
// that are not the real player come from TestDigger.h.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

#include "content/Content.h"
#include "content/DebugPanel.h"
#include "content/items/ItemTemplates.h"
#include "content/ui/MainScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/ui/MainScene.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"
#include "game/world/Pickup.h"
#include "tests/game/AdsRig.h"
#include "tests/support/GameSceneBoot.h"
#include "tests/support/SaveTestSupport.h"

namespace zv::test {

// Where a run starts: the saved game it finds and the services it has.
struct GameStart {
  int depth = 0;                         // land 1 (index 0) saved this many layers down
  std::function<void()> save = nullptr;  // writes more of the saved game (profile, land documents) before the start
  bool ads = false;                      // the scripted ad services, with no interstitial countdown
  bool adReady = false;                  // with ads: a rewarded and an interstitial advertisement loaded from the start
  bool debugPanel = false;               // the start-up scene's debug panel, kept across the load
};

class GameRig {
 public:
  static constexpr float kDt = 1.f / 60.f;  // the fixed frame time
  static inline const Vector2 kScreenCentre{540, 960};

  GameRig() = default;
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;
  ~GameRig() { Stop(); }

  std::unique_ptr<AdsRig> ads;      // the scripted ad services, when booted with them
  TouchScript touches;              // the finger's timeline; Tap, Drag, Hold and Release add to it
  EventRecorder* events = nullptr;  // the posts of the events listened to since the boot

  // --- the run -----------------------------------------------------------------------

  // (Re)starts the game scene on the saved game and runs its first frame.
  void Boot(const GameStart& start = {}) {
    Stop();
    if (start.depth > 0 || start.save) {
      Runtime first;  // a short run of its own writes the save the next run restores
      if (start.depth > 0) LandProfile::Instance()->FindOrAddLandData(0).SetDepth(start.depth);
      if (start.save) start.save();
    }
    if (start.ads) {
      ads = std::make_unique<AdsRig>(AdsRig::LaunchesBefore(0));
      if (start.adReady) ads->BringUpAds();
    } else {
      runtime_ = std::make_unique<Runtime>();
    }
    if (start.debugPanel) content::BuildDebugPanel();
    LoadGameScene(rt(), kDt);
    Input::Current().SetScript(std::ref(touches));
  }
  // Ends the run; the saved game stays for the next Boot.
  void Stop() {
    events = nullptr;
    ads.reset();
    runtime_.reset();
    touches = TouchScript();
  }
  // Ends the run and starts an empty saved game.
  void NewSave() {
    Stop();
    prefs_.reset();
    prefs_ = std::make_unique<ScopedMemoryPrefs>();
  }
  // The running runtime.
  Runtime& rt() { return ads ? ads->rt : *runtime_; }
  // The store the saved game is written to.
  PreferenceStore& store() { return prefs_->store(); }

  // Runs `n` frames.
  void Frames(int n) { rt().RunFrames(n, kDt); }
  // Runs frames until `s` more seconds of unscaled time have passed.
  void Seconds(float s) { rt().RunSeconds(s, kDt); }
  // Runs frames until the game clock reads `t` seconds.
  void RunUntil(double t) {
    while (rt().clock().time + 1e-6 < t) rt().RunFrame(kDt);
  }
  // The game clock, in seconds since the boot.
  double Now() { return rt().clock().time; }

  // Records every post of `list` from now on, in `events`.
  void Listen(std::initializer_list<GameEvent> list) {
    if (!events) events = EventRecorder::Create();
    for (GameEvent e : list) events->Listen(e);
  }

  // --- the world -----------------------------------------------------------------------

  // Land `i` (0 is land 1).
  Land& LandAt(int i) { return *GameManager::Instance()->GetLand(i); }
  // The game's player.
  Player& P() { return *GameManager::Instance()->Player(); }
  // The main screen.
  MainScene& Screen() { return *GameManager::Instance()->MainScene(); }
  // A point on the floor of land `i`'s current layer, `x`, `z` from the hole's centre.
  Vector3 Floor(int i, float x, float z) {
    Land& l = LandAt(i);
    const Vector3 o = l.digGroup->position();
    return {o.x + x, o.y + (1 - l.digDepth) * Land::LAYER_HEIGHT, o.z + z};
  }
  // A point of land `i` relative to its hole's centre, `y` above the surface.
  Vector3 At(float x, float y, float z, int i = 0) { return LandAt(i).digGroup->position() + Vector3{x, 0.5f + y, z}; }
  // Puts the player at `at` (characters are placed, not pushed) and lets physics see it.
  void Place(const Vector3& at) { Place(P(), at); }
  // Puts the player beside land `i`'s hole, on the surface.
  void PlaceOnSurface(int i = 0) { Place(LandAt(i).digGroup->position() + Vector3{-6, 0.5f, -6}); }
  // Puts the player on the floor of land `i`'s hole (the land must have been dug).
  void PlaceInHole(int i = 0) {
    Land& l = LandAt(i);
    Place(l.digGroup->TransformPoint({0, (1.f - float(l.digDepth)) * Land::LAYER_HEIGHT + 0.3f, 0}));
  }
  // Puts any character at `at` and lets physics see it.
  void Place(Component& who, const Vector3& at) {
    who.transform()->SetPosition(at);
    Frames(3);
  }

  // A mine lying free at `at`, registered with land `i` as a dug tile would leave it.
  Mine* FreeMine(int i, const Vector3& at) {
    Land& l = LandAt(i);
    GameObject* go = Instantiate(Resources::Load<GameObject>(content::kMinePath), l.digGroup.get());
    go->transform()->SetPosition(at + Vector3{0, 0.15f, 0});
    go->transform()->SetLocalScale(vec3::one * 0.25f);
    go->GetComponent<SphereCollider>()->SetEnabled(true);
    go->GetComponent<RigidBody>()->SetIsKinematic(false);
    auto* mine = go->GetComponent<Mine>();
    mine->landIdx = i;
    mine->SetMat(l.darkMineMat, l.lightMineMat, l.blinkMineMat);
    mine->InitNormal();
    l.RecordMine(*mine);
    return mine;
  }
  // A gem or gold piece released at `at` from its holder template, as a dug tile releases it.
  template <class Piece>
  Piece* FreePiece(const char* holderPath, int i, const Vector3& at) {
    Land& l = LandAt(i);
    GameObject* holder = Instantiate(Resources::Load<GameObject>(holderPath), l.digGroup.get());
    holder->transform()->SetPosition(at + Vector3{0, 0.2f, 0});
    auto* piece = holder->GetComponentInChildren<Piece>(true);
    piece->landIdx = i;
    piece->state = Pickup::State::Normal;
    piece->transform()->SetParent(l.digGroup.get(), true);
    piece->template GetComponent<SphereCollider>()->SetEnabled(true);
    piece->template GetComponent<RigidBody>()->SetIsKinematic(false);
    Destroy(holder);
    return piece;
  }

  // --- the finger ------------------------------------------------------------------------

  // A tap at `at` (pixels, y up the screen); runs until it is over.
  void Tap(Vector2 at) {
    touches.Press(at).Hold(2).Release().Wait(1);
    Frames(5);
  }
  // A tap at the middle of the shown object at `path`; false when it is not shown.
  bool Tap(const char* path) {
    const Rect r = RectOf(path);
    if (r.width <= 0) return false;
    Tap(r.center());
    return true;
  }
  // Presses at `from`, drags by `by` pixels over two frames and holds there for
  // `hold` frames; the finger stays down until Release.
  void Drag(Vector2 by, int hold, Vector2 from = kScreenCentre) {
    touches.Press(from).DragTo(from + by, 2).Hold(hold);
    Frames(hold + 4);
  }
  // Presses at `at` and keeps the finger still for `frames` frames; it stays down until Release.
  void Hold(Vector2 at, int frames) {
    touches.Press(at).Hold(frames);
    Frames(frames + 2);
  }
  // Lifts the finger.
  void Release() {
    touches.Release().Wait(1);
    Frames(2);
  }
  // The screen rectangle (pixels) of the shown object at `path`; empty when it is not shown.
  Rect RectOf(const char* path) {
    GameObject* go = GameObject::Find(path);
    const auto* r = go ? go->GetComponent<RectTransform>() : nullptr;
    return r ? Screen().ScreenRectOf(*r) : Rect{};
  }

  // --- advertisements (boot with ads) -----------------------------------------------------

  // The rewarded advertisement asked for is watched to the end and closed;
  // with `loadNext` the network loads the next one.
  void WatchAd(bool loadNext = true) {
    ads->sdk->Display(AdMediationSdk::Format::Rewarded);
    ads->sdk->GrantReward();
    Frames(1);  // the reward pays at the next frame
    ads->sdk->Hide(AdMediationSdk::Format::Rewarded);
    if (loadNext) ads->sdk->LoadSucceeds(AdMediationSdk::Format::Rewarded);
    Frames(1);
  }
  // Rewarded advertisements shown so far.
  int AdsAsked() const { return ads->sdk->ShowCount(AdMediationSdk::Format::Rewarded); }

 private:
  std::unique_ptr<ScopedMemoryPrefs> prefs_ = std::make_unique<ScopedMemoryPrefs>();
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace zv::test
