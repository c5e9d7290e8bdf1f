#pragma once
// A land's unlock pads and what they open: the worker shop, the pet shop, the
// monument's plinth and the bridge to the next land. A pad is a ring lying on
// the ground around the price still owed, with a coin beside it (and, for the
// monument, a "DEPTH 50" sign while the land is shallower); its facility waits
// under the ground until paid. The bridge's deck waits below the gap, with a
// barrier across the plot's opening, until paid.
#include "engine/core/MathTypes.h"

namespace zv {
class GameObject;
class Land;
class Transform;
class UnlockRegion;
}  // namespace zv

namespace zv::content {

// Where the facilities' hooks stand, under the land's object: the worker
// shop's and the pet shop's doorstep triggers (Trigger layer, active once the
// shop is open). The hiring menu and the pet shop attach their components to them.
inline constexpr const char* kEmployTriggerName = "EmployTrigger";
inline constexpr const char* kPetShopTriggerName = "PetShopTrigger";

// The worker shop, pet shop and monument pads of `land` with their facilities
// (the monument's plinth carries `monumentSite`), and, unless `last`, the
// bridge pad with its deck and barrier; linked into the land's pad list by type.
void BuildUnlockPads(Land& land, GameObject* monumentSite, bool last);
// The bridge pad of `land` opens `next` (an UnlockLand goes on its root).
void LinkBridge(Land& land, Land& next);

}  // namespace zv::content
