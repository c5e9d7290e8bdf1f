#pragma once
// Base of everything that lives in a scene (game objects and components).
// Each Object carries a generational handle so that a Ref<T> can tell when the
// object it names has been freed, without keeping it alive.
#include <cstdint>
#include <string>

namespace zv {

struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectHandle&) const = default;
};

class Object {
 public:
  Object();
  // A copy is a new object with a handle of its own (Instantiate copies components).
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectHandle handle() const { return handle_; }
  // Creation order of this object; hooks run in this order.
  uint64_t creationSerial() const { return serial_; }

  // True while the object has not been freed.
  static bool IsAlive(ObjectHandle h);

 protected:
  // For objects kept in a pool (Runtime::Recycle, Reinstate): a new handle, so
  // that every Ref to the object reads null as after a destroy; and the next
  // creation serial, so that a reused object runs its hooks in the place a new
  // copy would.
  void TakeNewHandle();
  void TakeNewSerial();

 private:
  friend class GameObject;
  friend class Runtime;
  ObjectHandle handle_;
  uint64_t serial_;
};

// Schedules `obj` (a GameObject or a Component) for destruction at the end of
// the frame, or after `delay` seconds of game time.
void Destroy(Object* obj, float delay = 0.f);

}  // namespace zv
