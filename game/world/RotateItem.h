#pragma once
// RotateItem: spins its object about an axis of its own, after all per-frame steps.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace zv {

class RotateItem : public Component {
 public:
  float rotationSpeed = 0.f;      // degrees per second of game time; authored
  Vector3 rotateAxis = vec3::up;  // in the object's own space

  void LateUpdate() override;
};

}  // namespace zv
