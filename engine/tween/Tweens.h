#pragma once
// What game code starts tweens with, besides the transform shortcuts
// (TransformTweens.h): value tweens through a getter and a setter, colour tweens
// for materials and widgets, delayed calls, sequences, and killing by target or id.
//
//   Tweens::To([this] { return paid; }, [this](int v) { Pay(v); }, cost, 2.f).SetEase(Ease::Linear).SetLink(this);
//   Tweens::Float(0.f, 1.f, duration, [bar](float f) { bar->SetFillAmount(f); }).SetTarget(bar);
//   Tweens::DelayedCall(1.5f, [this] { HideTip(); }).SetRealTime().SetLink(this);
#include <cmath>
#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/core/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace zv {

// Types a value tween can animate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

// A value tween's typed getter or setter: 48 bytes of capture kept in place.
template <class Signature>
using ValueCallback = InlineFunction<Signature>;

class Tweens {
 public:
  // Tweens the value `getter` reads (when the tween starts) to `end` over
  // `duration` seconds, handing every step to `setter`. T is float, int
  // (rounded to the nearest whole number), Vector2, Vector3 or Color.
  template <TweenValue T>
  static Tween To(std::type_identity_t<ValueCallback<T()>> getter, std::type_identity_t<ValueCallback<void(T)>> setter,
                  T end, float duration);
  // Tweens a float from `from` to `to`, handing every step to `onValue`.
  static Tween Float(float from, float to, float duration, ValueCallback<void(float)> onValue);
  // A colour tween of something that lives as long as `target` (a widget, a
  // renderer, a shared material): stops silently once the target is gone.
  static Tween ToColor(TweenTarget target, ValueCallback<Color()> getter, ValueCallback<void(Color)> setter, Color end,
                       float duration);
  // Calls `callback` once after `delay` seconds of game time (SetRealTime() for real time).
  static Tween DelayedCall(float delay, TweenCallback callback);
  // An empty sequence, playing; add its steps in the same frame.
  static Sequence NewSequence();

  // Kills the tweens whose target is `target` (for a game object, also those of
  // its transform); with `complete` they first jump to their end. Returns how many.
  static int Kill(const TweenTarget& target, bool complete = false);
  // Kills the tweens with id `id`.
  static int KillById(std::string_view id, bool complete = false);
  // Kills every tween.
  static int KillAll(bool complete = false);
  // Top-level tweens and sequences alive (playing or paused).
  static int ActiveCount();

 private:
  static Tween MakeValue(detail::ValueGetter getter, detail::ValueSetter setter, const Vector4& end, float duration);
};

namespace detail {
template <class T>
Vector4 PackValue(const T& v) {
  if constexpr (std::is_same_v<T, Color>)
    return {v.r, v.g, v.b, v.a};
  else if constexpr (std::is_same_v<T, Vector2>)
    return {v, 0.f, 0.f};
  else if constexpr (std::is_same_v<T, Vector3>)
    return {v, 0.f};
  else
    return {static_cast<float>(v), 0.f, 0.f, 0.f};
}
template <class T>
T UnpackValue(const Vector4& v) {
  if constexpr (std::is_same_v<T, Color>)
    return Color{v.x, v.y, v.z, v.w};
  else if constexpr (std::is_same_v<T, Vector2>)
    return Vector2(v);
  else if constexpr (std::is_same_v<T, Vector3>)
    return Vector3(v);
  else if constexpr (std::is_same_v<T, int>)
    return static_cast<int>(std::lround(v.x));
  else
    return v.x;
}
}  // namespace detail

template <TweenValue T>
Tween Tweens::To(std::type_identity_t<ValueCallback<T()>> getter, std::type_identity_t<ValueCallback<void(T)>> setter,
                 T end, float duration) {
  // An empty getter reads all zeros (even for a colour), an empty setter writes nothing.
  return MakeValue([g = std::move(getter)] { return g ? detail::PackValue(g()) : Vector4(0); },
                   [s = std::move(setter)](const Vector4& v) {
                     if (s) s(detail::UnpackValue<T>(v));
                   },
                   detail::PackValue(end), duration);
}

}  // namespace zv
