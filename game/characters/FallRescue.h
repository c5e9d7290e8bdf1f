#pragma once
// FallRescue: the last guard against a character lost under the world. The
// lands keep walkers on their ground (walls, the bridge's barrier and deck),
// but whatever the cause, a character found well below where anything can be
// stood on is put back on its land's surface, with a log line saying where
// it was: a lost character would otherwise fall for the rest of the game.
namespace zv {

class Land;
class Pawn;

namespace FallRescue {

// Units below the lowest floor (the current layer inside the hole, the ground
// elsewhere) at which a character counts as fallen.
inline constexpr float kFallMargin = 3.f;

// True when `pawn` (in `land`, its current land) is below the world.
bool IsBelowWorld(const Pawn& pawn, const Land& land);
// Puts a fallen `pawn` back on `land`'s surface at the street before the hole,
// stopped. Returns whether it was fallen.
bool PutBackIfFallen(Pawn& pawn, const Land& land);

}  // namespace FallRescue
}  // namespace zv
