#pragma once
// Resources: what game code loads by path ("Prefabs/Common/Mine",
// "DataAssets/PetBaseDataAsset"). Content registers a factory behind each path at
// start-up; the first Load in a run builds the resource and later loads return
// the same one. Text assets are files under the assets folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Ref.h"

namespace zv {

class GameObject;

class Resources {
 public:
  // Registers a factory for resources of type T at `path` (replacing an earlier one).
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): `path` is moved into the registry
  static void Register(std::string path, std::function<std::shared_ptr<T>()> factory) {
    RegisterErased(typeid(T), std::move(path), [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); });
  }
  // Registers a template builder; it should return GameObject::CreateTemplate(...).
  static void RegisterPrefab(std::string path, std::function<GameObject*()> build);

  // The resource at `path`, or null with an error line when nothing is registered.
  template <class T>
  static T* Load(std::string_view path) {
    return static_cast<T*>(LoadErased(typeid(T), path));
  }
  static bool Exists(std::string_view path);

  // Text of `assets/<path>.json` (or of `path` itself when it has an extension).
  static std::optional<std::string> LoadText(std::string_view path);
  // The assets folder the platform gives (Platform::AssetBasePath); empty on
  // Android, where asset paths are relative to the APK's assets.
  static std::string assetRoot();
  // Where the asset `path` (relative to the assets folder) is read from.
  static std::string AssetPath(std::string_view path);

 private:
  static void RegisterErased(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> factory);
  static void* LoadErased(std::type_index type, std::string_view path);
};

template <>
GameObject* Resources::Load<GameObject>(std::string_view path);

}  // namespace zv
