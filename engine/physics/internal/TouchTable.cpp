/*
 * Probing in this power-of-two table ends at the first empty slot, so the loops need one to exist;
 * FindOrInsert ensures it by rehashing before more than half the slots are used.
 */
#include "engine/physics/internal/TouchTable.h"

#include <algorithm>
#include <bit>

namespace zv {

TouchTable::Entry& TouchTable::FindOrInsert(uint64_t key, bool& inserted) {
  // Tombstones count as used: 10 live and 22 removed in 64 slots rehash at 64 again, just clearing
  // them. Earlier Entry references then go stale.
  if ((count_ + removed_ + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(64, std::bit_ceil((count_ + 1) * 4)));
  const size_t mask = slots_.size() - 1;
  Entry* reusable = nullptr;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    Entry& e = slots_[i];
    if (e.key == key) {
      inserted = false;
      return e;
    }
    // Only remembered, as the key may still sit further along.
    if (e.key == kRemoved && !reusable) reusable = &e;
    if (e.key == kEmpty) {
      Entry& slot = reusable ? *reusable : e;
      if (reusable) --removed_;
      slot = Entry{key};
      ++count_;
      inserted = true;
      return slot;
    }
  }
}

TouchTable::Entry* TouchTable::Find(uint64_t key) {
  if (count_ == 0) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    Entry& e = slots_[i];
    if (e.key == key) return &e;
    if (e.key == kEmpty) return nullptr;
  }
}

void TouchTable::Rehash(size_t capacity) {
  scratch_.swap(slots_);
  slots_.assign(capacity, Entry{});
  // Home keeps the top bits: 64 slots give shift 58, six bits.
  shift_ = 64 - std::countr_zero(capacity);
  count_ = removed_ = 0;
  const size_t mask = capacity - 1;
  for (const Entry& e : scratch_) {
    if (e.key <= kRemoved) continue;
    size_t i = Home(e.key);
    while (slots_[i].key != kEmpty) i = (i + 1) & mask;
    slots_[i] = e;
    ++count_;
  }
}

}  // namespace zv
