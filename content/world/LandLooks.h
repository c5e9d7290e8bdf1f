#pragma once
// The looks of the eight lands: their materials at "Entities/Materials/Land{n}/...",
// the gem and gold tile materials, the HUD progress sprites "UI/land{n}/progress"
// and the mine icons "UI/land{n}/mine_icon".
#include "engine/core/MathTypes.h"

namespace zv::content {

// The colours of one land (n = 1..8 in resource paths, index 0..7 here).
struct LandPalette {
  Color ground;  // the surface around the hole
  Color light;   // odd layers
  Color dark;    // even layers
  Color mine;    // the land's ore: carried and blinking look (the hidden look is darker)
};
const LandPalette& PaletteOf(int landIdx);

// Registers every material and sprite above.
void RegisterLandLooks();

}  // namespace zv::content
