/*
 * Switches scenes in two phases: a request is only queued, and a later frame's processing tears
 * down the active scene, builds the new one and tells the listeners. The static functions act on
 * the calling thread's current runtime, while the table of scene builders is shared by the whole
 * process. Objects in the kept scene are left alone by a switch.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace zv {
namespace {
struct BuildEntry {
  std::string name;
  SceneManager::Builder builder;
};
// A function-local static is built on first use, so scenes can be registered before any runtime
// exists, and the table outlasts each runtime.
std::map<int, BuildEntry>& BuildSettings() {
  static std::map<int, BuildEntry> settings;
  return settings;
}
SceneManager* Current() { return Runtime::Current() ? &Runtime::Current()->scenes() : nullptr; }
}  // namespace

void SceneManager::AddToBuild(int buildIndex, std::string name, Builder builder) {
  BuildSettings()[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsInBuild(int buildIndex) { return BuildSettings().count(buildIndex) > 0; }

Scene* SceneManager::GetActiveScene() { return Current() ? Current()->active_ : nullptr; }

void SceneManager::LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  SceneManager* sm = Current();
  // A failed request still returns an operation, already marked done, so callers need no null
  // test.
  if (!sm || !IsInBuild(buildIndex)) {
    Debug::LogError("Scene with build index ", buildIndex, " is not in the build");
    op->isDone = true;
    return op;
  }
  sm->pending_.push_back({buildIndex, op, Runtime::Current()->clock().frameCount});
  return op;
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
  SceneManager* sm = Current();
  if (!sm) return 0;
  sm->listeners_.emplace_back(sm->nextListenerId_, std::move(listener));
  return sm->nextListenerId_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  if (SceneManager* sm = Current()) std::erase_if(sm->listeners_, [id](const auto& l) { return l.first == id; });
}

SceneManager::SceneManager()
    : untitled_(std::make_unique<Scene>("Untitled", -1)), kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  untitled_->loaded_ = true;
  kept_->loaded_ = true;
  active_ = untitled_.get();
}

SceneManager::~SceneManager() = default;

void SceneManager::Process() {
  if (pending_.empty()) return;
  const uint64_t frame = Runtime::Current()->clock().frameCount;
  // A load reads as loaded (0.9) one frame after it was asked for; it activates
  // as soon as it is allowed. Only the latest request of a frame is honoured.
  for (size_t i = 0; i < pending_.size(); ++i) {
    PendingLoad& load = pending_[i];
    // A request made in frame 10 is skipped while the count is 10 and can activate from frame 11.
    if (frame <= load.requestFrame) continue;
    load.op->progress = 0.9f;
    if (!load.op->allowSceneActivation) continue;
    // Copied because the erase below invalidates the reference, and the builder may queue further
    // loads.
    PendingLoad done = load;
    // Requests ahead of this one that were still held back are dropped with it.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(i) + 1);
    Activate(done.buildIndex);
    done.op->progress = 1.f;
    done.op->isDone = true;
    return;
  }
}

void SceneManager::Activate(int buildIndex) {
  ++loadCount_;
  Runtime* rt = Runtime::Current();
  // Unload the active scene: its objects are disabled and destroyed now.
  Scene* old = active_;
  // Teardown hooks may create objects in the scene being left; sweep until empty.
  while (!old->roots_.empty())
    for (GameObject* root : std::vector<GameObject*>(old->roots_)) rt->DestroyImmediate(root);
  old->loaded_ = false;

  const BuildEntry& entry = BuildSettings().at(buildIndex);
  auto scene = std::make_unique<Scene>(entry.name, buildIndex);
  scene->loaded_ = true;
  // Set before the builder runs, so GetActiveScene already gives the new scene there, and before
  // the old scene is freed, so the pointer does not dangle.
  active_ = scene.get();
  current_ = std::move(scene);  // the old scene (if it was a loaded one) is freed here
  // The untitled scene only stands in until the first load and is not held by current_, so it is
  // released separately.
  if (old == untitled_.get()) untitled_.reset();
  entry.builder();
  // Walks a copy, so a listener may add or remove listeners; such changes count from the next
  // load.
  for (auto& [id, listener] : std::vector<std::pair<int, LoadedListener>>(listeners_)) listener(*active_);
}

void SceneManager::ForEachLoaded(const std::function<void(Scene&)>& visit) {
  if (active_) visit(*active_);
  visit(*kept_);
}

// Only forgets the root pointers and destroys no object. Either of the first two scenes may be
// null, depending on whether a load has happened.
void SceneManager::Clear() {
  if (untitled_) untitled_->roots_.clear();
  if (current_) current_->roots_.clear();
  kept_->roots_.clear();
}

void Scene::ForEachLoadedScene(const std::function<void(Scene&)>& visit) {
  if (SceneManager* sm = Current()) sm->ForEachLoaded(visit);
}

// Keeps the order of the other roots and does nothing when the object is not a root here.
void Scene::RemoveRoot(GameObject* go) { std::erase(roots_, go); }

}  // namespace zv
