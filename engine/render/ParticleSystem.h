#pragma once
// ParticleSystem: a small CPU particle effect (dust of a dug tile, sparkles of
// a gem). Particles are born in bursts or at a rate, fly with a speed and
// gravity, change colour and size over their lifetime and die; the renderer
// draws them through the object's ParticleSystemRenderer as camera-facing
// quads or as small meshes. The simulation runs on game time in headless runs
// too, so isPlaying() (which effect pools rely on) is the same everywhere.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderWorld.h"

namespace zv {

class Camera;

// A value picked evenly between min and max for each particle.
struct MinMaxCurve {
  float min = 0, max = 0;
  MinMaxCurve() = default;
  MinMaxCurve(float v) : min(v), max(v) {}
  MinMaxCurve(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 1.f;  // seconds of emission per cycle
    bool loop = false;
    MinMaxCurve startLifetime{1.f};
    MinMaxCurve startSpeed{2.f};
    MinMaxCurve startSize{0.2f};
    MinMaxCurve startRotation{0.f};  // degrees
    Color startColor{1, 1, 1, 1};
    Color startColor2{1, 1, 1, 1};  // each particle takes a colour between the two
    float gravityModifier = 0.f;    // times 9.81 m/s² downwards
    int maxParticles = 100;
    bool playOnAwake = true;  // play whenever the object becomes active
    bool worldSpace = false;  // false: particles follow the object
  };
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
  };
  struct EmissionModule {
    float rateOverTime = 0.f;  // particles a second
    std::vector<Burst> bursts;
  };
  enum class ShapeType { Point, Sphere, Hemisphere, Cone, Box };
  struct ShapeModule {
    ShapeType shapeType = ShapeType::Sphere;
    float radius = 0.25f;
    float angle = 25.f;  // cone half-angle, degrees; the cone opens along +y
    Vector3 boxSize{1, 1, 1};
  };
  struct LifetimeModule {
    Color colorStart{1, 1, 1, 1};  // multiplies the start colour at birth...
    Color colorEnd{1, 1, 1, 1};    // ...and at death
    float sizeStart = 1.f, sizeEnd = 1.f;
    MinMaxCurve rotationSpeed{0.f};  // degrees a second
    float drag = 0.f;                // share of the speed lost per second
  };

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  LifetimeModule overLifetime;

  // Starts (or restarts) a cycle; particles already alive go on. With
  // children, the particle systems below this one start too.
  void Play(bool withChildren = true);
  // Stops emitting; the living particles fade out on their own.
  void Stop(bool withChildren = true);
  // Removes every particle at once.
  void Clear(bool withChildren = true);
  // Emits `count` particles now.
  void Emit(int count);
  // True from Play until the cycle is over and the last particle has died (or Stop).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return int(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Advances the simulation by `dt` seconds (Update does it with the game clock).
  void Simulate(float dt);

  // --- for the renderer ------------------------------------------------------------------
  // Appends one instance per particle as seen from `camera`; false when there is
  // nothing to draw.
  bool AppendInstances(const Camera& camera, std::vector<InstanceData>& out, BatchKey& key) const;
  // World box around the living particles.
  Bounds particleBounds() const;

 private:
  struct Particle {
    Vector3 position;  // world or local, as main.worldSpace says
    Vector3 velocity;
    Color color;
    float size;
    float rotation, rotationSpeed;  // degrees
    float age, lifetime;
  };
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void PlaySelf();
  float Random01();
  float Pick(const MinMaxCurve& c) { return c.min + (c.max - c.min) * Random01(); }
  void Spawn();

  std::vector<Particle> particles_;
  float time_ = 0.f;
  float emitCarry_ = 0.f;
  size_t nextBurst_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  uint64_t rng_ = 0;
};

}  // namespace zv
