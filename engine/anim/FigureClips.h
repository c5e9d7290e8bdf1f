#pragma once
// The procedural motions of the game's figures and the two controllers built
// from them. People: layer 0 "Base" with "Idle" (the default), "Run" and
// "Climb"; layer 1 "Overlay" with "Empty" (the default, drives nothing) and
// "Dig", which swings the arms and body once and returns to "Empty" while the
// legs go on with layer 0. Pets: layer 0 with "Idle_A" (the default) and "Run".
#include <memory>

namespace zv {

class AnimationClip;
class AnimatorController;

class FigureClips {
 public:
  // --- people -----------------------------------------------------------------------
  static std::shared_ptr<AnimationClip> Idle();   // breathing, 2 s loop
  static std::shared_ptr<AnimationClip> Run();    // legs and arms swinging, 0.6 s loop
  static std::shared_ptr<AnimationClip> Climb();  // hand over hand up a ladder, 0.8 s loop
  static std::shared_ptr<AnimationClip> Dig();    // one shovel stroke, 0.45 s
  // --- pets -------------------------------------------------------------------------
  static std::shared_ptr<AnimationClip> PetIdle();  // "Idle_A": bobbing and tail wag, 1.6 s loop
  static std::shared_ptr<AnimationClip> PetRun();   // four-legged trot, 0.4 s loop

  static std::shared_ptr<AnimatorController> PersonController();
  static std::shared_ptr<AnimatorController> PetController();
};

}  // namespace zv
