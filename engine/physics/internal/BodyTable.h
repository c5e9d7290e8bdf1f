#pragma once
// The records of every collider in the physics world, in reusable slots, with
// dense lists of the slots that are held and of the dynamic bodies (private to
// engine/physics). A record's slot index is the user index of its Bullet object.
#include <cstdint>
#include <vector>

#include "engine/physics/internal/PhysicsBody.h"

namespace zv {

class BodyTable {
 public:
  PhysicsBody& at(int32_t slot) { return bodies_[static_cast<size_t>(slot)]; }
  const PhysicsBody& at(int32_t slot) const { return bodies_[static_cast<size_t>(slot)]; }
  // True while `slot` is held by the stay that `serial` names.
  bool IsCurrent(int32_t slot, uint32_t serial) const {
    return slot >= 0 && static_cast<size_t>(slot) < bodies_.size() && serial != 0 && at(slot).serial == serial;
  }

  // Takes a free slot for a collider joining the world; it gets a fresh serial
  // and a place in the held list.
  int32_t Hold(Collider& collider);
  // Ends the stay: the record no longer names its collider (the Bullet objects
  // may still wait for removal).
  void Unhold(int32_t slot);
  // Returns a slot whose Bullet objects are gone to the free list.
  void Release(int32_t slot);

  void AddDynamic(int32_t slot);
  void RemoveDynamic(int32_t slot);

  const std::vector<int32_t>& held() const { return held_; }
  const std::vector<int32_t>& dynamicBodies() const { return dynamic_; }

 private:
  static void RemoveFrom(std::vector<int32_t>& list, int32_t& index, BodyTable& table, int32_t PhysicsBody::*field);

  std::vector<PhysicsBody> bodies_;
  std::vector<int32_t> free_;
  std::vector<int32_t> held_;
  std::vector<int32_t> dynamic_;
  uint32_t nextSerial_ = 0;
};

}  // namespace zv
