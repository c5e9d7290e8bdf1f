#pragma once
// A timeline of tweens and callbacks that plays as one tween: it can loop,
// pause, restart and be killed like any tween, and sequences nest.
//
//   Tweens::NewSequence()
//       .Append(DOMove(egg, landing, 0.5f).SetEase(Ease::OutExpo))
//       .AppendCallback([this] { ShowMagic(); })
//       .AppendInterval(1.5f)
//       .SetLink(this);
//
// Build a sequence in the frame it is made. A tween placed in a sequence belongs
// to it: the sequence decides its time, clock and pause state, and takes its
// start values when its step begins (so a move that follows another move starts
// where that one ended). Callbacks fire in the frame whose time reaches them.
#include "engine/tween/Tween.h"

namespace zv {

class Sequence : public TweenHandle<Sequence> {
 public:
  using TweenHandle::TweenHandle;

  // Adds `tween` after everything so far.
  Sequence Append(TweenId tween);
  // Adds `tween` at the start of the step added last (they play together).
  Sequence Join(TweenId tween);
  // Adds `tween` at `atSeconds` from the sequence's start.
  Sequence Insert(float atSeconds, TweenId tween);
  // Calls `callback` after everything so far.
  Sequence AppendCallback(TweenCallback callback);
  // Calls `callback` at `atSeconds` from the sequence's start.
  Sequence InsertCallback(float atSeconds, TweenCallback callback);
  // Waits `seconds` after everything so far.
  Sequence AppendInterval(float seconds);
};

}  // namespace zv
