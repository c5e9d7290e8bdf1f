#pragma once
// HoleWhirl: a decorative swirl. A self-whirling one turns about its z axis
// for ever; Whirl() circles an object around a centre (nothing calls it yet).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class HoleWhirl : public Component {
 public:
  Ref<Transform> center;
  bool isSlefWhirl = false;
  float speed = 15.f;

  bool IsSlefWhirl() const { return isSlefWhirl; }
  void SetIsSlefWhirl(bool v) { isSlefWhirl = v; }
  float Speed() const { return speed; }
  void SetSpeed(float v) { speed = v; }

  // Places `current` on a circle of `radius` around `center` in the x-y plane at
  // `angled` degrees, then advances `angled` by speed × π / 5 × frame time (mod 360).
  void Whirl(Transform& current, const Transform& center, float& angled, float radius) const;

  void Start() override;
};

}  // namespace zv
