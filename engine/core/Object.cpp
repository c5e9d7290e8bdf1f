#include "engine/core/Object.h"

#include <vector>

#include "engine/core/InstantiateRemap.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace zv {
namespace {

// Slot table behind every handle. A slot's generation grows when its object is
// freed, so stale handles never match again. Main thread only.
struct HandleTable {
  std::vector<uint32_t> generations{0};  // slot 0 is never used
  std::vector<uint32_t> freeSlots;
  uint64_t nextSerial = 1;

  ObjectHandle Allocate() {
    uint32_t index;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
    } else {
      index = static_cast<uint32_t>(generations.size());
      generations.push_back(0);
      // Room for every slot to come back, so freeing an object never allocates
      // (a sale frees a mine a frame without making one).
      freeSlots.reserve(generations.capacity());
    }
    uint32_t& gen = generations[index];
    gen = gen + 1 == 0 ? 1 : gen + 1;
    return {index, gen};
  }

  void Release(ObjectHandle h) {
    if (h.index >= generations.size() || generations[h.index] != h.generation) return;
    generations[h.index] += 1;  // odd/even does not matter; it only must not match
    if (generations[h.index] == 0) generations[h.index] = 1;
    freeSlots.push_back(h.index);
  }
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() : handle_(Table().Allocate()), serial_(Table().nextSerial++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { Table().Release(handle_); }

void Object::TakeNewHandle() {
  // Released first: the slot comes straight back with a new generation, so a
  // pooled object's new handle never grows the table.
  Table().Release(handle_);
  handle_ = Table().Allocate();
}

void Object::TakeNewSerial() { serial_ = Table().nextSerial++; }

bool Object::IsAlive(ObjectHandle h) {
  const auto& gens = Table().generations;
  return h.generation != 0 && h.index < gens.size() && gens[h.index] == h.generation;
}

RefBase::RefBase(const RefBase& other) : object_(other.object_), typed_(other.typed_), handle_(other.handle_) {
  InstantiateRemap::NoteCopiedRef(this);
}

RefBase::RefBase(RefBase&& other) noexcept : object_(other.object_), typed_(other.typed_), handle_(other.handle_) {
  InstantiateRemap::NoteCopiedRef(this);
}

void Destroy(Object* obj, float delay) {
  if (obj && Runtime::Current()) Runtime::Current()->Destroy(obj, delay);
}

}  // namespace zv
