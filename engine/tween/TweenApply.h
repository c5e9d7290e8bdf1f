#pragma once
// Engine-internal: what each kind of tween reads when it starts and writes as
// it plays.
#include "engine/tween/TweenRecord.h"

namespace zv::detail {

// Takes the start values from the target (at the first update past the delay).
void CaptureStart(TweenRecord& r);
// Writes the value at eased progress `e` (0: the start value, 1: the end value).
void ApplyProgress(TweenRecord& r, float e);

}  // namespace zv::detail
