#pragma once
// PopupPlayer: how a popup holds the player's character still while it is
// open and lets it go when it closes. Nothing happens while there is no player.
namespace zv::PopupPlayer {

// Switches the player's movement off.
void Hold();
// Switches it back on.
void Release();
// Switches it back on unless the player rides the elevator: the ride hands the
// movement back as it ends. Standing in a stage, before boarding or after
// stepping off, is not riding: held there, the player could never walk out.
void ReleaseUnlessRiding();

}  // namespace zv::PopupPlayer
