#pragma once
// The worker template every land copies for its four workers: the figure in
// the workers' own colours (green overalls, a white helmet with a big lamp),
// its basket and shovel, a mine scanner and a name tag over the head.
namespace zv::content {

inline constexpr const char* kWorkerPath = "Prefabs/Characters/Worker";
// Collect reach of a worker's mine scanner (horizontal), units: the tile
// underfoot and a little more.
inline constexpr float kWorkerScannerRadius = 0.9f;

void RegisterWorkerTemplate();

}  // namespace zv::content
