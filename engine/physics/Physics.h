#pragma once
// Physics queries and settings for game code: rays for picking, sphere overlap,
// the layer collision matrix and gravity. Each acts on the current runtime's
// physics world and first brings it up to date with the transforms.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv {

class Collider;
class GameObject;
class RigidBody;
class Transform;

// One bit per layer: bit n selects layer n (0..31).
using LayerMask = uint32_t;

// Whether queries report trigger colliders.
enum class QueryTriggers : uint8_t { Collide, Ignore };

struct RaycastHit {
  Vector3 point{0, 0, 0};        // world position of the hit
  Vector3 normal{0, 1, 0};       // surface normal at the hit, facing the ray's origin side
  float distance = 0.f;          // metres from the ray's origin
  Collider* collider = nullptr;  // valid during the frame of the query

  GameObject* gameObject() const;
  Transform* transform() const;
  RigidBody* rigidbody() const;
};

class Physics {
 public:
  static constexpr LayerMask kAllLayers = 0xffffffffu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

  // First collider along the ray within `maxDistance` metres; fills `hit`.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Collide);
  // Whether anything lies along the ray.
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider touching the sphere, in the order they joined the world.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);

  // Stops (or restarts) contacts and trigger reports between two layers.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // m/s², (0, -9.81, 0) by default.
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);

  // Moves every collider to where its transform now stands (queries and fixed
  // steps do this by themselves).
  static void SyncTransforms();
};

}  // namespace zv
