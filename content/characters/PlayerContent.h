#pragma once
// The player's character as it stands in the game scene: the figure built
// from primitives (with shovel, basket, and the motorcycle and trail hidden),
// its overhead tag and joystick, and the walls (tag "Wall") that keep it on
// the lands and inside the holes.
#include "engine/core/MathTypes.h"

namespace zv {
class Land;
class Player;
class Transform;
}  // namespace zv

namespace zv::content {

// Where the player starts: on land 1's surface, just in front of the hole.
inline constexpr Vector3 kPlayerStartLocal{0, 0.5f, -4.f};
// Collect reach (horizontal) and magnet reach, units. A tile is 1 unit: the
// reach takes the mines of the tile underfoot and its neighbours.
inline constexpr float kPlayerScannerRadius = 1.2f;
inline constexpr float kPlayerMagneticRadius = 6.f;

// The player with its feet at `feet` (world), its tag and its joystick.
Player* BuildPlayer(const Vector3& feet);
// Tags the hole's colliders of `land` "Wall" and walls in its plot (`first` /
// `last`: the row's ends, closed on that side; elsewhere the bridge stays open).
void BuildLandWalls(Land& land, bool first, bool last);
// The camera controller on the main camera, following `player`.
void FollowWithMainCamera(Player& player);

}  // namespace zv::content
