#include "game/world/WorldLayers.h"

#include "engine/physics/Physics.h"

namespace zv::WorldLayers {

void ApplyCollisionMatrix() {
  Physics::IgnoreLayerCollision(Character, Item);
  // Workers and the player walk through each other: four workers share a
  // 5 x 5 hole with the player, and shoving would stall them on their paths.
  Physics::IgnoreLayerCollision(Character, Character);
  for (int layer : {Character, Worker, Item}) Physics::IgnoreLayerCollision(Worker, layer);
  // Props stand still on the ground: of the walkers, only the player meets them.
  for (int layer : {Prop, Item, Trigger, Worker}) Physics::IgnoreLayerCollision(Prop, layer);
  Physics::IgnoreLayerCollision(Item, Item);
  Physics::IgnoreLayerCollision(Item, Trigger);
  Physics::IgnoreLayerCollision(Trigger, Trigger);
  Physics::IgnoreLayerCollision(Default, Trigger);
  // The UI layer holds picked-up models that fly over the HUD: nothing in the world touches them.
  for (int layer : {Default, Character, Item, Trigger, UI, Prop, Worker}) Physics::IgnoreLayerCollision(UI, layer);
}

}  // namespace zv::WorldLayers
