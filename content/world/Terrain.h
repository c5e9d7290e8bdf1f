#pragma once
// The world around the eight plots: rolling country to the horizon in each
// land's colours, a river in every gap between two plots (the bridges span
// them), and the earth under it all, shown as a cut face along the near side
// of the shafts so that a deep shaft sits in soil instead of hanging in the
// sky. All of it is one static mesh drawn in one call.
#include "engine/core/MathTypes.h"

namespace zv {
class Land;
class Transform;
}  // namespace zv

namespace zv::content {

// The height of the country at world (x, z), for the eight lands laid out
// along +x from the world's origin. Under a plot it lies just below the plot's
// ground; in a gap it falls to the river.
float TerrainHeight(float x, float z);

// The country, the rivers and the cut face, under `world`.
void BuildTerrain(Transform& world);

// Earth under `land`'s shaft, below the layers it has made (it moves down with
// them), and a patch of country over the shaft's mouth shown while the land
// waits behind its bridge.
void BuildShaftEarth(Land& land, Transform& world);

}  // namespace zv::content
