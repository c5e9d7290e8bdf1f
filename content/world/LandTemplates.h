#pragma once
// The templates a land copies by resource path: its layers (with tiles and
// empty), the tile block, the depth label, the hole's wall piece, the trees of
// each land and the treasures.
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv {
class GameObject;
class Mesh;
}  // namespace zv

namespace zv::content {

inline constexpr const char* kDigPlanePath = "Prefabs/Land/DigPlane";
inline constexpr const char* kDigEmptyPlanePath = "Prefabs/Land/DigEmptyPlane";
inline constexpr const char* kDepthShowPath = "Prefabs/Land/DepthShow";
inline constexpr const char* kDigMeshPath = "Prefabs/Land/DigMesh";
inline constexpr int kTreasuresPerLand = 3;
inline constexpr float kHoleHalf = 2.5f;  // the hole is 5 x 5 one-unit tiles

// "Prefabs/Land/Treasure{land}_{k}", land 1..8, k 1..kTreasuresPerLand.
const char* TreasurePath(int landIdx, int k);

// A square frame of four walls around the hole: `half` is the inner half
// width, `thick` the wall thickness, `height` its height (from y 0 down).
std::shared_ptr<Mesh> MakeHoleFrame(float half, float thick, float height);

// The inside of the hole's shaft: four walls of `half` inner half width and
// `height` (from y 0 down) that face inwards and have no back, so a camera
// behind a wall (following the player down, below the ground) sees through it.
std::shared_ptr<Mesh> MakeHoleLining(float half, float height);

// The layer built in place for a land's first layer (index 0), with its block.
GameObject* BuildFirstLayer();

void RegisterLandTemplates();

}  // namespace zv::content
