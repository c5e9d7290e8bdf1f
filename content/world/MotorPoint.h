#pragma once
// The motorcycle ride point on land 1's surface: a red motorcycle parked on a
// pad on the far side of the plot, by the monument, its "pay the bridge" hint while land 1's bridge is
// unpaid, and once it is paid a "RIDE" pad whose trigger offers the ride for
// an advertisement (with the "no ads" sign when none is ready).
#include "engine/core/MathTypes.h"

namespace zv {
class Land;
class MotorRideTrigger;
}  // namespace zv

namespace zv::content {

// Where the ride point stands on land 1, from the land's origin (feet level).
inline constexpr Vector3 kMotorPointLocal{4.4f, 0.5f, 6.6f};

// Builds the ride point on `land` (land 1).
MotorRideTrigger* BuildMotorRidePoint(Land& land);

}  // namespace zv::content
