#pragma once
// Small settings shared by tweens, sequences and the transform shortcuts.
#include <cstdint>

namespace zv {

enum class LoopType : uint8_t {
  Restart,  // each loop starts again from the start
  Yoyo,     // every second loop plays backwards
};

enum class RotateMode : uint8_t {
  Fast,       // each angle turns the short way (never more than 180 degrees)
  Beyond360,  // the angles are interpolated as given (-720 turns twice)
};

}  // namespace zv
