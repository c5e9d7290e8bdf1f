#pragma once
// The parts of PhysicsWorld (private to engine/physics).
#include "engine/physics/BodyTable.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldSync.h"

namespace zv {

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner)
      : tracker(bodies, layers), bullet(tracker), sync(bodies, bullet, owner), queries(bodies, bullet) {}

  BodyTable bodies;  // first: it owns the Bullet objects, so it must outlive the Bullet world
  LayerMatrix layers;
  ContactTracker tracker;
  BulletWorld bullet;
  WorldSync sync;
  PhysicsQueries queries;
  Collision collision;  // refilled for each collision callback
  int deliveredEvents = 0;
};

}  // namespace zv
