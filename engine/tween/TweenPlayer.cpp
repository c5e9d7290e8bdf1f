#include "engine/tween/TweenPlayer.h"

#include <algorithm>

#include "engine/tween/TweenApply.h"
#include "engine/tween/TweenManager.h"

namespace zv {

using detail::Ticks;
using detail::TweenKind;
using detail::TweenRecord;

namespace {

// More loops than this in one step (a tiny loop and a long real-time gap) are
// skipped over without their callbacks.
constexpr int kMaxLoopsPerStep = 1000;

// Calls one of the record's callbacks. The callback may kill or restart its own
// tween, or give it a new callback: the record is only freed at the sweep, and
// the running function is put back only if nothing replaced it.
void Call(TweenRecord& r, TweenCallback TweenRecord::*member) {
  TweenCallback fn = std::move(r.*member);
  const uint32_t serial = r.serial;
  fn();
  if (r.serial == serial && !(r.*member)) r.*member = std::move(fn);
}

// Progress through the current loop, 0..1, running backwards in yoyo's odd loops.
// Hot: every running tween comes here every frame. The loop is kept from the
// last call and only looked for again when the time has left it.
float LoopProgress(TweenRecord& r, Ticks played) {
  if (r.duration <= 0) {
    const int32_t last = r.infinite() ? 0 : r.loops - 1;
    return r.loopType == LoopType::Yoyo && (last & 1) ? 0.f : 1.f;
  }
  Ticks local = played - r.loopStart;
  if (local < 0 || local >= r.duration) {
    // A float estimate of the loop, made exact.
    Ticks loop = static_cast<Ticks>(static_cast<double>(played) * r.perTick);
    loop += (loop + 1) * r.duration <= played;
    loop -= loop * r.duration > played;
    if (!r.infinite() && loop >= r.loops) loop = r.loops - 1;  // the end of the last loop
    r.loopNumber = static_cast<int32_t>(loop);
    r.loopStart = loop * r.duration;
    local = played - r.loopStart;
  }
  const double f = static_cast<double>(local) * r.perTick;
  const double backwards = static_cast<double>(r.loopType == LoopType::Yoyo) * static_cast<double>(r.loopNumber & 1);
  return static_cast<float>(f + backwards * (1.0 - 2.0 * f));
}

// Clears a sequence's busy flag however the span walk ends.
struct BusyScope {
  explicit BusyScope(TweenRecord& r) : r_(r) { r_.busy = true; }
  ~BusyScope() { r_.busy = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  TweenRecord& r_;
};

}  // namespace

TweenRecord& TweenPlayer::Rec(uint32_t slot) { return manager_.Record(slot); }

void TweenPlayer::Advance(uint32_t slot, Ticks dt) {
  TweenRecord& r = Rec(slot);
  const Ticks full = r.FullDuration();
  const Ticks next = full == detail::kForever ? r.position + dt : std::min(full, r.position + dt);
  Goto(slot, next, true);
  if (r.killed || !r.complete) return;
  if (r.autoKill)
    manager_.Kill(slot);
  else
    r.playing = false;
}

void TweenPlayer::Goto(uint32_t slot, Ticks position, bool fire) {
  TweenRecord& r = Rec(slot);
  if (r.killed) return;
  if (!r.targetsAlive()) {
    // A freed target stops a tween silently; inside a sequence its step is skipped.
    if (r.nested)
      r.position = position;
    else
      manager_.Kill(slot);
    return;
  }
  const Ticks before = r.position;
  if (r.kind == TweenKind::Sequence)
    SequenceGoto(slot, position, fire);
  else
    TweenGoto(r, position);
  if (r.killed) return;
  r.position = position;
  if (fire && r.hasOnUpdate && r.started && position != before && r.onUpdate) {
    Call(r, &TweenRecord::onUpdate);
    if (r.killed) return;
  }
  const Ticks full = r.FullDuration();
  if (position < full) {
    r.complete = false;
    return;
  }
  if (r.complete) return;
  r.complete = true;
  if (!fire) return;
  if (r.action) {
    Call(r, &TweenRecord::action);
    if (r.killed || !r.complete) return;
  }
  if (r.onComplete) Call(r, &TweenRecord::onComplete);
}

void TweenPlayer::TweenGoto(TweenRecord& r, Ticks position) {
  const Ticks played = position - r.delay;
  if (played < 0) {
    if (r.started) detail::ApplyProgress(r, 0.f);  // back into the delay: the start value
    return;
  }
  if (!r.started) {
    detail::CaptureStart(r);
    r.started = true;
  }
  if (r.kind == TweenKind::Delay) return;
  detail::ApplyProgress(r, Easing::Evaluate(r.ease, LoopProgress(r, played)));
}

void TweenPlayer::Rewind(uint32_t slot) {
  TweenRecord& r = Rec(slot);
  if (r.kind == TweenKind::Sequence) {
    RewindChildren(slot);
    r.loopIndex = 0;
    r.loopLocal = 0;
    r.freshSpan = true;
  } else if (r.started && r.kind != TweenKind::Delay && r.targetsAlive()) {
    detail::ApplyProgress(r, 0.f);
  }
  r.position = 0;
  r.complete = false;
}

void TweenPlayer::RewindChildren(uint32_t slot) {
  TweenRecord& s = Rec(slot);
  // Latest step first, so the earliest start value is the one left in place.
  for (size_t i = s.entries.size(); i-- > 0;)
    if (s.entries[i].child != detail::kNoSlot) Rewind(s.entries[i].child);
}

// --- sequences ------------------------------------------------------------------------

void TweenPlayer::SequenceGoto(uint32_t slot, Ticks position, bool fire) {
  TweenRecord& s = Rec(slot);
  if (position < s.position) {
    // Backwards (a parent sequence going back or starting a loop again): replay
    // from the start without callbacks, which leaves every value where it belongs.
    Rewind(slot);
    fire = false;
  }
  const Ticks played = position - s.delay;
  if (played < 0) return;
  s.started = true;
  if (s.duration <= 0) return SequenceGotoWithoutDuration(slot, fire);

  BusyScope busy(s);
  const Ticks dur = s.duration;
  Ticks remaining = played - (static_cast<Ticks>(s.loopIndex) * dur + s.loopLocal);
  int loopsThisStep = 0;
  while (true) {
    if (s.loopLocal == dur && remaining > 0) {
      if (!s.infinite() && s.loopIndex + 1 >= s.loops) break;  // the last loop is over
      ++s.loopIndex;
      s.loopLocal = 0;
      if (s.loopType == LoopType::Restart) {
        RewindChildren(slot);
        s.freshSpan = true;
      }
      if (++loopsThisStep > kMaxLoopsPerStep) {
        const Ticks skipped = (remaining - 1) / dur;
        s.loopIndex +=
            static_cast<int32_t>(s.infinite() ? skipped : std::min<Ticks>(skipped, s.loops - 1 - s.loopIndex));
        remaining -= skipped * dur;
      }
    }
    if (remaining <= 0 && !s.freshSpan) break;
    const Ticks step = std::min(remaining, dur - s.loopLocal);
    const Ticks from = s.loopLocal, to = from + step;
    const bool backwards = s.loopType == LoopType::Yoyo && (s.loopIndex & 1);
    PlaySpan(slot, backwards ? dur - from : from, backwards ? dur - to : to, s.freshSpan, fire);
    if (s.killed) return;
    s.freshSpan = false;
    s.loopLocal = to;
    remaining -= step;
    if (remaining <= 0) break;
  }
}

// A sequence of callbacks only: every loop happens at the same instant, so a
// finite one plays all its loops at once and an endless one one loop per step.
void TweenPlayer::SequenceGotoWithoutDuration(uint32_t slot, bool fire) {
  TweenRecord& s = Rec(slot);
  BusyScope busy(s);
  const int plays = s.infinite() ? 1 : (s.freshSpan ? s.loops : 0);
  for (int i = 0; i < plays; ++i) {
    PlaySpan(slot, 0, 0, true, fire);
    if (s.killed) return;
    if (!s.infinite()) s.loopIndex = i;
  }
  s.freshSpan = false;
}

void TweenPlayer::PlaySpan(uint32_t slot, Ticks from, Ticks to, bool includeFrom, bool fire) {
  TweenRecord& s = Rec(slot);
  const bool forward = to >= from;
  const size_t n = s.entries.size();  // fixed while busy
  for (size_t k = 0; k < n; ++k) {
    const detail::SequenceEntry& e = s.entries[forward ? k : n - 1 - k];
    if (e.child == detail::kNoSlot) {
      if (!fire || !e.callback) continue;
      const Ticks t = e.start;
      const bool reached =
          forward ? (includeFrom ? t >= from : t > from) && t <= to : (includeFrom ? t <= from : t < from) && t >= to;
      if (!reached) continue;
      e.callback();
    } else {
      TweenRecord& c = Rec(e.child);
      const Ticks local = std::clamp(to - e.start, Ticks{0}, c.FullDuration());
      if (local == c.position && (c.started || to < e.start)) continue;
      Goto(e.child, local, fire);
    }
    if (s.killed) return;
  }
}

}  // namespace zv
