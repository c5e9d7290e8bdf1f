#pragma once
// One land of the game scene: its hole with layer 0, the ground around it, the
// ladder, elevator, cave trigger and entrance, the depth sign and labels, the
// trees, the treasures, and its sites standing in their places.
#include "engine/core/MathTypes.h"

namespace zv {
class Land;
class Transform;
}  // namespace zv

namespace zv::content {

// Distance between neighbouring lands along x; the bridge spans the gap.
inline constexpr float kLandSpacing = 34.f;
// Land `landIdx` (0..7) centred at `origin` under `parent`, with its Land set up
// (it wakes when `parent` is activated).
Land* BuildLand(Transform& parent, int landIdx, const Vector3& origin);

}  // namespace zv::content
