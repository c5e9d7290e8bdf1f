#include "engine/physics/Collider.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/TypeKey.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace zv {

Collider::Collider(const Collider& other)
    : Component(other),
      center_(other.center_),
      isTrigger_(other.isTrigger_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

Collider::~Collider() {
  // OnDisable always comes first; this only guards a path that skips it.
  if (world_ && slot_ >= 0) world_->Leave(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Join(*this); }

void Collider::OnDisable() {
  if (world_ && slot_ >= 0) world_->Leave(*this);
}

void Collider::ShapeChanged() {
  if (world_ && slot_ >= 0) world_->Rebuild(*this);
}

RigidBody* Collider::attachedRigidbody() const {
  // Asked for every contact a collider reports, from deep in the scene (a
  // tile's trigger has five ancestors): the type key spares a cast per component.
  for (const Transform* t = transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (comp->typeKey() == TypeKey<RigidBody>() && comp->isActiveAndEnabled())
        return static_cast<RigidBody*>(comp.get());
  return nullptr;
}

}  // namespace zv
