#pragma once
// Engine-internal: moves tweens and sequences along their timelines. A plain
// tween is placed absolutely (its value follows from its position); a sequence
// walks from where it was to where it goes, one loop at a time, so that every
// callback on the way fires once and in order.
#include <cstdint>

#include "engine/tween/TweenRecord.h"

namespace zv {

class TweenManager;

class TweenPlayer {
 public:
  explicit TweenPlayer(TweenManager& manager) : manager_(manager) {}

  // Advances a top-level tween by `dt`; at its end it completes and, with
  // auto-kill, is killed.
  void Advance(uint32_t slot, detail::Ticks dt);
  // Moves the tween to `position` (the delay included), writing its values and,
  // with `fire`, calling its callbacks on the way.
  void Goto(uint32_t slot, detail::Ticks position, bool fire);
  // Back to the start values, without callbacks.
  void Rewind(uint32_t slot);

 private:
  void TweenGoto(detail::TweenRecord& r, detail::Ticks position);
  void SequenceGoto(uint32_t slot, detail::Ticks position, bool fire);
  void SequenceGotoWithoutDuration(uint32_t slot, bool fire);
  // Plays one loop's stretch from `from` to `to` (backwards when to < from).
  void PlaySpan(uint32_t slot, detail::Ticks from, detail::Ticks to, bool includeFrom, bool fire);
  void RewindChildren(uint32_t slot);
  detail::TweenRecord& Rec(uint32_t slot);

  TweenManager& manager_;
};

}  // namespace zv
