// The game scene rig with an offscreen window and the renderer drawing every
// frame, for tests that read the pictures a player would see.
#pragma once

#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screen.h"
#include "tests/support/GameRig.h"

namespace zv::test {

class DrawnGameRig : public GameRig {
 protected:
  // Opens an offscreen window and boots; false (the test skips) without a GLES context.
  bool BootDrawn(const GameStart& start = {}) {
    window_ = Window::Open({540, 960, "test", true, false});
    if (!window_) return false;
    Boot(start);
    renderer_ = &rt().AddSystem<GlRenderer>();
    renderer_->SetDrawEveryFrame(true);
    Screen::SetSize(540, 960);
    return true;
  }

  std::unique_ptr<Window> window_;
  GlRenderer* renderer_ = nullptr;
  int w_ = 0, h_ = 0;  // the last picture's size
};

}  // namespace zv::test
