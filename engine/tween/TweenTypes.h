#pragma once
// Small settings shared by tweens, sequences and the transform shortcuts.
#include <cstdint>

#include "engine/core/InlineFunction.h"
#include "engine/core/MathTypes.h"

namespace zv {

enum class LoopType : uint8_t {
  Restart,  // each loop starts again from the start
  Yoyo,     // every second loop plays backwards
};

// What tweens call back: kept inside the tween's record (a capture of up to 48
// bytes, such as `this` and two Refs), so starting a tween allocates nothing.
using TweenCallback = InlineFunction<void()>;

namespace detail {
// A value tween's getter and setter, on values packed to four floats: room for
// one typed callback (Tweens::To wraps one, 64 bytes), 80 bytes each.
inline constexpr std::size_t kTypedCallbackBytes = sizeof(InlineFunction<void()>);
using ValueGetter = InlineFunction<Vector4(), kTypedCallbackBytes>;
using ValueSetter = InlineFunction<void(const Vector4&), kTypedCallbackBytes>;
}  // namespace detail

enum class RotateMode : uint8_t {
  Fast,       // each angle turns the short way (never more than 180 degrees)
  Beyond360,  // the angles are interpolated as given (-720 turns twice)
};

}  // namespace zv
