/*
 * Keeps enabled animators in an unordered list, with each one's index stored in its slot_, and
 * steps them once per Pose call.
 */
#include "engine/anim/AnimatorSystem.h"

#include <cassert>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"

namespace zv {

AnimatorSystem& AnimatorSystem::Current() {
  Runtime* rt = Runtime::Current();
  assert(rt && "animators need a runtime: make a zv::Runtime first");
  AnimatorSystem* sys = rt->GetSystem<AnimatorSystem>();
  return sys ? *sys : rt->AddSystem<AnimatorSystem>();
}

AnimatorSystem* AnimatorSystem::Existing() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Add(Animator& a) {
  if (a.slot_ >= 0) return;
  a.slot_ = static_cast<int>(animators_.size());
  animators_.push_back(&a);
}

void AnimatorSystem::Remove(Animator& a) {
  if (a.slot_ < 0) return;
  const auto slot = static_cast<size_t>(a.slot_);
  // The last animator fills the gap: removing slot 1 of 4 moves slot 3 there. If `a` is itself the
  // last, `moved` is `a`, so its slot must be cleared after this.
  Animator* moved = animators_.back();
  animators_[slot] = moved;
  moved->slot_ = a.slot_;
  animators_.pop_back();
  a.slot_ = -1;
}

void AnimatorSystem::Pose() {
  // Posing moves joints only: no hook runs, so the list cannot change meanwhile.
  for (Animator* a : animators_) a->Step();
}

}  // namespace zv
