#pragma once
// CameraController: the main camera follows its target (the player) at a fixed
// offset, easing towards it, and never lower in z than MIN_Z so the camera
// stays behind the near edge of the hole.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class CameraController : public Component {
 public:
  static constexpr float MIN_Z = -8.f;  // lowest z the followed point may take, world units

  Ref<Transform> target;                 // the followed object (authored)
  Vector3 targetInitOffset{0, 10, -10};  // camera position relative to the target (authored)
  Vector3 offset{0, 0, 0};
  Vector3 targetPosition{0, 0, 0};
  float t = 10.f;  // follow sharpness, per second

  // Registers with the game and jumps to the target (the jump is not limited).
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace zv
