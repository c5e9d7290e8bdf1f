#pragma once
// EventSystem: delivers taps to the interface. At the input stage of each
// frame, a touch that goes down presses the button under it (the topmost
// element under the finger decides: an element covering a button shields
// it); when the touch is released over the same button, that button clicks.
// It also answers "is the pointer over an interface element?", which the game
// asks before treating a touch as steering. Screen and camera canvases take
// taps; world-space canvases (labels over characters) do not.
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeSystem.h"

namespace zv {

class Button;
class Canvas;
class Graphic;

class EventSystem : public RuntimeSystem {
 public:
  // The current runtime's event system, made on first use (after the input,
  // so that it reads each frame's touches once they are latched).
  static EventSystem& Current();
  static EventSystem* Existing();

  // True when an interface element that catches taps is under the pointer
  // (its last known position).
  static bool IsPointerOverGameObject();

  // Interface elements under `screen` (pixels), topmost first.
  void RaycastAll(Vector2 screen, std::vector<Graphic*>& out);
  // The topmost one, or null.
  Graphic* Raycast(Vector2 screen);
  // The button pressed by the touch in progress, or null.
  Button* pressedButton() const { return pressed_.get(); }

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  void PollInput() override;

 private:
  // The button that takes a tap on `hit` (it or an ancestor), and whether the
  // groups above allow it.
  static Button* ButtonOf(Graphic* hit);
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> order_;  // reused: canvases topmost first
  std::vector<Graphic*> hits_;
  Ref<Button> pressed_;
};

}  // namespace zv
