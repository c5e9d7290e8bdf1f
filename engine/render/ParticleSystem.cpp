/*
 * Runs a particle effect on the CPU and turns it into instances for drawing. Play, and OnEnable
 * when playOnAwake is set, go through PlaySelf, which resets the cycle clock and runs a first step
 * of zero seconds; after that Update calls Simulate with the frame time. Simulate ages and moves
 * the living particles first and emits second, so a newborn stays where Spawn put it until the
 * next step. Emission ends with the cycle, while playing_ lasts until the last particle is gone or
 * Stop is called. AppendInstances and particleBounds only read the result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"

namespace zv {
namespace {
constexpr float kGravity = 9.81f;
}

// Copies the settings only: the copy starts stopped, with no particles and an unseeded generator
// of its own.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o), main(o.main), emission(o.emission), shape(o.shape), overLifetime(o.overLifetime) {}

// Each system draws from its own generator, so effects never disturb the
// game's random sequence.
float ParticleSystem::Random01() {
  // Zero marks a generator that is not yet seeded. The shifts below would also turn zero into zero
  // for ever, so the state must not be zero.
  if (!rng_) rng_ = 0x9E3779B97F4A7C15ull ^ (creationSerial() * 0xBF58476D1CE4E5B9ull) ^ 1ull;
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  // The top 24 bits fit a float exactly, so the result starts at 0 and never reaches 1.
  return float(rng_ >> 40) / float(1u << 24);
}

void ParticleSystem::OnEnable() {
  RenderWorld::Current().AddParticleSystem(this);
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  playing_ = emitting_ = false;
  if (RenderWorld* w = RenderWorld::Existing()) w->RemoveParticleSystem(this);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) return f(*this);
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.playing_ = p.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::PlaySelf() {
  if (particles_.capacity() < size_t(std::max(0, main.maxParticles))) particles_.reserve(size_t(main.maxParticles));
  time_ = 0.f;
  emitCarry_ = 0.f;
  nextBurst_ = 0;
  playing_ = emitting_ = true;
  Simulate(0.f);  // a burst at time 0 is there at once
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // Births over the limit are dropped, not put off.
  if (int(particles_.size()) >= main.maxParticles) return;
  Vector3 dir{0, 1, 0}, pos{0, 0, 0};
  const float u = Random01(), v = Random01();
  const float theta = 6.2831853f * u;
  switch (shape.shapeType) {
    case ShapeType::Point: {
      // An even height gives an even spread over the unit sphere: v = 0.75 gives z = 0.5 and r =
      // 0.87.
      const float z = 2 * v - 1, r = std::sqrt(std::max(0.f, 1 - z * z));
      dir = {r * std::cos(theta), z, r * std::sin(theta)};
      break;
    }
    case ShapeType::Sphere:
    case ShapeType::Hemisphere: {
      float y = 2 * v - 1;
      if (shape.shapeType == ShapeType::Hemisphere) y = std::abs(y);
      const float r = std::sqrt(std::max(0.f, 1 - y * y));
      dir = {r * std::cos(theta), y, r * std::sin(theta)};
      // The cube root fills the volume evenly; without it particles would crowd at the centre. A
      // draw of 0.125 lands at half the radius.
      pos = dir * (shape.radius * std::cbrt(Random01()));
      break;
    }
    case ShapeType::Cone: {
      // The square root keeps directions from crowding round the axis: with an angle of 25
      // degrees, v = 0.25 gives 12.5.
      const float spread = glm::radians(std::clamp(shape.angle, 0.f, 89.f)) * std::sqrt(v);
      dir = {std::sin(spread) * std::cos(theta), std::cos(spread), std::sin(spread) * std::sin(theta)};
      const float r = shape.radius * std::sqrt(Random01());
      pos = {r * std::cos(theta), 0, r * std::sin(theta)};
      break;
    }
    case ShapeType::Box:
      pos = (Vector3(Random01(), Random01(), Random01()) - 0.5f) * shape.boxSize;
      dir = {0, 1, 0};
      break;
  }
  Particle p;
  const float speed = Pick(main.startSpeed);
  if (main.worldSpace) {
    const Matrix4& m = transform()->localToWorldMatrix();
    p.position = Vector3(m * Vector4(pos, 1));
    p.velocity = transform()->TransformDirection(dir) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  p.color = Color::Lerp(main.startColor, main.startColor2, Random01());
  p.size = Pick(main.startSize);
  p.rotation = Pick(main.startRotation);
  p.rotationSpeed = Pick(overLifetime.rotationSpeed);
  p.age = 0;
  // AppendInstances divides by the lifetime, so it must stay above zero.
  p.lifetime = std::max(1e-3f, Pick(main.startLifetime));
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  if (playing_ || !particles_.empty()) Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  // Age and move the living particles (removal keeps no order: they are not sorted).
  const float gravity = main.gravityModifier * kGravity * dt;
  // Drag 0.5 over 0.1 s keeps 0.95 of the speed; the floor at 0 stops a long step from reversing
  // it.
  const float keep = std::max(0.f, 1.f - overLifetime.drag * dt);
  Vector3 down = {0, -1, 0};
  // Local particles need the world's down in the object's own axes, or gravity would turn with the
  // object.
  if (!main.worldSpace && transform()) down = transform()->InverseTransformDirection(down);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle takes the dead one's slot and i stays, so the moved one is still handled
      // in this step.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = p.velocity * keep + down * gravity;
    p.position += p.velocity * dt;
    p.rotation += p.rotationSpeed * dt;
    ++i;
  }
  if (!emitting_) {
    if (playing_ && particles_.empty()) playing_ = false;
    return;
  }
  // Emission for this step of the cycle.
  const float before = time_;
  time_ += dt;
  const float cycleEnd = std::max(main.duration, 1e-3f);
  const float emitUntil = std::min(time_, cycleEnd);
  // Bursts must be sorted by time: the walk stops at the first one that is not due.
  std::vector<Burst>& bursts = emission.bursts;
  while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= emitUntil + 1e-6f) Emit(bursts[nextBurst_++].count);
  if (emission.rateOverTime > 0.f) {
    // Fractions carry over: 10 a second at 0.016 s adds 0.16 a step, so the seventh step reaches
    // 1.12, emits one and keeps 0.12.
    emitCarry_ += (emitUntil - std::min(before, emitUntil)) * emission.rateOverTime;
    const int n = int(emitCarry_);
    emitCarry_ -= float(n);
    Emit(n);
  }
  if (time_ >= cycleEnd) {
    if (main.loop) {
      // Keeping the overshoot stops the cycle length from drifting: a 1 s cycle left at 1.05 s
      // goes on at 0.05.
      time_ -= cycleEnd;
      nextBurst_ = 0;
    } else {
      emitting_ = false;
      if (particles_.empty()) playing_ = false;
    }
  }
}

Bounds ParticleSystem::particleBounds() const {
  if (particles_.empty()) return {transform()->position(), {0, 0, 0}};
  Vector3 lo = particles_[0].position, hi = lo;
  float maxSize = 0;
  for (const Particle& p : particles_) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
    maxSize = std::max(maxSize, p.size);
  }
  Bounds b = Bounds::FromMinMax(lo - Vector3(maxSize), hi + Vector3(maxSize));
  if (!main.worldSpace) b = b.Transformed(transform()->localToWorldMatrix());
  return b;
}

bool ParticleSystem::AppendInstances(const Camera& camera, std::vector<InstanceData>& out, BatchKey& key) const {
  if (particles_.empty()) return false;
  const auto* r = gameObject()->GetComponent<ParticleSystemRenderer>();
  if (!r || !r->enabled()) return false;
  const bool meshMode = r->renderMode == ParticleSystemRenderer::RenderMode::Mesh;
  key.material = &r->particleMaterial();
  key.mesh = meshMode ? (r->mesh ? r->mesh.get() : Primitives::Get(PrimitiveType::Box).get())
                      : Primitives::Get(PrimitiveType::Quad).get();
  key.texture = nullptr;
  const Matrix4 toWorld = main.worldSpace ? Matrix4(1.f) : transform()->localToWorldMatrix();
  const Matrix4 facing = glm::mat4_cast(camera.transform()->rotation());
  const float scale = main.worldSpace ? 1.f : transform()->lossyScale().x;
  const LifetimeModule& lt = overLifetime;
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const Color tint = Color::Lerp(lt.colorStart, lt.colorEnd, t);
    const float size = p.size * (lt.sizeStart + (lt.sizeEnd - lt.sizeStart) * t) * scale;
    const Vector3 at = Vector3(toWorld * Vector4(p.position, 1));
    Matrix4 m = glm::translate(Matrix4(1.f), at);
    // Mesh particles tumble about three axes from one angle; quads turn in their own plane first
    // and then face the camera.
    if (meshMode)
      m = m * glm::mat4_cast(QuatFromEuler({p.rotation, p.rotation * 0.7f, p.rotation * 0.3f}));
    else
      m = m * facing * glm::rotate(Matrix4(1.f), glm::radians(p.rotation), Vector3(0, 0, 1));
    m = glm::scale(m, Vector3(size));
    InstanceData d;
    d.world = m;
    d.color = {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
    out.push_back(d);
  }
  return true;
}

Bounds ParticleSystemRenderer::bounds() const {
  const auto* ps = gameObject()->GetComponent<ParticleSystem>();
  return ps ? ps->particleBounds() : Bounds{transform()->position(), {0, 0, 0}};
}

}  // namespace zv
