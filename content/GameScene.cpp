#include "content/GameScene.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace zv::content {

void BuildGameScene() {
  // The registry is placed in the scene: it lives and ends with the game scene.
  GameObject::Create("GameManager")->AddComponent<GameManager>();
}

}  // namespace zv::content
