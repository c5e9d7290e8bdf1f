/*
 * Creates, copies, wakes and finds scene objects. New, copied and reinstated objects are first
 * linked to a parent or to the active scene's roots, then given their scene, and only then
 * activated: RefreshActivation works out whether the object is active, and ApplyActivation carries
 * a change to its components and then its children. Component hooks run in the middle of that walk
 * and may change the tree, so flags are written before a hook is called and tested again after it.
 * Lookups walk the roots of the loaded scenes.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/InstantiateRemap.h"
#include "engine/core/Runtime.h"
#include "engine/core/TransformWatcher.h"

namespace zv {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Runtime* rt = Runtime::Current();
  assert(rt && "GameObject::Create needs a Runtime: make one before building a scene");
  GameObject* go = rt->NewObject(std::move(name));
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->transform_.MarkDirty();
    go->SetSceneRecursive(parent->gameObject()->scene_);
  } else {
    go->SetSceneRecursive(SceneManager::GetActiveScene());
    if (go->scene_) go->scene_->AddRoot(go);
  }
  // Parent and scene must be set by now, as both decide the result. There are no components to
  // wake yet, but the flag set here makes AttachComponent wake the ones added later.
  go->RefreshActivation();
  return go;
}

GameObject* GameObject::CreateTemplate(std::string name) {
  Runtime* rt = Runtime::Current();
  assert(rt && "GameObject::CreateTemplate needs a Runtime");
  // With no parent or scene and no RefreshActivation, activeInHierarchy_ stays false, so
  // components attached to the template do not wake.
  return rt->NewObject(std::move(name));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, uint32_t hooks,
                                       std::unique_ptr<Component> (*cloner)(const Component&), const void* typeKey) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->hookBits_ = hooks;
  raw->cloner_ = cloner;
  raw->typeKey_ = typeKey;
  components_.push_back(std::move(c));
  // The component is linked and stored before it wakes, so its Awake can already reach the object
  // and the other components. On an inactive object this waits for ApplyActivation.
  if (activeInHierarchy_) ActivateComponent(*raw);
  return raw;
}

// --- activation -------------------------------------------------------------------

void GameObject::ActivateComponent(Component& c) {
  GameObject* go = c.gameObject_;
  if (c.destroyRequested_ || !go->activeInHierarchy_) return;
  if (!c.awoken_) {
    // Set before the call, so an Awake that switches its own object off and on does not run a
    // second time.
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have disabled or destroyed the component or deactivated its object, so everything is
  // tested again. enabledDelivered_ pairs the hooks: no second OnEnable comes before an OnDisable.
  if (c.enabled_ && !c.enabledDelivered_ && go->activeInHierarchy_ && !c.destroyRequested_) {
    c.enabledDelivered_ = true;
    Runtime::Current()->OnComponentEnabled(c);
    c.OnEnable();
  }
}

void GameObject::DeactivateComponent(Component& c) {
  // A component that never got OnEnable gets no OnDisable either. Clearing the flag before the
  // hook also makes a nested call from OnDisable return here.
  if (!c.enabledDelivered_) return;
  c.enabledDelivered_ = false;
  Runtime::Current()->OnComponentDisabled(c);
  c.OnDisable();
}

void GameObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  ++layerChanges_;
  // Drawing follows the layer (pickups flying to the interface change it without moving).
  if (transform_.watcher_) transform_.watcher_->Note(transform_);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // Under an inactive parent only activeSelf_ changes; the object wakes later, when
  // ApplyActivation reaches it from above.
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  const GameObject* parent = transform_.parent_ ? transform_.parent_->gameObject_ : nullptr;
  // A root takes its scene's loaded state in place of a parent's. With neither parent nor scene,
  // as for a template, this is false, which keeps the object asleep.
  const bool parentActive = parent ? parent->activeInHierarchy_ : (scene_ && scene_->isLoaded());
  ApplyActivation(parentActive && activeSelf_ && !destroyRequested_);
}

void GameObject::ApplyActivation(bool active) {
  // An unchanged state ends the walk here, so a child that is switched off itself keeps its whole
  // subtree untouched when its parent wakes.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Routines stop before any OnDisable of this object runs.
  if (!active) Runtime::Current()->StopRoutinesOf(*this);
  // Hooks may add components or children; walk by index and over a copy.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (active)
      ActivateComponent(c);
    else
      DeactivateComponent(c);
    if (activeInHierarchy_ != active) return;  // a hook flipped us back; that call finished the job
  }
  const std::vector<Transform*> children = transform_.children_;
  for (Transform* child : children) {
    // A hook run earlier in this walk may have moved the child, and then its state no longer
    // follows from this object.
    if (child->parent_ != &transform_) continue;
    GameObject* cg = child->gameObject_;
    cg->ApplyActivation(active && cg->activeSelf_ && !cg->destroyRequested_);
  }
}

// --- hierarchy ----------------------------------------------------------------------

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (Transform* c : transform_.children_) c->gameObject_->SetSceneRecursive(scene);
}

void GameObject::OnParentChanged(Scene* oldScene, bool wasRoot) {
  // transform_.parent_ already holds the new parent here, so the old place is known only from the
  // arguments.
  if (wasRoot && oldScene) oldScene->RemoveRoot(this);
  if (transform_.parent_) {
    SetSceneRecursive(transform_.parent_->gameObject_->scene_);
  } else {
    // An object that loses its parent stays in its old scene as a root; one that had no scene
    // joins the active scene.
    Scene* target = oldScene ? oldScene : SceneManager::GetActiveScene();
    SetSceneRecursive(target);
    if (target) target->AddRoot(this);
  }
  RefreshActivation();
}

int GameObject::RootIndex() const {
  if (!scene_) return 0;
  const auto& roots = scene_->roots();
  // For an object that is in a scene but is not a root, find returns the end, so the result is the
  // number of roots.
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  if (go->transform()->parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects: ", go->name());
    return;
  }
  Scene* kept = Runtime::Current()->scenes().keptAcrossLoads();
  if (go->scene() == kept) return;
  if (go->scene()) go->scene()->RemoveRoot(go);
  // Activation is not refreshed here: the object changes root lists without OnDisable or OnEnable
  // being called from this function.
  go->SetSceneRecursive(kept);
  kept->AddRoot(go);
}

// --- lookup -------------------------------------------------------------------------

namespace {
// The first object under `g`, in hierarchy order, that is active and passes
// `pred`. An inactive object's whole subtree is inactive: it is skipped unseen.
template <class P>
GameObject* FirstActiveUnder(GameObject& g, const P& pred) {
  if (!g.activeInHierarchy()) return nullptr;
  if (pred(g)) return &g;
  for (Transform* c : g.transform()->children())
    if (GameObject* found = FirstActiveUnder(*c->gameObject(), pred)) return found;
  return nullptr;
}
}  // namespace

GameObject* GameObject::FirstActive(const std::function<bool(const GameObject&)>& pred) {
  GameObject* found = nullptr;
  Scene::ForEachLoadedScene([&](Scene& s) {
    for (GameObject* root : s.roots()) {
      // This leaves only the current scene's visit; later scenes are still visited but stop at
      // their first root.
      if (found) return;
      found = FirstActiveUnder(*root, pred);
    }
  });
  return found;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  GameObject* found = nullptr;
  const size_t slash = nameOrPath.find('/');
  // "A/B/C" looks for active roots named "A" and asks each one's transform for "B/C". Roots may
  // share a name, so the search goes on until one leads to an active object. A name without a
  // slash matches at any depth.
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    Scene::ForEachLoadedScene([&](Scene& s) {
      for (GameObject* root : s.roots()) {
        if (found || root->name_ != rootName || !root->activeInHierarchy_) continue;
        Transform* t = root->transform_.Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy_) found = t->gameObject();
      }
    });
    return found;
  }
  return FirstActive([nameOrPath](const GameObject& go) { return go.name_ == nameOrPath; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FirstActive([tag](const GameObject& go) { return go.tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachLoaded([&](GameObject& go) {
    if (go.activeInHierarchy_ && go.tag_ == tag) out.push_back(&go);
  });
  return out;
}

// --- instantiate --------------------------------------------------------------------

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  GameObject* copy;
  {
    // One remap covers the whole tree and is applied only when every copy exists, so a ref to an
    // object further down finds its copy too. Place wakes the copy after that, so its hooks see
    // the new refs.
    InstantiateRemap remap;
    copy = GameObject::CopyTree(*original, nullptr, remap);
    remap.Apply();
  }
  // Place the copy: local values are kept (the template's placement relative to
  // the new parent), or the world placement of the original when asked.
  const Vector3 worldPos = original->transform()->position();
  const Quaternion worldRot = original->transform()->rotation();
  copy->Place(parent, worldPositionStays ? &worldPos : nullptr, &worldRot);
  return copy;
}

GameObject* Reinstate(GameObject* kept, Transform* parent) {
  if (!kept) return nullptr;
  assert(!kept->transform_.parent() && !kept->scene_ && !kept->activeInHierarchy_ &&
         "Reinstate takes an object that Runtime::Recycle handed to a pool");
  // HookList sorts by creation serial, so the serials must be renewed before Place wakes the
  // components.
  kept->RenewSerials();
  kept->Place(parent, nullptr, nullptr);
  return kept;
}

void GameObject::RenewSerials() {
  TakeNewSerial();
  for (const auto& c : components_) {
    c->TakeNewSerial();
    // A copy is made unstarted: Start runs again once it is enabled.
    c->started_ = false;
  }
  // awoken_ is left as it was, which is why ActivateComponent later calls OnEnable but skips Awake
  // for components that have already had it.
  for (Transform* child : transform_.children_) child->gameObject_->RenewSerials();
}

void GameObject::Place(Transform* parent, const Vector3* worldPos, const Quaternion* worldRot) {
  if (parent) {
    transform_.parent_ = parent;
    parent->children_.push_back(&transform_);
    transform_.MarkDirty();
    SetSceneRecursive(parent->gameObject()->scene_);
    // World values need the parent link made above, and they are set before RefreshActivation so
    // that hooks see them. worldRot is read only when worldPos is given, so both must be passed
    // together.
    if (worldPos) transform_.SetPositionAndRotation(*worldPos, *worldRot);
  } else {
    SetSceneRecursive(SceneManager::GetActiveScene());
    if (scene_) scene_->AddRoot(this);
  }
  RefreshActivation();
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  // The local placement kept here is overwritten below, while the template's local scale stays.
  GameObject* go = Instantiate(original, parent, false);
  if (go) go->transform()->SetPositionAndRotation(position, rotation);
  return go;
}

// Copies objects and components without waking them (the copies belong to no
// scene yet); activation follows once the whole tree exists and refs are remapped.
GameObject* GameObject::CopyTree(const GameObject& src, Transform* parent, InstantiateRemap& remap) {
  GameObject* go = Runtime::Current()->NewObject(src.name());
  go->SetTag(src.tag());
  go->SetLayer(src.layer());
  // Object and transform are both entered, since a ref may point at either.
  remap.Map(const_cast<GameObject*>(&src), go);
  remap.Map(const_cast<Transform*>(src.transform()), go->transform());
  Transform* t = go->transform();
  t->SetLocalScale(src.transform()->localScale());
  t->SetLocalPositionAndRotation(src.transform()->localPosition(), src.transform()->localRotation());
  if (parent) t->SetParent(parent, false);
  // Written directly, not through SetActive, so that no activation starts while the tree is
  // incomplete.
  go->activeSelf_ = src.activeSelf_;
  for (const auto& c : src.components_) {
    if (!c->cloner_) {
      Debug::LogError("Instantiate: a component of ", src.name(), " cannot be copied (its class is not copyable)");
      // Only this component is left out; the rest of the tree is still copied.
      continue;
    }
    std::unique_ptr<Component> cc = c->cloner_(*c);
    cc->gameObject_ = go;
    remap.Map(c.get(), cc.get());
    go->components_.push_back(std::move(cc));
  }
  for (const Transform* child : src.transform_.children_) CopyTree(*child->gameObject_, t, remap);
  return go;
}

}  // namespace zv
