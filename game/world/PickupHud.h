#pragma once
// PickupHud: where gems and gold picked up by the player fly on the screen. The
// main screen provides it (its pickup-model group and the gem and coin
// counters); without one, a player's pickup shrinks away where it lies. The
// characters draw their overhead tags with the screen's camera, under its popups.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace zv {

class Camera;

class PickupHud : public Component {
 public:
  // Parent of the 3D models flying over the interface, on the screen canvas.
  virtual Transform* GetPickupModelsTran() = 0;
  // Screen points of the gem and coin counters, in canvas units (before the canvas scale).
  virtual Vector3 GetGemScreenPos() = 0;
  virtual Vector3 GetCoinScreenPos() = 0;
  // The screen canvas's size (its own units) and scale.
  virtual Vector2 CanvasSize() = 0;
  virtual Vector2 CanvasScale() = 0;
  // The camera drawing the screen's canvas, or null.
  virtual Camera* GetCamera() const { return nullptr; }

  // The registered hud, or null.
  static PickupHud* Current();
  static void SetCurrent(PickupHud* hud);
};

}  // namespace zv
