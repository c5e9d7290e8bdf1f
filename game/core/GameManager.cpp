/*
 * Creates the shared render targets on Awake and keeps the land registry, where the first land
 * under an index stays.
 */
#include "game/core/GameManager.h"

#include "engine/core/Debug.h"

namespace zv {

void GameManager::Awake() {
  Application::SetTargetFrameRate(60);
  monumentRT_ = RenderTexture::GetTemporary(256, 256, 24);
  treasureRT_ = RenderTexture::GetTemporary(272, 256, 24);
}

bool GameManager::AddLand(int landIdx, Ref<class Land> land) {
  if (!landDict_.emplace(landIdx, land).second) {
    Debug::LogError("GameManager: a land with index ", landIdx, " is already registered");
    return false;
  }
  return true;
}

class Land* GameManager::GetLand(int landIdx) const {
  // Uses find because operator[] would add an empty entry for an unknown index.
  auto it = landDict_.find(landIdx);
  return it == landDict_.end() ? nullptr : it->second.get();
}

}  // namespace zv
