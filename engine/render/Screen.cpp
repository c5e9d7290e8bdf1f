/*
 * Reads and writes the screen size through the input model, and keeps the safe-area insets in a
 * variable that outlives any runtime.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace zv {

// At least 1, so callers can divide by the size.
int Screen::width() { return std::max(1, int(Input::screenSize().x)); }
int Screen::height() { return std::max(1, int(Input::screenSize().y)); }

namespace {
Screen::Insets gSafeArea;  // the device's, one for the whole program
}  // namespace

Screen::Insets Screen::safeAreaInsets() { return gSafeArea; }

void Screen::SetSafeAreaInsets(const Insets& insets) {
  auto clean = [](float v) { return v > 0 ? v : 0.f; };  // also turns NaN into 0
  gSafeArea = {clean(insets.left), clean(insets.top), clean(insets.right), clean(insets.bottom)};
}

void Screen::SetSize(int width, int height) {
  // The size is kept by the runtime's input model, so without a runtime the call does nothing.
  if (!Runtime::Current()) return;
  Input::Current().SetScreenSize({float(std::max(1, width)), float(std::max(1, height))});
}

}  // namespace zv
