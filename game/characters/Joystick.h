#pragma once
// Joystick: the floating on-screen stick. It appears under the finger where a
// touch begins and its knob follows the drag up to `radius` pixels.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class Joystick : public Component {
 public:
  Ref<Transform> stick;    // the knob (a child of the joystick)
  Vector2 startPos{0, 0};  // where the stick was placed, screen pixels
  float radius = 40.f;     // the knob's furthest travel, pixels

  // Places the joystick at screen point `p` and shows it.
  void StartStick(Vector2 p);
  // Moves the knob towards screen point `p`, within the radius.
  void MoveStick(Vector2 p);
  void EndStick();
  bool shown() const;
};

}  // namespace zv
