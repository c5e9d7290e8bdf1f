#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) is shaped
// over its time. The standard Penner set, each with In, Out and InOut forms.
#include <cstdint>

namespace zv {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The easing of every tween that does not name one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// How far Back overshoots (about 10% past the end).
inline constexpr float kBackOvershoot = 1.70158f;

class Easing {
 public:
  // Eased progress for `t` in [0, 1]: 0 at 0 and 1 at 1 for every curve; Back and
  // Elastic leave [0, 1] on the way.
  static float Evaluate(Ease ease, float t);
};

}  // namespace zv
