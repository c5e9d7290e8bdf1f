#pragma once
// PhysicsWorld: the runtime system that owns the simulation. At every fixed
// step (0.02 s of game time; none while the time scale is 0) it brings the world
// up to date with joined and moved colliders, steps the simulation, writes the
// placements of moving bodies back to their transforms and then delivers
// trigger and collision enter/exit callbacks to every enabled component of both
// objects involved (never from inside the simulation). Exits come before enters;
// of a trigger pair the trigger's object hears first.
//
// Game code talks to Physics, Collider and RigidBody; this class is for the
// runtime, tests and benchmarks.
#include <memory>
#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/physics/Physics.h"

namespace zv {

class Collider;
class RigidBody;
struct PhysicsEvent;

class PhysicsWorld : public RuntimeSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of the current runtime, made on first use.
  static PhysicsWorld& Current();

  void FixedStep(float dt) override;
  // Adds joined colliders, removes left ones and moves what moved.
  void SyncTransforms();

  bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers, RaycastHit* hit);
  void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                  std::vector<RaycastHit>& out);
  void OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                     std::vector<Collider*>& out);

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);

  // Figures for tests and benchmarks.
  struct Stats {
    int colliders = 0;      // held by enabled colliders
    int inSimulation = 0;   // objects in the simulation
    int dynamicBodies = 0;  // bodies moved by the simulation
    int awakeBodies = 0;    // dynamic bodies not sleeping
    int pairs = 0;          // broadphase pairs
    int touching = 0;       // touching pairs after the last step
    int events = 0;         // callbacks delivered at the last step (per pair, not per component)
  };
  Stats stats() const;
  // Pairs whose callbacks ran at the last step (cheap, unlike stats()).
  int eventsLastStep() const;

 private:
  friend class Collider;
  friend class RigidBody;
  struct Impl;

  // --- called by the components -----------------------------------------------------
  void Join(Collider& c);
  void Leave(Collider& c);
  // The collider's shape, trigger flag or material changed: made again at the next flush.
  void Rebuild(Collider& c);
  // The body's settings changed; `remake` when the Bullet body must be made again.
  void BodyChanged(RigidBody& rb, bool remake);
  // A RigidBody came or went: every collider it moves is made again.
  void RebuildCollidersOf(RigidBody& rb);
  void QueueImpulse(RigidBody& rb);
  Impl& impl() { return *impl_; }

  // Calls the enter/exit hooks for the last step's events.
  void Deliver();
  void FillCollision(const PhysicsEvent& e, bool toA, Collider& other);

  std::unique_ptr<Impl> impl_;
  Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace zv
