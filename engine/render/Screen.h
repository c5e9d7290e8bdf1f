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

  // The strips at the screen's edges that a phone's notch, camera hole, rounded
  // corners or gesture bar cover, in pixels; the interface keeps its controls
  // inside them (SafeArea). Set by the platform (on the desktop --safe-area
  // simulates a phone's); none by default.
  struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
  };
  static Insets safeAreaInsets();
  static void SetSafeAreaInsets(const Insets& insets);
};

}  // namespace zv
