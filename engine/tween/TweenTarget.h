#pragma once
// What a tween animates or depends on, held without keeping it alive: a scene
// object (by its generational handle) or a shared resource such as a material
// (by a weak pointer). A tween whose target is gone stops at its next update
// without touching it. The target is also the key for Tweens::Kill(target).
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace zv {

class TweenTarget {
 public:
  TweenTarget() = default;
  // A scene object (game object, transform, component); null means no target.
  TweenTarget(const Object* object) : handle_(object ? object->handle() : ObjectHandle{}), key_(object) {}
  // A Ref's object; a Ref that already reads null makes a target that is gone.
  TweenTarget(const RefBase& ref) : handle_(ref.handle()), key_(ref.object()) {}
  // A resource owned by shared pointers (materials, textures); null means no target.
  template <class T>
  TweenTarget(const std::shared_ptr<T>& shared) : shared_(shared), key_(shared.get()), isShared_(shared != nullptr) {}
  // A resource seen through a weak pointer; an expired one makes a target that is gone.
  template <class T>
  TweenTarget(const std::weak_ptr<T>& weak) : shared_(weak), key_(weak.lock().get()), isShared_(true) {}

  // True when a target was given at all.
  bool set() const { return handle_.generation != 0 || isShared_; }
  // False once a given target has been freed; true when none was given.
  bool alive() const {
    if (handle_.generation != 0 && !Object::IsAlive(handle_)) return false;
    return !isShared_ || !shared_.expired();
  }
  // Identity for killing by target (the object's or resource's address).
  const void* key() const { return key_; }
  // The scene object's handle (none for resources).
  ObjectHandle handle() const { return handle_; }
  bool isShared() const { return isShared_; }

 private:
  ObjectHandle handle_;
  std::weak_ptr<const void> shared_;
  const void* key_ = nullptr;
  bool isShared_ = false;
};

}  // namespace zv
