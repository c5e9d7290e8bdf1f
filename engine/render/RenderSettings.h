#pragma once
// The look of the world: the sky gradient, the one sun, the soft ambient light
// and the distance fog. One set per runtime; content sets it per land.
#include "engine/core/MathTypes.h"

namespace zv {

struct RenderSettings {
  Color skyTopColor{0.38f, 0.66f, 0.95f, 1};
  Color skyHorizonColor{0.80f, 0.91f, 0.98f, 1};
  // Ambient light from above and from below (a hemisphere light).
  Color ambientSkyColor{0.62f, 0.68f, 0.78f, 1};
  Color ambientGroundColor{0.42f, 0.38f, 0.36f, 1};
  // The direction the sunlight travels (from the sun towards the ground).
  Vector3 sunDirection{0.35f, -0.8f, 0.45f};
  Color sunColor{1.0f, 0.96f, 0.88f, 1};
  float sunIntensity = 0.65f;
  // Linear fog towards the horizon colour between these distances from the camera.
  bool fog = true;
  float fogStart = 40.f;
  float fogEnd = 140.f;

  // The settings of the current runtime (defaults when there is none).
  static RenderSettings& Current();
};

}  // namespace zv
