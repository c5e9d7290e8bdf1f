#pragma once
// The authored world: registers every scene builder and template path.
namespace zv::content {

inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

// Registers the scenes and resources of the game; safe to call more than once.
void RegisterContent();

}  // namespace zv::content
