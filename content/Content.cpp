#include "content/Content.h"

#include "content/Animators.h"
#include "content/Effects.h"
#include "content/GameScene.h"
#include "content/SoundClips.h"
#include "content/StartupScene.h"
#include "content/items/ItemTemplates.h"
#include "content/ui/PopupIcons.h"
#include "content/world/LandLooks.h"
#include "content/world/LandTemplates.h"
#include "content/world/StatueTemplates.h"
#include "engine/core/SceneManager.h"

namespace zv::content {

void RegisterContent() {
  SceneManager::AddToBuild(kStartupSceneIndex, "Startup", BuildStartupScene);
  SceneManager::AddToBuild(kGameSceneIndex, "Game", BuildGameScene);
  RegisterSoundClips();
  RegisterAnimators();
  RegisterEffects();
  RegisterItemTemplates();
  RegisterLandLooks();
  RegisterLandTemplates();
  RegisterStatueTemplates();
  ui::RegisterPopupIcons();
}

}  // namespace zv::content
