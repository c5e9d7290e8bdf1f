#pragma once
// The screen (the window's drawable area, or the headless stand-in) in pixels.
// The size lives with the input model, whose touch positions are in the same pixels.
#include "engine/core/MathTypes.h"

namespace zv {

class Screen {
 public:
  static int width();
  static int height();
  static Vector2 size() { return {float(width()), float(height())}; }
  // Set by the window when it opens or is resized (and by tests).
  static void SetSize(int width, int height);
};

}  // namespace zv
