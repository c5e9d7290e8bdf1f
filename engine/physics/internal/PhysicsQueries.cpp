/*
 * Answers ray and sphere queries from the Bullet world and translates the results into colliders.
 * Rays are first cut to a finite span, then a filtering callback drops unwanted records before
 * Bullet tests their shapes. The sphere query gathers candidates by bounding box, sorts them, and
 * only then filters them and tests the exact shapes. Each path goes from the Bullet object's user
 * index to its record, and applies the same Accepts rule.
 */
#include "engine/physics/internal/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeOverlap.h"

namespace zv {
namespace {

// A ray "to infinity" stops here (metres): far beyond any land.
constexpr float kFarthestRay = 10000.f;

// Does a query with these settings see the record?
bool Accepts(const PhysicsBody& b, LayerMask mask, QueryTriggers triggers) {
  // A record whose collider has left can still be in the Bullet world until it is removed, hence
  // the null test.
  return b.collider && (mask & Physics::LayerBit(b.layer)) && (triggers == QueryTriggers::Collide || !b.isTrigger);
}

const PhysicsBody& RecordOf(const BodyTable& bodies, const btCollisionObject* o) {
  return bodies.at(o->getUserIndex());
}

// Ray end points, or false for a ray that cannot hit anything.
bool RaySpan(const Ray& ray, float maxDistance, btVector3& from, btVector3& to, float& length) {
  const float len = glm::length(ray.direction);
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(len > 1e-6f) || !(maxDistance > 0.f)) return false;
  length = std::isfinite(maxDistance) ? std::min(maxDistance, kFarthestRay) : kFarthestRay;
  from = ToBt(ray.origin);
  // The direction need not be of unit length. Direction (0, 0, 2) with a distance of 50 ends 50
  // metres from the origin, not 100.
  to = ToBt(ray.origin + ray.direction / len * length);
  return true;
}

// Lets a ray callback see only what the query accepts.
template <class Base>
struct Filtered : Base {
  Filtered(const btVector3& from, const btVector3& to, const BodyTable& bodies, LayerMask mask, QueryTriggers triggers)
      : Base(from, to), bodies_(bodies), mask_(mask), triggers_(triggers) {}
  // Replaces Bullet's own group and mask test, so only the query's layers and trigger setting
  // decide.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(RecordOf(bodies_, static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask_, triggers_);
  }
  const BodyTable& bodies_;
  LayerMask mask_;
  QueryTriggers triggers_;
};

}  // namespace

bool PhysicsQueries::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                             RaycastHit* hit) const {
  btVector3 from, to;
  float length;
  if (!RaySpan(ray, maxDistance, from, to, length)) return false;
  Filtered<btCollisionWorld::ClosestRayResultCallback> result(from, to, bodies_, mask, triggers);
  bullet_.world().rayTest(from, to, result);
  if (!result.hasHit()) return false;
  // The caller may pass null when only the yes or no matters.
  if (hit) {
    hit->point = ToVec(result.m_hitPointWorld);
    hit->normal = ToVec(result.m_hitNormalWorld.normalized());
    // Bullet reports hits as a fraction of the span: 0.25 of a 50 metre ray is 12.5 metres.
    hit->distance = result.m_closestHitFraction * length;
    hit->collider = RecordOf(bodies_, result.m_collisionObject).collider;
  }
  return true;
}

void PhysicsQueries::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                                std::vector<RaycastHit>& out) const {
  out.clear();
  btVector3 from, to;
  float length;
  if (!RaySpan(ray, maxDistance, from, to, length)) return;
  Filtered<btCollisionWorld::AllHitsRayResultCallback> result(from, to, bodies_, mask, triggers);
  bullet_.world().rayTest(from, to, result);
  for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
    out.push_back({ToVec(result.m_hitPointWorld[i]), ToVec(result.m_hitNormalWorld[i].normalized()),
                   result.m_hitFractions[i] * length, RecordOf(bodies_, result.m_collisionObjects[i]).collider});
  }
  // Bullet adds hits in the order it meets the objects, so they are sorted nearest first here.
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

void PhysicsQueries::OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                                   std::vector<Collider*>& out) {
  out.clear();
  // A negative or NaN radius finds nothing, while zero is accepted and tests a single point.
  if (!(radius >= 0.f)) return;
  struct Collect : btBroadphaseAabbCallback {
    std::vector<int32_t>* slots;
    bool process(const btBroadphaseProxy* proxy) override {
      // Only slots are collected during the tree walk; filtering waits until after the sort.
      slots->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex());
      return true;
    }
  } collect;
  candidates_.clear();
  collect.slots = &candidates_;
  const btVector3 c = ToBt(center), r(radius, radius, radius);
  bullet_.world().getBroadphase()->aabbTest(c - r, c + r, collect);
  // In the order the colliders joined, so that results do not depend on the tree.
  std::sort(candidates_.begin(), candidates_.end(),
            [&](int32_t a, int32_t b) { return bodies_.at(a).serial < bodies_.at(b).serial; });
  for (int32_t slot : candidates_) {
    const PhysicsBody& b = bodies_.at(slot);
    // Overlapping boxes do not prove a touch: near a corner of its box the sphere may be clear of
    // the shape.
    if (Accepts(b, mask, triggers) && SphereOverlaps(c, radius, b)) out.push_back(b.collider);
  }
}

}  // namespace zv
