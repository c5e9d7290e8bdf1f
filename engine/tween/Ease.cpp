/*
 * Turns linear tween progress into eased progress with one closed formula per curve. Evaluate
 * settles both ends first, so the formulas only have to fit the range between them. Several Out
 * forms work on u = 1 - t, the time left, and the InOut forms join two halves at t = 0.5, where
 * both sides give 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness, each shifted and raised so that neighbours meet. At t =
// 1/d the first gives n / (d * d) = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// InOut of a power curve t^n.
float InOutPower(float t, float n) {
  // The second half is the first turned about (0.5, 0.5): with n = 2, t = 0.25 gives 2 * 0.0625 =
  // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? std::pow(2.f, n - 1.f) * std::pow(t, n) : 1.f - std::pow(-2.f * t + 2.f, n) / 2.f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  // Exact ends for every curve: a finished tween lands on its end value.
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  // c3 = c1 + 1 makes the InBack cubic come to exactly c3 - c1 = 1 at its end.
  constexpr float c1 = kBackOvershoot, c2 = c1 * 1.525f, c3 = c1 + 1.f;
  // Periods of the elastic sines: 0.3 of the tween with c4, 0.225 with c5.
  constexpr float c4 = 2.f * kPi / 3.f, c5 = 2.f * kPi / 4.5f;
  const float u = 1.f - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.f - u * u;
    case Ease::InOutQuad:
      return InOutPower(t, 2.f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.f - u * u * u;
    case Ease::InOutCubic:
      return InOutPower(t, 3.f);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.f - u * u * u * u;
    case Ease::InOutQuart:
      return InOutPower(t, 4.f);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1.f - u * u * u * u * u;
    case Ease::InOutQuint:
      return InOutPower(t, 5.f);
    case Ease::InExpo:
      // Nears 2^-10, about 0.001, as t falls to 0; the early return supplies the exact 0.
      return std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo:
      return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    case Ease::InCirc:
      return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.f - u * u);
    case Ease::InOutCirc:
      return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                      : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
    case Ease::InElastic:
      return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * c4);
    case Ease::OutElastic:
      return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * c4) + 1.f;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c5)) / 2.f
                      : std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c5) / 2.f + 1.f;
    case Ease::InBack:
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
      return 1.f - c3 * u * u * u + c1 * u * u;
    case Ease::InOutBack:
      return t < 0.5f ? (4.f * t * t * ((c2 + 1.f) * 2.f * t - c2)) / 2.f
                      : (std::pow(2.f * t - 2.f, 2.f) * ((c2 + 1.f) * (t * 2.f - 2.f) + c2) + 2.f) / 2.f;
    case Ease::InBounce:
      return 1.f - OutBounce(u);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
  }
  return t;
}

}  // namespace zv
