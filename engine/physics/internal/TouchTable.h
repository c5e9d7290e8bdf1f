#pragma once
// The pairs of colliders touching after the last step, keyed by the serials of
// the two stays (private to engine/physics). Open addressing with linear
// probing; removed entries leave tombstones until the next rehash, so that a
// sweep can remove while it walks.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zv {

class TouchTable {
 public:
  struct Entry {
    uint64_t key = 0;    // older serial in the high half; 0 empty, 1 removed
    uint32_t stamp = 0;  // step at which the pair was last seen touching
    uint8_t kind = 0;
    int32_t slotA = -1, slotB = -1;
  };

  // The entry for `key`; a new one (stamp 0) when absent, telling so in `inserted`.
  Entry& FindOrInsert(uint64_t key, bool& inserted);
  // The entry for `key`, or null.
  Entry* Find(uint64_t key);
  // Removes every entry for which `drop(entry)` returns true.
  template <class F>
  void RemoveIf(F&& drop) {
    for (Entry& e : slots_) {
      if (e.key <= kRemoved || !drop(e)) continue;
      e.key = kRemoved;
      --count_;
      ++removed_;
    }
  }
  size_t size() const { return count_; }

 private:
  static constexpr uint64_t kEmpty = 0, kRemoved = 1;
  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
  void Rehash(size_t capacity);

  std::vector<Entry> slots_;
  std::vector<Entry> scratch_;  // the previous table, kept so that a rehash does not allocate
  size_t count_ = 0, removed_ = 0;
  int shift_ = 64;
};

}  // namespace zv
