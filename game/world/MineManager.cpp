#include "game/world/MineManager.h"

#include "engine/core/Resources.h"

namespace zv {

void MineManager::Awake() { mineModel_ = Resources::Load<GameObject>(kMineModelPath); }

GameObject* MineManager::GetMineInPool() {
  // The last one handed out and not put to use is still free.
  if (GameObject* last = handedOut_.get(); last && !last->activeSelf()) return last;
  while (!free_.empty()) {
    GameObject* go = free_.back().get();
    free_.pop_back();
    if (go && !go->activeSelf()) {  // not destroyed, nor taken back into use meanwhile
      handedOut_ = Ref<GameObject>(go);
      return go;
    }
  }
  if (!mineModel_) return nullptr;
  GameObject* copy = Instantiate(mineModel_);
  copy->SetActive(false);
  minePool.emplace_back(copy);
  handedOut_ = Ref<GameObject>(copy);
  return copy;
}

void MineManager::ReturnMine(GameObject& mine) {
  if (!mine.activeSelf()) return;  // already free
  mine.SetActive(false);
  free_.emplace_back(&mine);
}

}  // namespace zv
