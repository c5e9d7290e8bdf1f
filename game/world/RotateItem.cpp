/*
 * Turns the object a little each frame, scaled by frame time so the frame rate doesn't matter.
 */
#include "game/world/RotateItem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace zv {

void RotateItem::LateUpdate() {
  const float degrees = rotationSpeed * Time::deltaTime();
  // Normalizing a zero axis would divide by zero.
  const Vector3 axis = glm::length(rotateAxis) > 0.f ? glm::normalize(rotateAxis) : vec3::up;
  Transform* t = transform();
  t->SetLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(degrees), axis));
}

}  // namespace zv
