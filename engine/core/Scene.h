#pragma once
// Scene: a set of root objects loaded together. The game has a start-up scene
// (build index 0) and the game scene (build index 1); objects kept across loads
// live in a scene of their own that is never unloaded.
#include <functional>
#include <string>
#include <vector>

namespace zv {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  std::vector<GameObject*> GetRootGameObjects() const { return roots_; }

  // Visits every loaded scene, the kept-across-loads scene included.
  static void ForEachLoadedScene(const std::function<void(Scene&)>& visit);

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Runtime;
  friend void DontDestroyOnLoad(GameObject*);
  friend GameObject* Instantiate(const GameObject*, class Transform*, bool);
  void AddRoot(GameObject* go) { roots_.push_back(go); }
  void RemoveRoot(GameObject* go);

  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace zv
