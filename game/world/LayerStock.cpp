/*
 * Switches itself off when the land is gone or answers false.
 */
#include "game/world/LayerStock.h"

#include "game/world/Land.h"

namespace zv {

void LayerStock::Update() {
  Land* owner = land.get();
  if (!owner || !owner->MakeOwedLayers(kLayersPerFrame)) SetEnabled(false);
}

}  // namespace zv
