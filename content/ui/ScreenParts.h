#pragma once
// The pieces of the game screen, each built onto the canvas and linked into
// the main screen controller (which wakes after all of them are built).
#include <vector>

namespace zv {
class Camera;
class MainScene;
class PetInShopAnimation;
class Transform;
}  // namespace zv

namespace zv::content::ui {

// Coin and gem counters, the land title with its depth bar, the settings button.
void BuildTopBar(MainScene& screen, Transform* canvas);
// The speed-up, capacity, magnet and motorcycle buttons down the right side.
void BuildBoostButtons(MainScene& screen, Transform* canvas);
// The level-up popup.
void BuildLevelPop(MainScene& screen, Transform* canvas);
// The magnet offer.
void BuildMagnetView(MainScene& screen, Transform* canvas);
// The worker hiring menu: four tabs with their hire and upgrade buttons.
void BuildEmployMenu(MainScene& screen, Transform* canvas);
// The welcome-back reward.
void BuildWelcomeBack(MainScene& screen, Transform* canvas);
// The depth-unlock news, the finished monument, the settings, the found treasure
// (with the treasure camera and the stage it looks at).
void BuildUnlockPop(MainScene& screen, Transform* canvas);
void BuildMonumentPop(MainScene& screen, Transform* canvas);
void BuildSettingPop(MainScene& screen, Transform* canvas);
void BuildFoundTreasure(MainScene& screen, Transform* canvas);
// The pet screens on their own canvas (drawn by `uiCamera`), their stages, and
// the HUD's pet button on `hud`.
void BuildPetSystem(Transform* hud, Camera* uiCamera);
// The eight lands' pet stages, far below the world.
std::vector<PetInShopAnimation*> BuildPetStages();
// The egg pictures "UI/popup/Egg/egg01".."egg08".
void RegisterEggSprites();

}  // namespace zv::content::ui
