#pragma once
// Component: behaviour attached to a GameObject. Override only the hooks you
// use; the runtime visits a per-frame hook (Update, LateUpdate, FixedUpdate) only
// for components whose class overrides it, so idle components cost nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace zv {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;

// Which optional hooks a component class overrides (filled in by AddComponent<T>).
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookApplicationPause = 1u << 3,
  kHookApplicationQuit = 1u << 4,
};

using RoutineId = uint64_t;

class Component : public Object {
 public:
  Component() = default;
  // Copies carry the authored fields only; lifecycle state starts fresh.
  Component(const Component& other);
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  // The component's own switch; Behaviours with enabled false get no hooks.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledDelivered_; }

  // --- lifecycle hooks -------------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}
  virtual void OnCollisionExit(Collision&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // --- timed routines ----------------------------------------------------------
  // Runs `routine` on this component until its first wait, then each frame after
  // Update when its wait is over. Stops when the component is destroyed or its
  // object deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // --- delayed calls by name ---------------------------------------------------
  // Calls `method` once after `delay` seconds of game time (halts at time scale 0).
  void Invoke(const std::string& name, float delay, std::function<void()> method);
  // Calls `method` after `delay`, then every `rate` seconds of game time.
  void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> method);
  // The same on real time, unaffected by the time scale.
  void InvokeRealtime(const std::string& name, float delay, std::function<void()> method);
  bool IsInvoking(const std::string& name) const;
  void CancelInvoke(const std::string& name);
  void CancelInvoke();

  // Convenience lookups through the owner.
  template <class T>
  T* GetComponent() const;

  uint32_t hookBits() const { return hookBits_; }
  // TypeKey of the component's own class (as added or copied).
  const void* typeKey() const { return typeKey_; }

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledDelivered_ = false;  // OnEnable delivered, OnDisable not yet
  bool destroyRequested_ = false;
  uint32_t hookBits_ = 0;
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
  const void* typeKey_ = nullptr;
};

namespace detail {
// A hook counts as overridden when &T::Hook names a member of a class other than
// Component (hooks must be public for this test to see them).
template <class T>
constexpr uint32_t HookBitsOf() {
  uint32_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) bits |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) bits |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) bits |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), decltype(&Component::OnApplicationPause)>)
    bits |= kHookApplicationPause;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), decltype(&Component::OnApplicationQuit)>)
    bits |= kHookApplicationQuit;
  return bits;
}
}  // namespace detail

}  // namespace zv
