/*
 * Maps paths to factories and remembers what they built. Registrations last across runs, while
 * built resources belong to one runtime generation, so both loaders drop stale ones before any
 * lookup. A load tries the cache, then the factory, and logs an error and returns null when there
 * is no factory.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"

namespace zv {
namespace {
using Key = std::pair<std::type_index, std::string>;

struct Registry {
  std::map<Key, std::function<std::shared_ptr<void>()>, std::less<>> factories;
  std::map<std::string, std::function<GameObject*()>, std::less<>> prefabs;
  // What this run has built so far; dropped when a new runtime starts.
  uint64_t generation = 0;
  std::map<Key, std::shared_ptr<void>, std::less<>> loaded;
  // Weak refs: a template freed during the run reads null here and is built again by the next
  // load.
  std::map<std::string, Ref<GameObject>, std::less<>> loadedPrefabs;

  void StartOverIfNewRun() {
    if (generation == Runtime::Generation()) return;
    generation = Runtime::Generation();
    loaded.clear();
    loadedPrefabs.clear();
  }
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

// The type is part of the key, so one path can serve several types. Replacing a factory leaves an
// already loaded resource in use until the next run.
void Resources::RegisterErased(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> f) {
  R().factories[{type, std::move(path)}] = std::move(f);
}

void Resources::RegisterPrefab(std::string path, std::function<GameObject*()> build) {
  R().prefabs[std::move(path)] = std::move(build);
}

void* Resources::LoadErased(std::type_index type, std::string_view path) {
  Registry& r = R();
  r.StartOverIfNewRun();
  Key key{type, std::string(path)};
  if (auto it = r.loaded.find(key); it != r.loaded.end()) return it->second.get();
  auto f = r.factories.find(key);
  if (f == r.factories.end()) {
    Debug::LogError("Resources: nothing at path \"", path, "\"");
    return nullptr;
  }
  std::shared_ptr<void> res = f->second();
  void* raw = res.get();
  // The cache owns the resource, so the raw pointer handed out lasts until a new run clears it. A
  // null result is kept too, and its factory is not tried again in this run.
  r.loaded.emplace(std::move(key), std::move(res));
  return raw;
}

template <>
GameObject* Resources::Load<GameObject>(std::string_view path) {
  Registry& r = R();
  r.StartOverIfNewRun();
  if (auto it = r.loadedPrefabs.find(path); it != r.loadedPrefabs.end() && it->second) return it->second.get();
  auto f = r.prefabs.find(path);
  if (f == r.prefabs.end()) {
    Debug::LogError("Resources: no template at path \"", path, "\"");
    return nullptr;
  }
  GameObject* go = f->second();
  r.loadedPrefabs[std::string(path)] = Ref<GameObject>(go);
  return go;
}

// Looks at registrations, not at files. Without a type there is no full key to find, hence the
// walk over the factories.
bool Resources::Exists(std::string_view path) {
  const Registry& r = R();
  if (r.prefabs.count(path)) return true;
  for (const auto& [key, f] : r.factories)
    if (key.second == path) return true;
  return false;
}

std::string Resources::assetRoot() {
  static const std::string root = Platform::AssetBasePath();
  return root;
}

std::string Resources::AssetPath(std::string_view path) {
  const std::string root = assetRoot();
  return root.empty() ? std::string(path) : root + "/" + std::string(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string file = AssetPath(path);
  const auto slash = file.find_last_of('/');
  // The search starts at the last slash, so a dot in a folder name does not count as an extension:
  // "v1.2/map" becomes "v1.2/map.json".
  if (file.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) file += ".json";
  std::optional<std::string> text = Platform::ReadAsset(file);
  if (!text) Debug::LogError("Resources: cannot read \"", file, "\"");
  return text;
}

}  // namespace zv
