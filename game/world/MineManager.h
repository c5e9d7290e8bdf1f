#pragma once
// MineManager: a pool of the small mine models that make up a monument's
// statue. It grows to the most models shown at once; its objects live for the run.
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace zv {

class MineManager : public Singleton<MineManager> {
 public:
  static constexpr const char* kMineModelPath = "Prefabs/Monument/MinePosition";

  std::vector<Ref<GameObject>> minePool;

  void Awake() override;
  // An inactive model from the pool (a new one at the scene root when none is
  // free); the caller places, scales and activates it. Null when the model
  // template is missing. A model is free again once given back through ReturnMine.
  GameObject* GetMineInPool();
  // Deactivates a model handed out by GetMineInPool: it is free again.
  void ReturnMine(GameObject& mine);

 private:
  const GameObject* mineModel_ = nullptr;  // a template: outside every scene, lives for the run
  // The models returned, most recent last: taking one is immediate, however
  // many thousands are in use (a half-built statue shows thousands).
  std::vector<Ref<GameObject>> free_;
  Ref<GameObject> handedOut_;  // the model GetMineInPool gave last
};

}  // namespace zv
