/*
 * Precomputes a shake as a list of offsets and reads it back by linear interpolation. Random
 * numbers are drawn only in Build, so Evaluate repeats its result for the same progress.
 */
#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace zv {

void ShakeCurve::Build(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
  swings_.clear();
  // 0.5 s at vibrato 10 gives 5 swings; the minimum of 2 lets even a very short shake swing both
  // ways.
  const int count = std::max(2, static_cast<int>(std::lround(std::max(0.f, duration) * static_cast<float>(vibrato))));
  const float shortfall = std::clamp(randomness, 0.f, 180.f) / 180.f;
  // Each axis starts on a random side, then alternates.
  Vector3 side{Random::value() < 0.5f ? -1.f : 1.f, Random::value() < 0.5f ? -1.f : 1.f,
               Random::value() < 0.5f ? -1.f : 1.f};
  for (int i = 0; i < count; ++i) {
    // With 4 swings the fade runs 1, 0.75, 0.5, 0.25.
    const float fade = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(count) : 1.f;
    Vector3 swing;
    for (int axis = 0; axis < 3; ++axis)
      swing[axis] = side[axis] * strength[axis] * fade * (1.f - shortfall * Random::value());
    swings_.push_back(swing);
    side = -side;
  }
}

Vector3 ShakeCurve::Evaluate(float progress) const {
  if (swings_.empty() || progress <= 0.f || progress >= 1.f) return vec3::zero;
  // Steps: zero -> swing 0 -> ... -> last swing -> zero.
  const float steps = static_cast<float>(swings_.size() + 1);
  const float at = progress * steps;
  // The clamp keeps the index in range should rounding bring `at` up to `steps`.
  const size_t step = std::min(static_cast<size_t>(at), swings_.size());
  const float f = at - static_cast<float>(step);
  const Vector3 from = step == 0 ? vec3::zero : swings_[step - 1];
  const Vector3 to = step < swings_.size() ? swings_[step] : vec3::zero;
  return from + (to - from) * f;
}

}  // namespace zv
