#pragma once
// The start-up scene's hand-over: starts the analytics SDK, loads the game scene
// in the background with its activation held, and lets it in once the app-open
// advertisement closed or failed (the ads adapter sets isNext) or
// ForceEnterGameCd seconds of game clock passed. Sits on the root object
// "GameInit" of the start-up scene.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace zv {

class GameInit : public Component {
 public:
  static constexpr int kGameSceneIndex = 1;

  float ForceEnterGameCd = 10;  // seconds of game clock; halts while an advertisement holds the clock
  bool isNext = false;          // the game scene may come in; never goes back to false

  void Awake() override;
  void Start() override;

  // Both allow the switch; DestroyAd is the start-up timer's.
  void LoadNext() { isNext = true; }
  void DestroyAd() { isNext = true; }

 private:
  Routine LoadGameScene();
};

}  // namespace zv
