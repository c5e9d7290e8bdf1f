/*
 * Ties a component to its owning object and to the current Runtime. Enabling and disabling go
 * through GameObject, while routines and delayed calls are handed to the Runtime with this
 * component as their owner. With no current Runtime those calls do nothing and IsInvoking answers
 * false.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace zv {

// gameObject_ is not copied, so transform() gives null until the copy gets an owner.
Component::Component(const Component& other)
    : Object(other),
      enabled_(other.enabled_),
      hookBits_(other.hookBits_),
      cloner_(other.cloner_),
      typeKey_(other.typeKey_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// On an inactive object only the flag changes. It is stored before the activation step, so code
// run there reads the new value.
void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (value)
    GameObject::ActivateComponent(*this);
  else
    GameObject::DeactivateComponent(*this);
}

// An id of 0 means that nothing was started.
RoutineId Component::StartRoutine(Routine routine) {
  Runtime* rt = Runtime::Current();
  if (!rt || !gameObject_ || !gameObject_->activeInHierarchy()) return 0;  // like an inactive object: nothing runs
  return rt->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (Runtime* rt = Runtime::Current()) rt->StopRoutine(id);
}

void Component::StopAllRoutines() {
  if (Runtime* rt = Runtime::Current()) rt->StopRoutines(*this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> method) {
  if (Runtime* rt = Runtime::Current()) rt->AddInvoke(*this, name, delay, 0.f, false, std::move(method));
}

// Only the rate differs from Invoke, so a rate of 0 passes exactly what a single call does.
void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> method) {
  if (Runtime* rt = Runtime::Current()) rt->AddInvoke(*this, name, delay, rate, false, std::move(method));
}

void Component::InvokeRealtime(const std::string& name, float delay, std::function<void()> method) {
  if (Runtime* rt = Runtime::Current()) rt->AddInvoke(*this, name, delay, 0.f, true, std::move(method));
}

bool Component::IsInvoking(const std::string& name) const {
  Runtime* rt = Runtime::Current();
  return rt && rt->IsInvoking(*this, &name);
}

void Component::CancelInvoke(const std::string& name) {
  if (Runtime* rt = Runtime::Current()) rt->CancelInvoke(*this, &name);
}

void Component::CancelInvoke() {
  if (Runtime* rt = Runtime::Current()) rt->CancelInvoke(*this, nullptr);
}

}  // namespace zv
