#include "game/world/WorldLayers.h"

#include "engine/physics/Physics.h"

namespace zv::WorldLayers {

void ApplyCollisionMatrix() {
  Physics::IgnoreLayerCollision(Character, Item);
  Physics::IgnoreLayerCollision(Item, Item);
  Physics::IgnoreLayerCollision(Item, Trigger);
  Physics::IgnoreLayerCollision(Trigger, Trigger);
  Physics::IgnoreLayerCollision(Default, Trigger);
  // The UI layer holds picked-up models that fly over the HUD: nothing in the world touches them.
  for (int layer : {Default, Character, Item, Trigger, UI}) Physics::IgnoreLayerCollision(UI, layer);
}

}  // namespace zv::WorldLayers
