/*
 * Creates the tween records that animate a Transform. Each public function ends up in Make, which
 * has TweenManager create a record and ties it to the transform; the caller then fills in the
 * fields its kind needs. Nothing moves here and no start value is read: the record only describes
 * the end, offset, shake or path, and is reached through the slot of its id.
 */
#include "engine/tween/TransformTweens.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace zv {
namespace {

constexpr uint8_t kAllAxes = 0b111;

// A tween of `t`'s placement; a null transform makes a tween whose target is
// already gone (it ends without doing anything).
detail::TweenRecord& Make(Transform* t, detail::TweenKind kind, float duration, Tween& out) {
  // Stops builds with asserts on; with NDEBUG a null transform carries on to the expired link
  // below.
  assert(t && "a transform tween needs a transform: pass the object's transform()");
  TweenManager& tm = TweenManager::Current();
  const TweenId id = tm.Create(kind, duration);
  detail::TweenRecord& r = tm.Record(id.slot);
  r.transform = t;
  r.SetTarget(TweenTarget(t));
  r.objectKey = t ? static_cast<const Object*>(t->gameObject()) : nullptr;
  // An empty weak_ptr counts as expired from the outset.
  if (!t) r.SetLink(TweenTarget(std::weak_ptr<int>{}));  // gone from the start
  out = Tween(id);
  return r;
}

Tween Vector(Transform* t, detail::TweenKind kind, const Vector3& end, uint8_t axes, float duration) {
  Tween tween;
  detail::TweenRecord& r = Make(t, kind, duration, tween);
  r.to = Vector4(end, 0.f);
  r.axes = axes;
  return tween;
}

// A move of one axis; the others stay free.
Tween AxisMove(Transform* t, detail::TweenKind kind, int axis, float end, float duration) {
  Vector3 v(0.f);
  v[axis] = end;
  // One bit per axis: x is 0b001, y 0b010, z 0b100. The zeros left in v for the other axes are not
  // targets, because their bits are clear.
  return Vector(t, kind, v, static_cast<uint8_t>(1u << axis), duration);
}

constexpr detail::TweenKind kWorld = detail::TweenKind::Position, kLocal = detail::TweenKind::LocalPosition;

}  // namespace

Tween DOMove(Transform* t, const Vector3& end, float duration) { return Vector(t, kWorld, end, kAllAxes, duration); }
Tween DOMoveX(Transform* t, float end, float duration) { return AxisMove(t, kWorld, 0, end, duration); }
Tween DOMoveY(Transform* t, float end, float duration) { return AxisMove(t, kWorld, 1, end, duration); }
Tween DOMoveZ(Transform* t, float end, float duration) { return AxisMove(t, kWorld, 2, end, duration); }
Tween DOLocalMove(Transform* t, const Vector3& end, float duration) {
  return Vector(t, kLocal, end, kAllAxes, duration);
}
Tween DOLocalMoveX(Transform* t, float end, float duration) { return AxisMove(t, kLocal, 0, end, duration); }
Tween DOLocalMoveY(Transform* t, float end, float duration) { return AxisMove(t, kLocal, 1, end, duration); }
Tween DOLocalMoveZ(Transform* t, float end, float duration) { return AxisMove(t, kLocal, 2, end, duration); }
// Here `to` holds an offset rather than a destination, and only the kind tells the two apart.
Tween DOBlendableMoveBy(Transform* t, const Vector3& by, float duration) {
  return Vector(t, detail::TweenKind::BlendableMove, by, kAllAxes, duration);
}
Tween DOScale(Transform* t, const Vector3& end, float duration) {
  return Vector(t, detail::TweenKind::Scale, end, kAllAxes, duration);
}
// One number fills all three axes: 1.5 becomes (1.5, 1.5, 1.5).
Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end), duration); }

Tween DOLocalRotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
  Tween tween = Vector(t, detail::TweenKind::LocalEuler, end, kAllAxes, duration);
  // Vector takes no rotate mode, so it is set on the finished record, found again through the new
  // tween's slot.
  TweenManager::Current().Record(tween.id().slot).rotateMode = mode;
  return tween;
}

Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
  Tween tween;
  detail::TweenRecord& r = Make(t, detail::TweenKind::ShakeRotation, duration, tween);
  // A shake comes back to where it began, so it sets no end value or axes, only the settings of
  // its swings.
  r.shakeStrength = strength;
  r.shakeVibrato = vibrato;
  r.shakeRandomness = randomness;
  r.shakeFadeOut = fadeOut;
  return tween;
}

Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeRotation(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

Tween DOPath(Transform* t, std::span<const Vector3> points, float duration, PathType type, int resolution) {
  Tween tween;
  detail::TweenRecord& r = Make(t, detail::TweenKind::Path, duration, tween);
  // Copies the points, so the caller's span need not outlive this call. The initializer_list
  // overload depends on this, as its array may be a temporary.
  r.pathPoints.assign(points.begin(), points.end());
  r.pathType = type;
  r.pathResolution = resolution;
  return tween;
}

Tween DOPath(Transform* t, std::initializer_list<Vector3> points, float duration, PathType type, int resolution) {
  return DOPath(t, std::span<const Vector3>(points.begin(), points.size()), duration, type, resolution);
}

}  // namespace zv
