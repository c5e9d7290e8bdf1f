#include "game/world/MineManager.h"

#include "engine/core/Resources.h"

namespace zv {

void MineManager::Awake() { mineModel_ = Resources::Load<GameObject>(kMineModelPath); }

GameObject* MineManager::GetMineInPool() {
  for (const Ref<GameObject>& ref : minePool)
    if (GameObject* go = ref.get(); go && !go->activeSelf()) return go;
  if (!mineModel_) return nullptr;
  GameObject* copy = Instantiate(mineModel_);
  copy->SetActive(false);
  minePool.emplace_back(copy);
  return copy;
}

}  // namespace zv
