/*
 * Collects watched transforms that changed, each at most once. Transform's MarkDirty calls Note;
 * the reader walks changed() and then calls ClearChanged. Each listed transform stores its own
 * place in changedIndex_, so listing and removal need no search.
 */
#include "engine/core/TransformWatcher.h"

#include <cassert>

#include "engine/core/Transform.h"

namespace zv {

TransformWatcher::~TransformWatcher() {
  for (Transform* t : changed_) t->changedIndex_ = Transform::kNotChanged;
}

bool TransformWatcher::Watch(Transform& t) {
  assert((!t.watcher_ || t.watcher_ == this) && "a transform is watched by one watcher at a time");
  if (t.watcher_ && t.watcher_ != this) return false;
  t.watcher_ = this;
  // Watching alone does not list t, so changed() says nothing yet of its present placement.
  ++t.watchCount_;
  return true;
}

void TransformWatcher::Unwatch(Transform& t) {
  if (t.watcher_ != this || t.watchCount_ == 0) return;
  if (--t.watchCount_ == 0) UnwatchAll(t);
}

void TransformWatcher::UnwatchAll(Transform& t) {
  if (t.watcher_ != this) return;
  Forget(t);
  t.watcher_ = nullptr;
  t.watchCount_ = 0;
}

void TransformWatcher::ClearChanged() {
  for (Transform* t : changed_) t->changedIndex_ = Transform::kNotChanged;
  changed_.clear();
}

void TransformWatcher::Note(Transform& t) {
  if (t.changedIndex_ != Transform::kNotChanged) return;
  t.changedIndex_ = uint32_t(changed_.size());
  changed_.push_back(&t);
}

void TransformWatcher::Forget(Transform& t) {
  const uint32_t i = t.changedIndex_;
  if (i == Transform::kNotChanged) return;
  t.changedIndex_ = Transform::kNotChanged;
  // Order is not kept: forgetting A in [A, B, C] gives [C, B], and C's index becomes 0.
  if (i + 1 != changed_.size()) {  // the last entry fills the hole
    changed_[i] = changed_.back();
    changed_[i]->changedIndex_ = i;
  }
  changed_.pop_back();
}

}  // namespace zv
