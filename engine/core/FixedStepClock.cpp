#include "engine/core/FixedStepClock.h"

#include <algorithm>

namespace zv {

FixedStepClock::FixedStepClock(double stepSeconds, int maxStepsPerFrame)
    : step_(stepSeconds > 0 ? stepSeconds : 1.0 / 60.0), maxSteps_(std::max(1, maxStepsPerFrame)) {}

int FixedStepClock::Advance(double realSeconds) {
  accumulated_ += std::max(0.0, realSeconds);
  // A hair of tolerance: 1/60 s measured as 0.0166666 still makes a step.
  const double tolerance = step_ * 1e-4;
  int steps = 0;
  while (accumulated_ + tolerance >= step_ && steps < maxSteps_) {
    accumulated_ -= step_;
    ++steps;
  }
  if (accumulated_ + tolerance >= step_) {  // more than the cap is owed: let it go
    dropped_ += accumulated_;
    accumulated_ = 0;
  }
  accumulated_ = std::max(0.0, accumulated_);
  return steps;
}

}  // namespace zv
