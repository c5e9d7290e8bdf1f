/*
 * Hands out record slots and keeps the held and dynamic lists dense. A slot goes through Hold,
 * Unhold and Release in that order; between the last two its Bullet objects may still exist, so it
 * cannot be reused yet.
 */
#include "engine/physics/internal/BodyTable.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace zv {

int32_t BodyTable::Hold(Collider& collider) {
  int32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<int32_t>(bodies_.size());
    // Growing may move the records, so a reference from at() must not be kept across Hold.
    bodies_.emplace_back();
  }
  PhysicsBody& b = at(slot);
  assert(!b.object && "a slot is reused only after its Bullet objects are gone");
  b = PhysicsBody{};
  b.collider = &collider;
  b.gameObject = collider.gameObject();
  b.transform = collider.transform();
  if (++nextSerial_ == 0) nextSerial_ = 1;  // 0 means "no stay"
  b.serial = nextSerial_;
  b.heldIndex = static_cast<int32_t>(held_.size());
  held_.push_back(slot);
  return slot;
}

// Fills the gap with the last entry, so removal takes constant time but does not keep order.
// Removing index 0 from {4, 7, 9} leaves {9, 7}, and record 9 now stores index 0. A negative index
// means the slot is not listed.
void BodyTable::RemoveFrom(std::vector<int32_t>& list, int32_t& index, BodyTable& table, int32_t PhysicsBody::*field) {
  if (index < 0) return;
  const int32_t moved = list.back();
  list[static_cast<size_t>(index)] = moved;
  table.at(moved).*field = index;
  list.pop_back();
  // Must come last: when the removed entry is itself the last one, the line that updates the moved
  // record writes to this same field.
  index = -1;
}

void BodyTable::Unhold(int32_t slot) {
  PhysicsBody& b = at(slot);
  RemoveFrom(held_, b.heldIndex, *this, &PhysicsBody::heldIndex);
  b.collider = nullptr;
  b.gameObject = nullptr;
  b.transform = nullptr;
  b.rigidBody = nullptr;
  // No stay has serial 0, so IsCurrent now refuses anything that still names the old one.
  b.serial = 0;
}

void BodyTable::Release(int32_t slot) {
  PhysicsBody& b = at(slot);
  assert(b.serial == 0 && !b.inBullet);
  // The object goes before the shape it points to.
  b.object.reset();
  b.shape.reset();
  free_.push_back(slot);
}

void BodyTable::AddDynamic(int32_t slot) {
  PhysicsBody& b = at(slot);
  if (b.dynamicIndex >= 0) return;
  b.dynamicIndex = static_cast<int32_t>(dynamic_.size());
  dynamic_.push_back(slot);
}

void BodyTable::RemoveDynamic(int32_t slot) {
  RemoveFrom(dynamic_, at(slot).dynamicIndex, *this, &PhysicsBody::dynamicIndex);
}

}  // namespace zv
