#pragma once
// Scene loading. Content registers each scene's builder under its build index;
// loading a scene unloads the active one (except objects kept across loads),
// makes the new scene active and runs its builder, then sends the scene-loaded
// notice. Loads take effect at the start of the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace zv {

// Progress of an asynchronous load. With allowSceneActivation false the load
// stops at progress 0.9 ("loaded, waiting") until it is allowed.
struct AsyncOperation {
  float progress = 0.f;
  bool isDone = false;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(Scene&)>;

  // Build settings (shared by every runtime of the process).
  static void AddToBuild(int buildIndex, std::string name, Builder builder);
  static bool IsInBuild(int buildIndex);

  // --- the current runtime's scenes ---------------------------------------------
  static Scene* GetActiveScene();
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Returns an id for RemoveSceneLoadedListener.
  static int AddSceneLoadedListener(LoadedListener listener);
  static void RemoveSceneLoadedListener(int id);

  // --- runtime side ----------------------------------------------------------------
  SceneManager();
  ~SceneManager();
  Scene* active() const { return active_; }
  Scene* keptAcrossLoads() const { return kept_.get(); }
  // Advances pending loads; called by the runtime at the start of a frame.
  void Process();
  // Scenes activated so far (the frame profiler tells loading frames by it).
  uint64_t loadCount() const { return loadCount_; }
  void ForEachLoaded(const std::function<void(Scene&)>& visit);
  // Drops every scene's root list (the runtime frees the objects).
  void Clear();

 private:
  struct PendingLoad {
    int buildIndex;
    std::shared_ptr<AsyncOperation> op;
    uint64_t requestFrame;
  };
  void Activate(int buildIndex);

  std::unique_ptr<Scene> untitled_;  // the scene objects go to before any load
  std::unique_ptr<Scene> current_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  std::vector<PendingLoad> pending_;
  std::vector<std::pair<int, LoadedListener>> listeners_;
  int nextListenerId_ = 1;
  uint64_t loadCount_ = 0;
};

}  // namespace zv
