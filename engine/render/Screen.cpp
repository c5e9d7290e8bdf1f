#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace zv {

int Screen::width() { return std::max(1, int(Input::screenSize().x)); }
int Screen::height() { return std::max(1, int(Input::screenSize().y)); }

void Screen::SetSize(int width, int height) {
  if (!Runtime::Current()) return;
  Input::Current().SetScreenSize({float(std::max(1, width)), float(std::max(1, height))});
}

}  // namespace zv
