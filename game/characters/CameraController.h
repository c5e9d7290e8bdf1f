#pragma once
// CameraController: the main camera follows its target (the player) at a fixed
// offset, easing towards it, and never lower in z than MIN_Z so the camera
// stays behind the near edge of the hole.
//
// Down a hole the fixed view would look at the player through the ground in
// front of the hole, so there the camera swings up over the player instead:
// it comes forward (and so looks down more steeply) just far enough that its
// line of sight to the player's feet clears the hole's near rim. Once it is
// down the shaft itself, below the ground, it draws back to the fixed view,
// which looks through the shaft's near side (seen from behind, so not drawn)
// the way it does at every great depth. Moving the camera keeps the world
// whole (the sites in front of the hole stay where the player left them),
// where cutting the ground away would leave them hanging in the air.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class Land;

class CameraController : public Component {
 public:
  static constexpr float MIN_Z = -8.f;          // lowest z the followed point may take, world units
  static constexpr float RIM_CLEARANCE = .25f;  // how far past the near rim the line of sight stays, world units
  static constexpr float MIN_BACK = .05f;       // the camera never stands quite straight over the target
  static constexpr float PULL_BACK = 1.5f;      // below the ground: units drawn back per unit of depth

  Ref<Transform> target;                 // the followed object (authored)
  Vector3 targetInitOffset{0, 10, -10};  // camera position relative to the target (authored)
  Vector3 offset{0, 0, 0};
  Vector3 targetPosition{0, 0, 0};
  float t = 10.f;  // follow sharpness, per second
  // The lands' holes as built (authored): half their width and the height of
  // the ground around them, both relative to a land's origin.
  float holeHalf = 2.5f;
  float groundTop = 0.5f;

  // Registers with the game and jumps to the target (the jump is not limited).
  void Awake() override;
  void LateUpdate() override;

  // Where the camera wants to be for the target at `at`, and the point it
  // looks at; without a hole under the target, the fixed offset.
  Vector3 ViewFrom(const Vector3& at) const;

 private:
  // The land whose hole the point `at` lies over, or null.
  const Land* HoleUnder(const Vector3& at) const;
  void Aim(const Vector3& at, float k);
};

}  // namespace zv
