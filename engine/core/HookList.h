#pragma once
// Components that take one per-frame hook, kept in creation order. Removal during
// a walk leaves a hole that is swept after the walk; additions during a walk wait
// until it ends, so a walk visits each component at most once.
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace zv {

class HookList {
 public:
  void Add(Component* c);
  void Remove(Component* c);

  // Calls visit(component) for each live entry, in creation order.
  template <class F>
  void Walk(F&& visit) {
    walking_ = true;
    for (size_t i = 0; i < items_.size(); ++i)
      if (Component* c = items_[i]) visit(*c);
    walking_ = false;
    Settle();
  }
  size_t size() const { return items_.size() - holes_; }

 private:
  static bool Before(const Component* a, const Component* b) { return a->creationSerial() < b->creationSerial(); }
  void Settle();

  std::vector<Component*> items_;
  std::vector<Component*> pending_;
  size_t holes_ = 0;
  bool walking_ = false;
};

inline void HookList::Add(Component* c) {
  if (walking_) {
    pending_.push_back(c);
    return;
  }
  if (items_.empty() || Before(items_.back(), c))
    items_.push_back(c);
  else
    items_.insert(std::upper_bound(items_.begin(), items_.end(), c, Before), c);
}

inline void HookList::Remove(Component* c) {
  auto it = std::find(pending_.begin(), pending_.end(), c);
  if (it != pending_.end()) {
    pending_.erase(it);
    return;
  }
  if (walking_) {  // holes may sit anywhere during a walk: search plainly
    auto pos = std::find(items_.begin(), items_.end(), c);
    if (pos != items_.end()) {
      *pos = nullptr;
      ++holes_;
    }
    return;
  }
  // Outside a walk there are no holes and the list is sorted.
  auto pos = std::lower_bound(items_.begin(), items_.end(), c, Before);
  if (pos != items_.end() && *pos == c) items_.erase(pos);
}

inline void HookList::Settle() {
  if (holes_) {
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    holes_ = 0;
  }
  if (!pending_.empty()) {
    std::vector<Component*> add;
    add.swap(pending_);
    for (Component* c : add) Add(c);
  }
}

}  // namespace zv
