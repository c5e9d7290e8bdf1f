#include "game/world/PickupHud.h"

namespace zv {
namespace {
Ref<PickupHud> gHud;  // reads null once the main screen is gone
}  // namespace

PickupHud* PickupHud::Current() { return gHud.get(); }

void PickupHud::SetCurrent(PickupHud* hud) { gHud = hud; }

}  // namespace zv
