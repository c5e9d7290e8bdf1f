/*
 * Declares the queries that read the body table and the Bullet world, both held by reference, so
 * they must outlive this object.
 */
#pragma once
// Rays and sphere overlap on the Bullet world (private to engine/physics).
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/BodyTable.h"
#include "engine/physics/internal/BulletWorld.h"

namespace zv {

class PhysicsQueries {
 public:
  PhysicsQueries(const BodyTable& bodies, BulletWorld& bullet) : bodies_(bodies), bullet_(bullet) {}

  bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit) const;
  void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                  std::vector<RaycastHit>& out) const;
  // Not const, unlike the ray queries, because it fills candidates_. That buffer is shared between
  // calls, so two of them must not run at the same time.
  void OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                     std::vector<Collider*>& out);

 private:
  const BodyTable& bodies_;
  BulletWorld& bullet_;
  std::vector<int32_t> candidates_;  // scratch
};

}  // namespace zv
