/*
 * Forwards the static calls to the current runtime's PhysicsWorld, looked up on each call so that
 * no world is kept here. The lookup asserts that a Runtime exists and adds the world on first use,
 * so even reading gravity can create it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace zv {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
// Searches the object and its ancestors at the time of the call, so the answer can differ from
// when the ray was cast.
RigidBody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
  return PhysicsWorld::Current().Raycast(ray, maxDistance, mask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
  // The null hit asks only for a yes or no.
  return PhysicsWorld::Current().Raycast(ray, maxDistance, mask, triggers, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  PhysicsWorld::Current().RaycastAll(ray, maxDistance, mask, triggers, hits);
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
  std::vector<Collider*> found;
  PhysicsWorld::Current().OverlapSphere(center, radius, mask, triggers, found);
  return found;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // A layer outside 0..31 is logged and changes nothing; a real change rebuilds the colliders.
  PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(layerA, layerB);
}

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Current().SetGravity(g); }
void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace zv
