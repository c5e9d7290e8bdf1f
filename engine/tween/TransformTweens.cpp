#include "engine/tween/TransformTweens.h"

#include <cassert>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace zv {
namespace {

constexpr uint8_t kAxisX = 0b001, kAxisY = 0b010, kAxisZ = 0b100, kAllAxes = 0b111;

// A tween of `t`'s placement; a null transform makes a tween whose target is
// already gone (it ends without doing anything).
detail::TweenRecord& Make(Transform* t, detail::TweenKind kind, float duration, Tween& out) {
  assert(t && "a transform tween needs a transform");
  TweenManager& tm = TweenManager::Current();
  const TweenId id = tm.Create(kind, duration);
  detail::TweenRecord& r = tm.Record(id.slot);
  r.transform = t;
  r.SetTarget(TweenTarget(t));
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

Vector3 OnAxis(int axis, float value) {
  Vector3 v(0.f);
  v[axis] = value;
  return v;
}

}  // namespace

Tween DOMove(Transform* t, const Vector3& end, float duration) {
  return Vector(t, detail::TweenKind::Position, end, kAllAxes, duration);
}
Tween DOMoveX(Transform* t, float end, float duration) {
  return Vector(t, detail::TweenKind::Position, OnAxis(0, end), kAxisX, duration);
}
Tween DOMoveY(Transform* t, float end, float duration) {
  return Vector(t, detail::TweenKind::Position, OnAxis(1, end), kAxisY, duration);
}
Tween DOMoveZ(Transform* t, float end, float duration) {
  return Vector(t, detail::TweenKind::Position, OnAxis(2, end), kAxisZ, duration);
}
Tween DOLocalMove(Transform* t, const Vector3& end, float duration) {
  return Vector(t, detail::TweenKind::LocalPosition, end, kAllAxes, duration);
}
Tween DOLocalMoveX(Transform* t, float end, float duration) {
  return Vector(t, detail::TweenKind::LocalPosition, OnAxis(0, end), kAxisX, duration);
}
Tween DOLocalMoveY(Transform* t, float end, float duration) {
  return Vector(t, detail::TweenKind::LocalPosition, OnAxis(1, end), kAxisY, duration);
}
Tween DOLocalMoveZ(Transform* t, float end, float duration) {
  return Vector(t, detail::TweenKind::LocalPosition, OnAxis(2, end), kAxisZ, duration);
}
Tween DOBlendableMoveBy(Transform* t, const Vector3& by, float duration) {
  return Vector(t, detail::TweenKind::BlendableMove, by, kAllAxes, duration);
}
Tween DOScale(Transform* t, const Vector3& end, float duration) {
  return Vector(t, detail::TweenKind::Scale, end, kAllAxes, duration);
}
Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3(end), duration); }

Tween DOLocalRotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
  Tween tween = Vector(t, detail::TweenKind::LocalEuler, end, kAllAxes, duration);
  TweenManager::Current().Record(tween.id().slot).rotateMode = mode;
  return tween;
}

Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
  Tween tween;
  detail::TweenRecord& r = Make(t, detail::TweenKind::ShakeRotation, duration, tween);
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
  r.pathPoints.assign(points.begin(), points.end());
  r.pathType = type;
  r.pathResolution = resolution;
  return tween;
}

Tween DOPath(Transform* t, std::initializer_list<Vector3> points, float duration, PathType type, int resolution) {
  return DOPath(t, std::span<const Vector3>(points.begin(), points.size()), duration, type, resolution);
}

}  // namespace zv
