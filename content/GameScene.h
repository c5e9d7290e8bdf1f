#pragma once

namespace zv::content {

// Builds the game scene (build index 1) into the active scene.
void BuildGameScene();

}  // namespace zv::content
