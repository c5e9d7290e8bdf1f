#pragma once
// What OnCollisionEnter/Exit receive: the other collider, its object and body,
// and (on enter) the contact points. Normals point from the other collider
// towards the receiver, so a character touching a wall on its +x side sees a
// normal with x < 0. The object is only valid during the call.
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv {

class Collider;
class GameObject;
class RigidBody;

struct ContactPoint {
  Vector3 point{0, 0, 0};   // world position, midway between the two surfaces
  Vector3 normal{0, 1, 0};  // unit, from the other collider towards the receiver
  float separation = 0.f;   // metres; negative while the shapes overlap
};

struct Collision {
  Collider* collider = nullptr;        // the other collider
  GameObject* gameObject = nullptr;    // its object
  RigidBody* rigidbody = nullptr;      // its body, or null when it is static
  Vector3 relativeVelocity{0, 0, 0};   // the other's velocity minus the receiver's, m/s
  std::vector<ContactPoint> contacts;  // empty on exit

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace zv
