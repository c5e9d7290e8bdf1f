/*
 * Copies in progress nest per thread: the constructor makes itself the active one, the destructor
 * restores the one before, and each noted ref goes to the innermost. Apply works through stored
 * addresses, so the noted refs must still be in place when it runs.
 */
#include "engine/core/InstantiateRemap.h"

namespace zv {

thread_local InstantiateRemap* InstantiateRemap::active_ = nullptr;

InstantiateRemap::InstantiateRemap() : previous_(active_) { active_ = this; }
InstantiateRemap::~InstantiateRemap() { active_ = previous_; }

void InstantiateRemap::Map(Object* original, Object* copy) { copies_[original] = copy; }

void InstantiateRemap::NoteCopiedRef(RefBase* ref) {
  if (active_) active_->refs_.push_back(ref);
}

void InstantiateRemap::Apply() {
  for (RefBase* ref : refs_) {
    Object* target = ref->object();
    // A null ref, or one to an object that was not mapped, keeps its target.
    if (!target) continue;
    auto it = copies_.find(target);
    if (it == copies_.end()) continue;
    Object* copy = it->second;
    // The copy has the same concrete type, so T sits at the same offset in it.
    auto offset = static_cast<char*>(ref->typed_) - reinterpret_cast<char*>(ref->object_);
    ref->object_ = copy;
    ref->typed_ = reinterpret_cast<char*>(copy) + offset;
    ref->handle_ = copy->handle();
  }
  refs_.clear();
}

}  // namespace zv
