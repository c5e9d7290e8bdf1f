#pragma once
// The physics and camera layers of the game world, and which of them meet.
// Characters walk among loose items and each other without pushing; items
// rest on the tiles, walls and each other's floor but never on each other (an
// awake item touching another costs a convex pair per step, and dozens lie in a
// hole at once). Triggers meet characters only: a falling mine never digs a tile.
// Props (the stalls' counters and keepers) stop the player; workers pass
// through them, as they keep to their own rounds and would stall on a counter.
namespace zv::WorldLayers {

inline constexpr int Default = 0;    // ground, tiles, walls, platforms
inline constexpr int Character = 8;  // the player's and the workers' capsules
inline constexpr int Item = 9;       // mines, gems, gold, magnets lying free
inline constexpr int Trigger = 10;   // dig triggers, ladder entries, stages, cave, entrances, sites
inline constexpr int Prop = 11;      // solid scenery the player walks round: counters, keepers
inline constexpr int Worker = 12;    // the workers' capsules: like characters, but through props
inline constexpr int UI = 5;         // 3D models flying over the interface (camera layer only)

// Applies the table above to the physics layer matrix; call once per runtime,
// before the first fixed step (the game scene does it when it is built).
void ApplyCollisionMatrix();

}  // namespace zv::WorldLayers
