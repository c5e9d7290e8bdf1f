#pragma once
// An engine service that takes part in the frame (input, physics, tweens,
// rendering, audio). The runtime owns its systems and calls them at fixed
// places of the frame; a system overrides only the stages it needs.
namespace zv {

class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  // Stage 1: read real or scripted input.
  virtual void PollInput() {}
  // Stage 2, once per fixed step after FixedUpdate: advance by `dt` seconds of game time.
  virtual void FixedStep(float /*dt*/) {}
  // Stage 4, after timed routines and delayed calls (tweens run here).
  virtual void Animate() {}
  // Stage 4, after Animate: pose animated figures (their own profiler stage).
  virtual void Pose() {}
  // Stage 6, after destruction: the frame's steps are over (saved documents commit).
  virtual void EndStep() {}
  // Stage 7, after destruction: draw the frame.
  virtual void Render() {}
  // Lifecycle notices.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // The graphics context was lost and a new one made (a phone that paused, a
  // driver reset): whatever lived in the old one must be made again.
  virtual void OnGraphicsContextReset() {}
  // The system is short of memory: drop what can be made again.
  virtual void OnLowMemory() {}
};

}  // namespace zv
