#pragma once
// The swings of a shake: offsets that alternate in sign, each a little weaker
// than the last when the shake fades out, visited at even steps of time and
// ending back at zero. Offsets come from the game's random generator, so a
// seeded run shakes the same way.
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv {

class ShakeCurve {
 public:
  // `strength`: the largest offset on each axis; `vibrato`: swings per second;
  // `randomness`: 0..180, how far a swing may fall short of full strength
  // (0: every swing full, 180: anywhere down to zero).
  void Build(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut);
  // The offset at `progress` (0..1 of the shake's time); zero at both ends.
  Vector3 Evaluate(float progress) const;
  const std::vector<Vector3>& swings() const { return swings_; }
  void Clear() { swings_.clear(); }

 private:
  std::vector<Vector3> swings_;
};

}  // namespace zv
