/*
 * Moves values between a tween's record and the object it animates. The player calls CaptureStart
 * when time first reaches the end of the delay, then ApplyProgress at each step with the eased
 * progress. Rewinding applies progress 0 from the captured start instead of reading the target
 * again. Both use the transform unchecked, relying on the player to test targetsAlive() first.
 */
#include "engine/tween/TweenApply.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace zv::detail {
namespace {

Vector3 Xyz(const Vector4& v) { return Vector3(v); }

// `current` with the axes the tween owns replaced by `value`; the other axes stay
// free for whatever else moves the object.
Vector3 Masked(const Vector3& current, const Vector3& value, uint8_t axes) {
  // Bit 0 is x, bit 1 y, bit 2 z: axes 0b010 with current (1, 2, 3) and value (9, 8, 7) gives (1,
  // 8, 3).
  Vector3 out = current;
  for (int i = 0; i < 3; ++i)
    if (axes & (1u << i)) out[i] = value[i];
  return out;
}

// The angle equal to `from` (mod 360) that lies within 180 degrees of `to`.
float NearestAngle(float from, float to) {
  // From 350 to 10, fmod gives -340, which wraps to 20, so the start becomes -10 and the turn is
  // 20 degrees. An exact half turn always comes out as +180.
  float d = std::fmod(to - from, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return to - d;
}

}  // namespace

void CaptureStart(TweenRecord& r) {
  Transform* t = r.transform;
  switch (r.kind) {
    case TweenKind::Value:
      r.from = r.getter ? r.getter() : Vector4(0);
      break;
    case TweenKind::Position:
      r.from = Vector4(t->position(), 0);
      break;
    case TweenKind::LocalPosition:
      r.from = Vector4(t->localPosition(), 0);
      break;
    case TweenKind::BlendableMove:
      // No start position is kept, only the offset added so far.
      r.applied = vec3::zero;
      break;
    case TweenKind::Scale:
      r.from = Vector4(t->localScale(), 0);
      break;
    case TweenKind::LocalEuler: {
      const Vector3 now = t->localEulerAngles();
      r.from = Vector4(now, 0);
      if (r.rotateMode == RotateMode::Fast)
        for (int i = 0; i < 3; ++i) r.from[i] = NearestAngle(now[i], r.to[i]);
      break;
    }
    case TweenKind::Path:
      r.path.Build(t->position(), r.pathPoints, r.pathType, r.pathResolution);
      break;
    case TweenKind::ShakeRotation:
      r.startRotation = t->localRotation();
      r.shake.Build(ToSeconds(r.duration), r.shakeStrength, r.shakeVibrato, r.shakeRandomness, r.shakeFadeOut);
      break;
    case TweenKind::Delay:
    case TweenKind::Sequence:
      break;
  }
}

void ApplyProgress(TweenRecord& r, float e) {
  Transform* t = r.transform;
  // Exact at both ends: a finished tween lands on its end value to the last bit.
  const Vector4 value = glm::mix(r.from, r.to, e);
  switch (r.kind) {
    case TweenKind::Value:
      if (r.setter) r.setter(value);
      break;
    case TweenKind::Position:
      t->SetPosition(r.axes == 0b111 ? Xyz(value) : Masked(t->position(), Xyz(value), r.axes));
      break;
    case TweenKind::LocalPosition:
      t->SetLocalPosition(r.axes == 0b111 ? Xyz(value) : Masked(t->localPosition(), Xyz(value), r.axes));
      break;
    case TweenKind::BlendableMove: {
      // Adds just the change since the last step, so other movers of the object keep their effect:
      // with an end offset of 10, going from e 0.3 to 0.5 adds 2.
      const Vector3 offset = Xyz(r.to) * e;
      t->SetPosition(t->position() + (offset - r.applied));
      r.applied = offset;
      break;
    }
    case TweenKind::Scale:
      t->SetLocalScale(Xyz(value));
      break;
    case TweenKind::LocalEuler:
      t->SetLocalEulerAngles(Xyz(value));
      break;
    case TweenKind::Path:
      t->SetPosition(r.path.Evaluate(e));
      break;
    case TweenKind::ShakeRotation:
      // Built on the captured rotation, not the current one, so the shake does not pile up from
      // step to step.
      t->SetLocalRotation(r.startRotation * QuatFromEuler(r.shake.Evaluate(e)));
      break;
    case TweenKind::Delay:
    case TweenKind::Sequence:
      break;
  }
}

}  // namespace zv::detail
