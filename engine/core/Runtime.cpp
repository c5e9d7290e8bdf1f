#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recycler.h"

namespace zv {
namespace {
thread_local Runtime* g_current = nullptr;
uint64_t g_generation = 0;
}  // namespace

Runtime* Runtime::Current() { return g_current; }
uint64_t Runtime::Generation() { return g_generation; }

Runtime::Runtime() : routines_(clock_), invokes_(clock_), previous_(g_current) {
  ++g_generation;
  g_current = this;
  Application::ResetForNewRun();
}

Runtime::~Runtime() {
  NotifyQuit();
  tearingDown_ = true;
  DestroyAllObjects();
  // Systems go last, newest first: components may still talk to them while dying.
  while (!systems_.empty()) systems_.pop_back();
  g_current = previous_;
}

void Runtime::DestroyAllObjects() {
  for (int pass = 0; pass < 8; ++pass) {  // teardown hooks may create objects
    std::vector<GameObject*> roots;
    scenes_.ForEachLoaded([&](Scene& s) { roots.insert(roots.end(), s.roots().begin(), s.roots().end()); });
    if (roots.empty()) break;
    for (GameObject* root : roots) DestroyImmediate(root);
  }
  routines_.Clear();
  invokes_.Clear();
  scenes_.Clear();
  objects_.clear();  // templates and anything outside the scenes: they never woke up
}

// --- frames -----------------------------------------------------------------------

void Runtime::RunFrame(float realDeltaSeconds) {
  Step(realDeltaSeconds);
  Draw();
}

void Runtime::Step(float realDeltaSeconds) {
  assert(g_current == this && "RunFrame on a runtime that is not the current one");
  Clock& c = clock_;
  const float realDt = std::max(0.f, realDeltaSeconds);
  c.unscaledDeltaTime = realDt;
  c.deltaTime = std::min(realDt, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += realDt;
  ++c.frameCount;

  // Each stage is marked for the frame profiler: a pointer test while it is off.
  FrameProfiler& prof = profiler_;
  if (!prof.inFrame()) prof.BeginFrame(scenes_.loadCount());
  scenes_.Process();

  // 1. input
  prof.Enter(FrameStage::Input);
  ForEachSystem([&](RuntimeSystem& sys) { sys.PollInput(); });

  // 2. fixed steps
  prof.Enter(FrameStage::Hooks);
  FlushStarts();
  prof.Enter(FrameStage::Physics);
  c.fixedAccumulator += c.deltaTime;
  while (c.fixedAccumulator + 1e-7 >= c.fixedDeltaTime && c.fixedDeltaTime > 0.f) {
    c.fixedAccumulator -= c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    fixedUpdate_.Walk([](Component& comp) {
      if (comp.started_) comp.FixedUpdate();
    });
    ForEachSystem([&](RuntimeSystem& sys) { sys.FixedStep(c.fixedDeltaTime); });
    c.inFixedStep = false;
  }

  // 3. Start, then Update
  prof.Enter(FrameStage::Hooks);
  FlushStarts();
  update_.Walk([](Component& comp) {
    if (comp.started_) comp.Update();
  });

  // 4. routines, delayed calls, timed destruction, tweens; then figure animation
  prof.Enter(FrameStage::Routines);
  routines_.Run();
  invokes_.Run();
  RunTimedDestroys();
  ForEachSystem([&](RuntimeSystem& sys) { sys.Animate(); });
  prof.Enter(FrameStage::Animation);
  ForEachSystem([&](RuntimeSystem& sys) { sys.Pose(); });

  // 5. LateUpdate
  prof.Enter(FrameStage::Hooks);
  lateUpdate_.Walk([](Component& comp) {
    if (comp.started_) comp.LateUpdate();
  });

  // 6. destruction, then the end of the steps (what the frame changed is saved)
  ProcessDestroyQueue();
  ForEachSystem([&](RuntimeSystem& sys) { sys.EndStep(); });
}

void Runtime::Draw() {
  // 7. render (the renderer marks its preparation and its drawing itself). The
  // profiled frame runs from its first step to the end of the drawing, so steps
  // that catch up before one drawing count as one frame; a drawing with no step
  // before it is not measured.
  FrameProfiler& prof = profiler_;
  prof.Enter(FrameStage::RenderPrep);
  ForEachSystem([&](RuntimeSystem& sys) { sys.Render(); });
  prof.EndFrame(scenes_.loadCount());
}

void Runtime::RunFrames(int count, float realDeltaSeconds) {
  for (int i = 0; i < count; ++i) RunFrame(realDeltaSeconds);
}

void Runtime::RunSeconds(float seconds, float realDeltaSeconds) {
  const double end = clock_.unscaledTime + seconds - 1e-6;
  while (clock_.unscaledTime < end) RunFrame(realDeltaSeconds);
}

void Runtime::FlushStarts() {
  // Start may enable more components; those start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* comp = startQueue_[i].get();
    if (!comp || comp->started_ || !comp->enabledDelivered_) continue;
    comp->started_ = true;
    comp->Start();
  }
  startQueue_.clear();
}

// --- lifecycle notices -------------------------------------------------------------

void Runtime::NotifyApplicationPause(bool paused) {
  pauseHooks_.Walk([paused](Component& comp) { comp.OnApplicationPause(paused); });
  ForEachSystem([&](RuntimeSystem& sys) { sys.OnApplicationPause(paused); });
}

void Runtime::NotifyQuit() {
  if (quitNoticeSent_) return;
  quitNoticeSent_ = true;
  Application::MarkQuitting();
  quitHooks_.Walk([](Component& comp) { comp.OnApplicationQuit(); });
  ForEachSystem([&](RuntimeSystem& sys) { sys.OnApplicationQuit(); });
}

void Runtime::NotifyGraphicsContextReset() {
  ForEachSystem([](RuntimeSystem& sys) { sys.OnGraphicsContextReset(); });
}

void Runtime::NotifyLowMemory() {
  Debug::LogWarning("memory is short: dropping caches");
  ForEachSystem([](RuntimeSystem& sys) { sys.OnLowMemory(); });
}

// --- objects ------------------------------------------------------------------------

GameObject* Runtime::NewObject(std::string name) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  go->storeIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  return objects_.back().get();
}

void Runtime::OnComponentEnabled(Component& c) {
  const uint32_t bits = c.hookBits_;
  if (bits & kHookUpdate) update_.Add(&c);
  if (bits & kHookLateUpdate) lateUpdate_.Add(&c);
  if (bits & kHookFixedUpdate) fixedUpdate_.Add(&c);
  if (bits & kHookApplicationPause) pauseHooks_.Add(&c);
  if (bits & kHookApplicationQuit) quitHooks_.Add(&c);
  if (!c.started_) startQueue_.emplace_back(&c);
}

void Runtime::OnComponentDisabled(Component& c) {
  const uint32_t bits = c.hookBits_;
  if (bits & kHookUpdate) update_.Remove(&c);
  if (bits & kHookLateUpdate) lateUpdate_.Remove(&c);
  if (bits & kHookFixedUpdate) fixedUpdate_.Remove(&c);
  if (bits & kHookApplicationPause) pauseHooks_.Remove(&c);
  if (bits & kHookApplicationQuit) quitHooks_.Remove(&c);
}

void Runtime::Destroy(Object* obj, float delay) {
  if (!obj) return;
  if (delay > 0.f) {
    timedDestroys_.push_back({RefBase(Ref<Object>(obj)), clock_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->destroyRequested_) return;
    go->destroyRequested_ = true;
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->destroyRequested_) return;
    c->destroyRequested_ = true;
  } else {
    Debug::LogError("Destroy: only game objects and components can be destroyed");
    return;
  }
  destroyQueue_.push_back({Ref<Object>(obj), nullptr});
}

void Runtime::Recycle(GameObject* go, Component& keeper) {
  if (!go || go->destroyRequested_) return;
  assert(dynamic_cast<Recycler*>(&keeper) && "Recycle: the keeper must be a Recycler");
  go->destroyRequested_ = true;
  destroyQueue_.push_back({Ref<Object>(go), Ref<Component>(&keeper)});
}

void Runtime::ProcessDestroyQueue() {
  // Double buffered: the batch being destroyed and the queue that destroying it
  // refills swap storage, and both keep their capacity for the next frame.
  std::vector<Doomed> batch = std::move(destroyBatch_);
  while (!destroyQueue_.empty()) {
    batch.swap(destroyQueue_);
    for (const Doomed& doomed : batch) {
      Object* obj = doomed.target.object();
      if (!obj) continue;
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (Component* keeper = doomed.keeper.get(); keeper && !keeper->destroyRequested_ && !tearingDown_)
          RecycleImmediate(go, *keeper);
        else
          DestroyImmediate(go);
      } else {
        DestroyImmediate(static_cast<Component*>(obj));
      }
    }
    batch.clear();
  }
  destroyBatch_ = std::move(batch);
}

void Runtime::RunTimedDestroys() {
  if (timedDestroys_.empty()) return;
  std::vector<TimedDestroy> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
    if (!t.target) return true;
    if (t.due > clock_.time) return false;
    due.push_back(t);
    return true;
  });
  for (const TimedDestroy& t : due) Destroy(t.target.object(), 0.f);
}

namespace {
void CollectSubtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(go);
  for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

void Runtime::DestroyImmediate(GameObject* go) {
  if (!go) return;
  go->destroyRequested_ = true;
  // Disable first (OnDisable), then OnDestroy for everything that woke up.
  go->ApplyActivation(false);
  // The tree's list borrows the runtime's spare storage. The hooks below may
  // destroy other objects at once, re-entering here: such a call finds the spare
  // gone (empty) and makes its own list, and whichever list ends up bigger is
  // handed back.
  std::vector<Ref<GameObject>> tree = std::move(destroyTree_);
  tree.clear();
  CollectSubtree(go, tree);
  for (const Ref<GameObject>& g : tree) {
    if (!g) continue;
    g->destroyRequested_ = true;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component& comp = *g->components_[i];
      comp.destroyRequested_ = true;
      if (comp.awoken_) comp.OnDestroy();
      if (!g) break;
    }
  }
  if (!Object::IsAlive(go->handle())) {
    GiveBackTree(tree);
    return;
  }
  // Detach, then free the tree as it stands now.
  if (go->transform_.parent_)
    go->transform_.DetachFromParent();
  else if (go->scene_)
    go->scene_->RemoveRoot(go);
  tree.clear();
  CollectSubtree(go, tree);
  for (const Ref<GameObject>& g : tree) {
    for (const auto& comp : g->components_) {
      StopRoutines(*comp);
      CancelInvoke(*comp, nullptr);
    }
  }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it)
    if (GameObject* g = it->get()) FreeObject(g);
  GiveBackTree(tree);
}

namespace {
// Every object of the tree, its transform and its components get new handles:
// what named them reads null, as it would after a destroy.
void RenewHandles(GameObject& g, auto& renew) {
  renew(g);
  for (Transform* c : g.transform()->children()) RenewHandles(*c->gameObject(), renew);
}
}  // namespace

void Runtime::RecycleImmediate(GameObject* go, Component& keeper) {
  // As DestroyImmediate: OnDisable first (colliders leave the physics world
  // in the same order as a destroyed tree's would), then out of the scene.
  go->destroyRequested_ = true;
  const ObjectHandle handle = go->handle();
  go->ApplyActivation(false);
  if (!Object::IsAlive(handle)) return;  // a hook destroyed it at once
  if (go->transform_.parent_)
    go->transform_.DetachFromParent();
  else if (go->scene_)
    go->scene_->RemoveRoot(go);
  go->SetSceneRecursive(nullptr);
  auto renew = [this](GameObject& g) {
    for (const auto& comp : g.components_) {
      StopRoutines(*comp);
      CancelInvoke(*comp, nullptr);
    }
    g.TakeNewHandle();
    g.transform_.TakeNewHandle();
    for (const auto& comp : g.components_) comp->TakeNewHandle();
  };
  RenewHandles(*go, renew);
  go->destroyRequested_ = false;
  if (!dynamic_cast<Recycler&>(keeper).TakeBack(*go)) DestroyImmediate(go);
}

void Runtime::GiveBackTree(std::vector<Ref<GameObject>>& tree) {
  tree.clear();
  if (tree.capacity() > destroyTree_.capacity()) destroyTree_ = std::move(tree);
}

void Runtime::DestroyImmediate(Component* c) {
  if (!c) return;
  GameObject* go = c->gameObject_;
  c->destroyRequested_ = true;
  GameObject::DeactivateComponent(*c);
  if (c->awoken_) c->OnDestroy();
  StopRoutines(*c);
  CancelInvoke(*c, nullptr);
  if (!go) return;
  auto& comps = go->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
}

void Runtime::FreeObject(GameObject* go) {
  // Components first, in reverse order of addition, while the object still exists.
  while (!go->components_.empty()) go->components_.pop_back();
  const size_t index = go->storeIndex_;
  assert(index < objects_.size() && objects_[index].get() == go);
  if (index != objects_.size() - 1) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->storeIndex_ = index;
  }
  objects_.pop_back();
}

// --- routines and delayed calls ------------------------------------------------------

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
  return routines_.Start(owner, std::move(routine));
}
void Runtime::StopRoutine(RoutineId id) { routines_.Stop(id); }
void Runtime::StopRoutines(const Component& owner) { routines_.StopAll(owner); }
void Runtime::StopRoutinesOf(const GameObject& go) { routines_.StopAllOf(go); }

void Runtime::AddInvoke(Component& owner, const std::string& name, float delay, float rate, bool realtime,
                        std::function<void()> method) {
  invokes_.Add(owner, name, delay, rate, realtime, std::move(method));
}
bool Runtime::IsInvoking(const Component& owner, const std::string* name) const {
  return invokes_.IsInvoking(owner, name);
}
void Runtime::CancelInvoke(const Component& owner, const std::string* name) { invokes_.Cancel(owner, name); }

}  // namespace zv
