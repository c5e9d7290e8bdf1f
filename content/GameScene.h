#pragma once
#include "engine/core/MathTypes.h"

namespace zv::content {

// Where the player's camera stands relative to the land it looks into: high
// behind the near edge of the hole.
inline constexpr Vector3 kPlayerCameraOffset{0, 13.f, -10.f};

// Builds the game scene (build index 1) into the active scene.
void BuildGameScene();

}  // namespace zv::content
