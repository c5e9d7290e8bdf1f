#pragma once
// AnimatorSystem: advances and poses every enabled, started Animator once a
// frame, after the per-frame hooks, routines and tweens and before LateUpdate
// (the runtime's animation stage), so that LateUpdate sees this frame's poses
// and the profiler can tell figure animation apart from the game's own work.
#include <cstddef>
#include <vector>

#include "engine/core/RuntimeSystem.h"

namespace zv {

class Animator;

class AnimatorSystem : public RuntimeSystem {
 public:
  // The current runtime's system, made on first use.
  static AnimatorSystem& Current();
  // The current runtime's system, or null while no animator was enabled.
  static AnimatorSystem* Existing();

  void Add(Animator& a);
  void Remove(Animator& a);
  size_t animatorCount() const { return animators_.size(); }

  void Pose() override;

 private:
  std::vector<Animator*> animators_;  // enabled animators; each knows its slot
};

}  // namespace zv
