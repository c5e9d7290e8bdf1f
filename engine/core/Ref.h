#pragma once
// Ref<T>: a weak handle to a scene object. It reads as null once the object is
// freed (the end of the frame in which it was destroyed). Keep a Ref, never a
// raw pointer, to a scene object across frames.
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace zv {

class RefBase {
 public:
  RefBase() = default;
  RefBase(const RefBase& other);
  // Moving is copying (a Ref owns nothing), but never throws, so lists and
  // in-place callbacks (InlineFunction) can move Refs without the heap. Noting
  // the Ref for a running Instantiate can only fail when memory is out.
  RefBase(RefBase&& other) noexcept;
  RefBase& operator=(const RefBase& other) = default;
  RefBase& operator=(RefBase&& other) noexcept = default;

  Object* object() const { return Object::IsAlive(handle_) ? object_ : nullptr; }
  ObjectHandle handle() const { return handle_; }
  explicit operator bool() const { return Object::IsAlive(handle_); }

 protected:
  RefBase(Object* object, void* typed)
      : object_(object), typed_(typed), handle_(object ? object->handle() : ObjectHandle{}) {}
  void* typed() const { return Object::IsAlive(handle_) ? typed_ : nullptr; }

 private:
  friend class InstantiateRemap;
  Object* object_ = nullptr;
  void* typed_ = nullptr;  // the same object seen as T (may differ from object_ by a base offset)
  ObjectHandle handle_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Needs T complete; reading a Ref does not.
  Ref(T* ptr) : RefBase(ToObject(ptr), ptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return static_cast<T*>(typed()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  static Object* ToObject(U* p) {
    if constexpr (std::is_base_of_v<Object, U>)
      return p;
    else
      return dynamic_cast<Object*>(p);
  }
};

}  // namespace zv
