#pragma once
// The parts of PhysicsWorld (private to engine/physics).
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyTable.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/PhysicsQueries.h"
#include "engine/physics/internal/WorldSync.h"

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
