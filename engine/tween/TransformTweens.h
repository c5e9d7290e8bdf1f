#pragma once
// Tweens of a transform's placement. Each holds its transform as the target: it
// stops silently once the object is destroyed, and Tweens::Kill(transform)
// stops it early. Start values are read when the tween starts (after its delay,
// or when its step of a sequence begins).
//
//   DOLocalMoveY(hand, 70.f, 1.f).SetLoops(-1, LoopType::Yoyo);
//   DOScale(freeButton, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//   DOPath(mine, {from, over, to}, 0.2f, PathType::CatmullRom).SetEase(Ease::Linear);
//   DOShakeRotation(egg, 3.f, {0, 0, 30}, 3, 90.f).SetEase(Ease::OutExpo);
#include <initializer_list>
#include <span>

#include "engine/core/MathTypes.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace zv {

class Transform;

// --- position ----------------------------------------------------------------------------
// Moves to world position `end`.
Tween DOMove(Transform* t, const Vector3& end, float duration);
// Moves one world axis; the other axes stay free for other movement.
Tween DOMoveX(Transform* t, float end, float duration);
Tween DOMoveY(Transform* t, float end, float duration);
Tween DOMoveZ(Transform* t, float end, float duration);
// Moves to local position `end` (relative to the parent).
Tween DOLocalMove(Transform* t, const Vector3& end, float duration);
// Moves one local axis; the other axes stay free for other movement.
Tween DOLocalMoveX(Transform* t, float end, float duration);
Tween DOLocalMoveY(Transform* t, float end, float duration);
Tween DOLocalMoveZ(Transform* t, float end, float duration);
// Moves by the world offset `by`, added to any other movement of the object
// (other tweens included) instead of replacing it.
Tween DOBlendableMoveBy(Transform* t, const Vector3& by, float duration);

// --- scale and rotation --------------------------------------------------------------------
// Scales to local scale `end` (a float: the same on every axis).
Tween DOScale(Transform* t, const Vector3& end, float duration);
Tween DOScale(Transform* t, float end, float duration);
// Rotates to local Euler angles `end` (degrees).
Tween DOLocalRotate(Transform* t, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
// Shakes the local rotation about where it is and brings it back at the end:
// `strength` degrees at most per axis, `vibrato` swings per second, `randomness`
// 0..180 (how irregular the swings are), weakening towards the end with `fadeOut`.
Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.f,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90.f,
                      bool fadeOut = true);

// --- paths -----------------------------------------------------------------------------------
// Moves along a path in world space from where the object is when the tween
// starts, through `points` (a first point equal to that start is skipped), at
// constant speed; `resolution` samples per segment measure a curve.
Tween DOPath(Transform* t, std::span<const Vector3> points, float duration, PathType type = PathType::CatmullRom,
             int resolution = 10);
Tween DOPath(Transform* t, std::initializer_list<Vector3> points, float duration, PathType type = PathType::CatmullRom,
             int resolution = 10);

}  // namespace zv
