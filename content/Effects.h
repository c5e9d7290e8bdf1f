#pragma once

namespace zv::content {

// Registers the effect templates under "Effects/": "Dig" (chips flying out of a
// dug tile, in the tile's own material) and "Star_Big" (golden sparkles over
// a tile that held gems or gold).
void RegisterEffects();

}  // namespace zv::content
