/*
 * Gathers the start-up registrations in one call. The two scene builders go to SceneManager under
 * their fixed build indices, and each of the other calls registers one group of content.
 */
#include "content/Content.h"

#include "content/Animators.h"
#include "content/Effects.h"
#include "content/GameScene.h"
#include "content/SoundClips.h"
#include "content/StartupScene.h"
#include "content/characters/PetModels.h"
#include "content/characters/WorkerContent.h"
#include "content/items/ItemTemplates.h"
#include "content/ui/PopupIcons.h"
#include "content/ui/ScreenParts.h"
#include "content/world/Guidance.h"
#include "content/world/LandLooks.h"
#include "content/world/LandTemplates.h"
#include "content/world/StatueTemplates.h"
#include "engine/core/SceneManager.h"

namespace zv::content {

void RegisterContent() {
  // Only the function is handed over, so registering builds no scene. The index constants are
  // shared through the header and keep start-up at 0 and the game at 1.
  SceneManager::AddToBuild(kStartupSceneIndex, "Startup", BuildStartupScene);
  SceneManager::AddToBuild(kGameSceneIndex, "Game", BuildGameScene);
  RegisterSoundClips();
  RegisterAnimators();
  RegisterEffects();
  RegisterItemTemplates();
  RegisterWorkerTemplate();
  RegisterLandLooks();
  RegisterLandTemplates();
  RegisterGuidance();
  RegisterStatueTemplates();
  ui::RegisterPopupIcons();
  RegisterPetModels();
  ui::RegisterEggSprites();
}

}  // namespace zv::content
