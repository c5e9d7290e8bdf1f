#pragma once
// The HUD over the 3D world: coin and gem totals and the land title with its
// depth bar and gift icon.
namespace zv::content {

// Builds the HUD canvas into the active scene (its labels wake when it is activated).
void BuildHud();

}  // namespace zv::content
