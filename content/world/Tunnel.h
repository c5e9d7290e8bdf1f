#pragma once
// The teleportation portal of a land's hole: a dark well ringed in violet
// light with a beam rising from it, standing by the east wall on the floor of
// the current layer (the portal moves itself down with the depth), its
// selling trigger, the pool of flying mines and the text marks. Hidden until
// the land is 1000 deep.
namespace zv {
class Land;
class TeleportationTunnel;
}  // namespace zv

namespace zv::content {

// Builds the portal of `land` (call once the land is built).
TeleportationTunnel* BuildTunnel(Land& land);
// Links the portal to the game screen: its news popup and its rising reward
// texts (call once the screen is built).
void LinkTunnelToScreen(TeleportationTunnel& tunnel);

}  // namespace zv::content
