#pragma once
// The game clock. deltaTime is scaled by timeScale (0 while an advertisement is
// on screen); the unscaled values and realtimeSinceStartup are not. All values
// advance per frame from the frame time the runner passes in, so a headless run
// with a fixed frame time is repeatable.
#include <cstdint>

namespace zv {

struct Clock {
  float timeScale = 1.f;
  float deltaTime = 0.f;          // seconds of game time this frame
  float unscaledDeltaTime = 0.f;  // seconds of real time this frame
  double time = 0.0;              // game seconds at the start of this frame
  double unscaledTime = 0.0;      // real seconds at the start of this frame
  double fixedTime = 0.0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;  // longer frames are cut here (game time only)
  uint64_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0.0;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
};

}  // namespace zv
