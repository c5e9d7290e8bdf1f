#pragma once
// GameObject: a named scene object with a Transform and components.
// Objects are created into the active scene (or under a parent), copied from
// templates with Instantiate, and freed at the end of the frame by Destroy.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeKey.h"

namespace zv {

class Scene;

class GameObject : public Object {
 public:
  // Creates an empty active object at the root of the active scene, or under `parent`.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Creates a template: an object outside every scene that never wakes up and is
  // only copied (content builds the templates that game code loads by path).
  static GameObject* CreateTemplate(std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics and camera layer, 0..31.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Grows whenever any object's layer changes: physics looks at its colliders'
  // layers only after that, not at every step.
  static uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  Scene* scene() const { return scene_; }
  bool destroyRequested() const { return destroyRequested_; }

  // --- components ----------------------------------------------------------------
  // Adds a T; Awake and OnEnable run at once when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Calls `f(T&)` for each T on this object and below, as GetComponentsInChildren
  // finds them, without making a list (for paths that run every frame). Dangerous:
  // `f` must not add or remove objects or components (take the list for that).
  template <class T, class F>
  void ForEachComponentInChildren(bool includeInactive, F&& f) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- lookup (active objects of loaded scenes) ------------------------------------
  // By name, or by path from a root ("PetSystem/Canvas/PetShop").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType();

  // Calls `visit` for every object of the loaded scenes (inactive ones too).
  template <class F>
  static void ForEachLoaded(F&& visit);

 private:
  friend class Transform;
  friend class Runtime;
  friend class Scene;
  friend class Component;
  friend GameObject* Instantiate(const GameObject*, Transform*, bool);
  friend GameObject* Reinstate(GameObject*, Transform*);
  friend void DontDestroyOnLoad(GameObject*);

  explicit GameObject(std::string name);
  // The first active object of the loaded scenes, in hierarchy order, that passes
  // `pred`; the walk skips inactive subtrees and stops at the first match.
  static GameObject* FirstActive(const std::function<bool(const GameObject&)>& pred);
  static GameObject* CopyTree(const GameObject& src, Transform* parent, class InstantiateRemap& remap);
  // New creation serials for the tree, in CopyTree's order; started
  // components start again once woken (a new copy would).
  void RenewSerials();
  // Puts a copy (or a reinstated object) under `parent` (at `worldPos`/`worldRot`
  // when given, else with its local placement) or at the scene's root, and wakes it.
  void Place(Transform* parent, const Vector3* worldPos, const Quaternion* worldRot);
  Component* AttachComponent(std::unique_ptr<Component> c, uint32_t hooks,
                             std::unique_ptr<Component> (*cloner)(const Component&), const void* typeKey);
  void OnParentChanged(Scene* oldScene, bool wasRoot);
  void SetSceneRecursive(Scene* scene);
  void RefreshActivation();
  void ApplyActivation(bool active);
  int RootIndex() const;
  static void ActivateComponent(Component& c);
  static void DeactivateComponent(Component& c);
  template <class T, class F>
  void VisitChildren(bool includeInactive, F&& f) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  Scene* scene_ = nullptr;
  Transform transform_{this};
  size_t storeIndex_ = 0;  // slot in the runtime's object list
  std::vector<std::unique_ptr<Component>> components_;
};

// Copies a template object tree (components, field values, children). Refs inside
// the tree are pointed at the copies. The copy goes under `parent`, or to the root
// of the active scene, and wakes up at once if it is active.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Brings back an object that a pool took from Runtime::Recycle: it goes under
// `parent` (or to the root of the active scene) with its local placement and
// wakes if active, as a new copy would (OnEnable and Start, not Awake again;
// the pool resets the fields its copies rely on). Its objects and components
// take new creation serials in the order Instantiate would give a copy's, so
// hooks run in the order they would for a new copy.
GameObject* Reinstate(GameObject* kept, Transform* parent = nullptr);
// Keeps `go` (a root object) alive across scene loads.
void DontDestroyOnLoad(GameObject* go);

// ------------------------------------------------------------------------------------
// template definitions

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Component");
  std::unique_ptr<Component> (*cloner)(const Component&) = nullptr;
  if constexpr (std::is_copy_constructible_v<T>)
    cloner = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  return static_cast<T*>(
      AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), detail::HookBitsOf<T>(), cloner, TypeKey<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return const_cast<Transform*>(&transform_);
  } else if constexpr (std::is_final_v<T>) {
    // No class derives from T: its exact type answers without a dynamic_cast.
    for (const auto& c : components_)
      if (c->typeKey_ == TypeKey<T>() && !c->destroyRequested_) return static_cast<T*>(c.get());
    return nullptr;
  } else {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
  return out;
}

template <class T, class F>
void GameObject::VisitChildren(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy_ && scene_) return;
  if (!f(*this)) return;
  for (const Transform* c : transform_.children()) c->gameObject()->VisitChildren<T>(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitChildren<T>(includeInactive, [&](const GameObject& go) {
    if (!found) found = go.GetComponent<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  ForEachComponentInChildren<T>(includeInactive, [&](T& t) { out.push_back(&t); });
  return out;
}

template <class T, class F>
void GameObject::ForEachComponentInChildren(bool includeInactive, F&& f) const {
  VisitChildren<T>(includeInactive, [&](const GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
      Component* c = go.components_[i].get();
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyRequested_) f(*t);
    }
    return true;
  });
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType() {
  T* found = nullptr;
  ForEachLoaded([&](GameObject& go) {
    if (!found && go.activeInHierarchy_) {
      for (const auto& c : go.components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled() && !c->destroyRequested_) {
          found = t;
          break;
        }
    }
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
  std::vector<T*> out;
  ForEachLoaded([&](GameObject& go) {
    if (!go.activeInHierarchy_) return;
    for (T* t : go.GetComponents<T>()) out.push_back(t);
  });
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace zv

#include "engine/core/Scene.h"  // ForEachLoaded needs the scene list

namespace zv {
template <class F>
void GameObject::ForEachLoaded(F&& visit) {
  Scene::ForEachLoadedScene([&](Scene& scene) {
    for (GameObject* root : scene.roots()) {
      struct Walk {
        static void Go(GameObject* g, F& v) {
          v(*g);
          for (Transform* c : g->transform()->children()) Go(c->gameObject(), v);
        }
      };
      Walk::Go(root, visit);
    }
  });
}
}  // namespace zv
