#pragma once

namespace zv {

// Tags the game looks objects up by.
struct Tags {
  // Marks the scene's main camera.
  static constexpr const char* MainCamera = "MainCamera";
};

}  // namespace zv
