#pragma once
// The animator controllers of the game's figures, by path: "Animators/Person"
// (the player and the workers) and "Animators/Pet".
namespace zv::content {

void RegisterAnimators();

}  // namespace zv::content
