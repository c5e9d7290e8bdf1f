#pragma once
// Examples that show the real game scene: it is started on a fresh in-memory
// save, and a `SetupT` component on an object kept across the load arranges
// the scene once it has woken (places the player, fills a basket...).
#include <functional>
#include <memory>

#include "content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

namespace zv::examples {

// `prepare` may change the save before the scene loads (a land's depth, say).
template <class SetupT>
void StartGameSceneWith(const std::function<void()>& prepare = {}) {
  PlayerPrefs::Use(std::shared_ptr<PreferenceStore>(PreferenceStore::OpenInMemory()));
  if (prepare) prepare();
  content::RegisterContent();
  SceneManager::LoadScene(content::kGameSceneIndex);
  GameObject* setup = GameObject::Create("Setup");
  DontDestroyOnLoad(setup);
  setup->AddComponent<SetupT>();
}

// Starts the game scene (after `prepare`) and calls `show` on its second
// frame, once the scene has woken: a popup opened by its event, say.
class ShowOnSecondFrame : public Component {
 public:
  static inline void (*show)() = nullptr;
  int frame = 0;
  void Update() override {
    if (++frame == 2 && show) show();
  }
};
inline void StartGameSceneAndShow(void (*show)(), const std::function<void()>& prepare = {}) {
  ShowOnSecondFrame::show = show;
  StartGameSceneWith<ShowOnSecondFrame>(prepare);
}

}  // namespace zv::examples
