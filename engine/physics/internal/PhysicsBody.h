#pragma once
// One collider's record in the physics world, with the Bullet objects that
// stand for it (private to engine/physics).
//
// A record lives in a slot of BodyTable. Its serial names one stay of one
// collider in the world: contacts are remembered by serial, so a collider that
// leaves and comes back is a new partner and gets fresh enter callbacks.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"

namespace zv {

class GameObject;
class RigidBody;
class Transform;

enum class BodyKind : uint8_t {
  Static,     // no body: never moves by itself, costs nothing until its transform moves
  Follower,   // extra collider of a moving object: follows the transform, no body of its own
  Kinematic,  // body moved only by its transform
  Dynamic,    // body moved by the simulation; writes its placement back
};

// The first 64 bytes hold what every broadphase pair reads at every step.
struct alignas(64) PhysicsBody {
  btVector3 aabbMin{0, 0, 0}, aabbMax{0, 0, 0};  // exact bounds (no Bullet margins), cached per step
  uint32_t serial = 0;                           // 0 when the slot is not held by a collider
  uint32_t aabbStep = 0;                         // step of the cached bounds
  int layer = 0;
  BodyKind kind = BodyKind::Static;
  bool isTrigger = false;
  bool alignedBox = false;  // a box turned only by quarter turns: its bounds are exact
  ColliderShape type = ColliderShape::Box;
  Collider* collider = nullptr;  // null once the collider has left (the record then waits for removal)
  uint64_t bodyGroup = 0;        // creation serial of the RigidBody that moves it; 0 for statics

  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  RigidBody* rigidBody = nullptr;  // the RigidBody this record is the body of (Kinematic, Dynamic)
  uint32_t lastChange = 0;         // transform->changeCount() when last synced
  int32_t heldIndex = -1;          // position in BodyTable::held()
  int32_t dynamicIndex = -1;       // position in BodyTable::dynamicBodies()
  bool inBullet = false;
  bool needsBuild = false;  // (re)made at the next flush
  bool removing = false;    // queued for removal from Bullet

  // Shape in world units: what the exact overlap tests read.
  Vector3 scale{1, 1, 1};        // the object's scale when the shape was made
  Vector3 center{0, 0, 0};       // collider centre in the object's local units
  Vector3 halfExtents{0, 0, 0};  // box
  float radius = 0.f;            // sphere, capsule
  float halfSegment = 0.f;       // capsule: half the distance between the cap centres
  int axis = 1;                  // capsule axis in the body's frame

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Kinematic and Dynamic

  bool isBody() const { return kind == BodyKind::Kinematic || kind == BodyKind::Dynamic; }
  // May these two records meet at all? Not once either has left, not across
  // ignored layers, and never two colliders of the same body.
  bool MayMeet(const PhysicsBody& o, const class LayerMatrix& layers) const;
  btRigidBody* body() const { return isBody() ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

// Makes the Bullet shape for `desc` at the object scale `scale` and fills the
// record's world-unit shape values.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShapeDesc& desc, const Vector3& scale, PhysicsBody& b);

// Where the collider's shape stands: the object's placement moved by the centre.
btTransform ColliderPlacement(const PhysicsBody& b);
// The object position that puts the shape at `world` (the inverse of the above).
Vector3 ObjectPosition(const PhysicsBody& b, const btTransform& world);

// True when `q` turns the axes onto axes (multiples of 90 degrees).
bool IsQuarterTurn(const Quaternion& q);

}  // namespace zv
