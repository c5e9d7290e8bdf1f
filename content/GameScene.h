#pragma once
#include "engine/core/MathTypes.h"

namespace zv::content {

// Where the player's camera stands relative to the land it looks into: high
// behind the near edge of the hole, looking at kPlayerCameraTarget.
inline constexpr Vector3 kPlayerCameraTarget{0, -1.f, 1.f};
inline constexpr Vector3 kPlayerCameraOffset{0, 10.5f, -8.5f};

// Builds the game scene (build index 1) into the active scene.
void BuildGameScene();

}  // namespace zv::content
