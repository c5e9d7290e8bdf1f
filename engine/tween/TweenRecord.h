#pragma once
// Engine-internal: one pooled tween or sequence. Game code holds Tween and
// Sequence handles and never sees this. Times are whole nanoseconds, so that
// fixed frame times add up exactly (30 frames of 1/60 s reach 0.5 s in frame 30).
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace zv {

class Transform;

namespace detail {

using Ticks = int64_t;  // nanoseconds
inline constexpr Ticks kForever = std::numeric_limits<Ticks>::max();
inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

inline Ticks ToTicks(double seconds) { return seconds > 0.0 ? static_cast<Ticks>(std::llround(seconds * 1e9)) : 0; }
inline float ToSeconds(Ticks t) { return static_cast<float>(static_cast<double>(t) * 1e-9); }

enum class TweenKind : uint8_t {
  Value,          // a value through a getter and a setter
  Position,       // world position (all or some axes)
  LocalPosition,  // local position (all or some axes)
  BlendableMove,  // world offset added to whatever else moves the object
  Scale,          // local scale
  LocalEuler,     // local rotation in Euler degrees
  Path,           // world position along a path
  ShakeRotation,  // local rotation shaken about its start
  Delay,          // nothing but time; `action` runs at the end
  Sequence,       // a timeline of nested tweens and callbacks
};

// One step of a sequence: a nested tween, or a callback when `child` is kNoSlot.
struct SequenceEntry {
  Ticks start = 0;  // within one loop of the sequence
  uint32_t child = kNoSlot;
  std::function<void()> callback;
};

struct TweenRecord {
  // --- read every frame -------------------------------------------------------------
  uint32_t serial = 0;  // 0: a free slot; handles compare it
  TweenKind kind = TweenKind::Delay;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  uint8_t axes = 0b111;  // which of x, y, z a vector tween writes
  bool playing = true;
  bool started = false;   // start values taken (at the first update past the delay)
  bool complete = false;
  bool killed = false;    // freed at the next sweep; handles see it gone at once
  bool autoKill = true;
  bool realTime = false;  // unscaled time instead of game time
  bool nested = false;    // driven by a sequence, not by the manager
  bool freshSpan = true;  // sequences: the next span plays its first instant too
  bool busy = false;      // sequences: playing a span (steps cannot be added now)
  RotateMode rotateMode = RotateMode::Fast;
  uint64_t bornFrame = 0;  // created or restarted in this frame: first advanced in the next one
  int32_t loops = 1;       // -1: forever
  int32_t loopIndex = 0;   // sequences: the loop being played
  Ticks delay = 0, duration = 0;
  Ticks position = 0;   // time played, the delay included
  Ticks loopLocal = 0;  // sequences: time into the current loop
  TweenTarget target, link;
  Transform* transform = nullptr;  // transform kinds; valid while `target` is alive
  Vector4 from{0}, to{0};
  Vector3 applied{0};      // blendable moves: the offset already added
  Quaternion startRotation{1, 0, 0, 0};
  // --- set up once ----------------------------------------------------------------------
  std::function<Vector4()> getter;
  std::function<void(const Vector4&)> setter;
  std::function<void()> action;  // delayed calls
  std::function<void()> onUpdate, onComplete;
  std::string id;
  Vector3 shakeStrength{0};
  int shakeVibrato = 10;
  float shakeRandomness = 90.f;
  bool shakeFadeOut = true;
  PathType pathType = PathType::CatmullRom;
  int pathResolution = 10;
  std::vector<Vector3> pathPoints;  // as given; the path starts where the target is
  PathCurve path;
  ShakeCurve shake;
  std::vector<SequenceEntry> entries;  // sequences: the steps, by start time
  Ticks lastStart = 0;                 // sequences: where Join puts the next step
  uint32_t parent = kNoSlot;

  bool infinite() const { return loops < 0; }
  // Delay plus every loop; kForever for endless loops.
  Ticks FullDuration() const { return infinite() ? kForever : delay + duration * loops; }
  bool targetsAlive() const { return target.alive() && link.alive(); }
};

}  // namespace detail
}  // namespace zv
