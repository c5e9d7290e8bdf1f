#pragma once
// Engine-internal: one pooled tween or sequence. Game code holds Tween and
// Sequence handles and never sees this. Times are whole nanoseconds, so that
// fixed frame times add up exactly (30 frames of 1/60 s reach 0.5 s in frame 30).
#include <cmath>
#include <cstdint>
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
  TweenCallback callback;
};

// Hot fields first: the per-frame walk reads only the first two cache lines of
// a record (128 bytes) for most tweens; callbacks, paths, shakes and sequence
// steps live after them and are read only by the tweens that use them.
struct alignas(64) TweenRecord {
  // --- read every frame (keep within 128 bytes) ----------------------------------------
  uint32_t serial = 0;  // 0: a free slot; handles compare it
  TweenKind kind = TweenKind::Delay;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  uint8_t axes = 0b111;  // which of x, y, z a vector tween writes
  bool playing = true;
  bool started = false;  // start values taken (at the first update past the delay)
  bool complete = false;
  bool killed = false;  // freed at the next sweep; handles see it gone at once
  bool autoKill = true;
  bool realTime = false;  // unscaled time instead of game time
  bool nested = false;    // driven by a sequence, not by the manager
  RotateMode rotateMode = RotateMode::Fast;
  int32_t loops = 1;  // -1: forever
  bool hasOnUpdate = false;
  bool sharedLiveness = false;  // a target or link held by weak pointer: ask `target` and `link`
  uint32_t bornFrame = 0;       // (low bits of) the frame it was made or restarted in: first advanced in the next
  int32_t loopNumber = 0;       // plain tweens: the loop `loopStart` begins (a cache)
  Ticks delay = 0, duration = 0;
  Ticks position = 0;                     // time played, the delay included
  double perTick = 0.0;                   // 1 / duration: loops are found by multiplying
  Ticks loopStart = 0;                    // plain tweens: time played (after the delay) where loop `loopNumber` began
  ObjectHandle targetHandle, linkHandle;  // copies of the scene objects' handles in `target` and `link`
  Transform* transform = nullptr;         // transform kinds; valid while the target is alive
  Vector4 from{0}, to{0};

  // --- read by some kinds, or when set up ---------------------------------------------
  TweenTarget target, link;
  const void* objectKey = nullptr;  // transform kinds: the game object, so Kill(gameObject) finds them too
  ValueGetter getter;
  ValueSetter setter;
  TweenCallback action;  // delayed calls
  TweenCallback onUpdate, onComplete;
  std::string id;
  Vector3 applied{0};  // blendable moves: the offset already added
  Quaternion startRotation{1, 0, 0, 0};
  Vector3 shakeStrength{0};
  int shakeVibrato = 10;
  float shakeRandomness = 90.f;
  bool shakeFadeOut = true;
  PathType pathType = PathType::CatmullRom;
  int pathResolution = 10;
  std::vector<Vector3> pathPoints;  // as given; the path starts where the target is
  PathCurve path;
  ShakeCurve shake;
  // Sequences.
  std::vector<SequenceEntry> entries;  // the steps, by start time
  Ticks lastStart = 0;                 // where Join puts the next step
  Ticks loopLocal = 0;                 // time into the current loop
  int32_t loopIndex = 0;               // the loop being played
  uint32_t parent = kNoSlot;
  bool freshSpan = true;  // the next span plays its first instant too
  bool busy = false;      // playing a span (steps cannot be added now)

  bool infinite() const { return loops < 0; }
  // Delay plus every loop; kForever for endless loops.
  Ticks FullDuration() const { return infinite() ? kForever : delay + duration * loops; }
  bool targetsAlive() const {
    if (targetHandle.generation != 0 && !Object::IsAlive(targetHandle)) return false;
    if (linkHandle.generation != 0 && !Object::IsAlive(linkHandle)) return false;
    return !sharedLiveness || (target.alive() && link.alive());
  }
  void SetTarget(TweenTarget t) {
    target = std::move(t);
    SyncLiveness();
  }
  void SetLink(TweenTarget t) {
    link = std::move(t);
    SyncLiveness();
  }

 private:
  void SyncLiveness() {
    targetHandle = target.handle();
    linkHandle = link.handle();
    sharedLiveness = target.isShared() || link.isShared();
  }
};

}  // namespace detail
}  // namespace zv
