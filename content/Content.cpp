#include "content/Content.h"

#include "content/GameScene.h"
#include "engine/core/SceneManager.h"

namespace zv::content {

void RegisterContent() {
  SceneManager::AddToBuild(kGameSceneIndex, "Game", BuildGameScene);
}

}  // namespace zv::content
