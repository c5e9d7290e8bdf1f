#include "content/Content.h"

#include "content/Animators.h"
#include "content/Effects.h"
#include "content/GameScene.h"
#include "content/SoundClips.h"
#include "content/items/ItemTemplates.h"
#include "engine/core/SceneManager.h"

namespace zv::content {

void RegisterContent() {
  SceneManager::AddToBuild(kGameSceneIndex, "Game", BuildGameScene);
  RegisterSoundClips();
  RegisterAnimators();
  RegisterEffects();
  RegisterItemTemplates();
}

}  // namespace zv::content
