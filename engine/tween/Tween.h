#pragma once
// Handles to running tweens. A handle is a small value (slot and serial) that
// reads as inactive once its tween has completed or been killed, so it can be
// kept in a component field and asked later. Settings chain where the tween is
// made, in the frame it is made:
//
//   DOLocalMoveY(hand, 70.f, 1.f).SetLoops(-1, LoopType::Yoyo);
//   DOScale(platform, vec3::zero, 0.5f).OnComplete([this] { Destroy(platform->gameObject()); }).SetLink(this);
//
// A tween counts time from the frame in which it was made (or restarted): its
// first step is in the next frame's animation stage. Game-time tweens halt at
// time scale 0; SetRealTime() ones do not.
//
// Callbacks that touch a component must not outlive it: give the component as
// the tween's target or link (SetTarget / SetLink), and the tween stops without
// a call once the component is freed.
#include <cstdint>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace zv {

// The plain identity behind every handle.
struct TweenId {
  uint32_t slot = 0;
  uint32_t serial = 0;  // 0 never names a tween
};

template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}
  TweenId id() const { return id_; }
  operator TweenId() const { return id_; }  // NOLINT(google-explicit-constructor): handles nest into sequences

  // --- settings ---------------------------------------------------------------------
  // Shapes the progress (kDefaultEase when never set). Sequences play linearly.
  Self SetEase(Ease ease);
  // Plays `loops` times (-1: forever), each from the start or back and forth.
  Self SetLoops(int loops, LoopType type = LoopType::Restart);
  // Waits `seconds` before the first loop (not between loops).
  Self SetDelay(float seconds);
  // Runs on real time, unaffected by the time scale (interface timings).
  Self SetRealTime(bool realTime = true);
  // With false, a completed tween stays for Restart() instead of being freed.
  Self SetAutoKill(bool autoKill);
  // A name for Tweens::KillById ("pet3follow").
  Self SetId(std::string_view id);
  // What the tween animates (transform shortcuts set it themselves): it stops when
  // the target is freed, and Tweens::Kill(target) finds it.
  Self SetTarget(TweenTarget target);
  // Another object the tween depends on (the component its callbacks call): it
  // stops when that is freed.
  Self SetLink(TweenTarget owner);
  // Called after every step of the tween.
  Self OnUpdate(TweenCallback callback);
  // Called once the last loop ends (not when killed).
  Self OnComplete(TweenCallback callback);

  // --- control ----------------------------------------------------------------------
  // Stops advancing (the value stays where it is).
  Self Pause();
  // Goes on advancing from where it was paused.
  Self Play();
  // Back to the start values (delay included) and playing, counted from this frame.
  Self Restart();
  // Jumps to the end of the last loop, with its callbacks (not for endless loops).
  void Complete();
  // Stops and frees the tween at once (nothing more is written or called);
  // with `complete`, it first jumps to the end.
  void Kill(bool complete = false);

  // --- state ------------------------------------------------------------------------
  // Neither completed-and-freed nor killed (a paused tween is active).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played, the delay included.
  float Elapsed() const;
  // Seconds of one loop, or of the whole tween with its delay and loops
  // (negative for endless loops).
  float Duration(bool includeLoops = false) const;
  int CompletedLoops() const;

 protected:
  TweenId id_;
};

class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;
};

}  // namespace zv
