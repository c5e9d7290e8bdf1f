#pragma once
// Small builders for physics tests: boxes, characters moved by setting their
// position each frame (as the game moves them) and a log of contact callbacks.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace zv::test {

// Writes "<receiver> <event> <other>" lines, e.g. "Player enter T0".
struct ContactLog : Component {
  std::vector<std::string>* lines = nullptr;
  void Note(const char* what, GameObject* other) {
    if (lines) lines->push_back(gameObject()->name() + " " + what + " " + other->name());
  }
  void OnTriggerEnter(Collider& c) override { Note("enter", c.gameObject()); }
  void OnTriggerExit(Collider& c) override { Note("exit", c.gameObject()); }
  void OnCollisionEnter(Collision& c) override { Note("touch", c.gameObject); }
  void OnCollisionExit(Collision& c) override { Note("untouch", c.gameObject); }
};

// Moves its object by `velocity` (m/s of game time) every frame, by setting the position.
struct Walker : Component {
  Vector3 velocity{0, 0, 0};
  void Update() override { transform()->SetPosition(transform()->position() + velocity * Time::deltaTime()); }
};

inline GameObject* MakeBox(const std::string& name, const Vector3& position, const Vector3& size, bool trigger = false,
                           int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition(position);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

// A character: an upright capsule (radius 0.3, 1.2 tall, feet at its origin)
// with a body that never turns; kinematic or dynamic.
inline GameObject* MakeCharacter(const std::string& name, const Vector3& feet, bool kinematic = false,
                                 bool gravity = false) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(feet);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.2f);
  capsule->SetCenter({0, 0.6f, 0});
  auto* rb = go->AddComponent<RigidBody>();
  rb->SetIsKinematic(kinematic);
  rb->SetUseGravity(gravity);
  rb->SetFreezeRotation(true);
  return go;
}

}  // namespace zv::test
