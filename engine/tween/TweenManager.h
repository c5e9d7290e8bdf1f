#pragma once
// The tween system of a runtime: owns every tween in a pooled store and advances
// the running ones once per frame, in the animation stage (after timed routines
// and delayed calls, before LateUpdate). Game code reaches it through the Tween
// handles, Tweens and the DO... shortcuts; it is made on first use.
//
// Storage: records live in fixed chunks that never move, so callbacks may make
// new tweens while others play; killed records are freed at the end of the
// animation stage and their slots reused, so a running game allocates nothing
// per frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenRecord.h"

namespace zv {

class TweenManager : public RuntimeSystem {
 public:
  explicit TweenManager(const Clock& clock);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current runtime's tween system, made on first use (needs a runtime).
  static TweenManager& Current();
  // The current runtime's tween system, or null when none was made.
  static TweenManager* Existing();

  void Animate() override;

  // --- used by the handles and the shortcuts -------------------------------------------
  // A new playing tween of `kind` lasting `seconds`, with the default settings.
  TweenId Create(detail::TweenKind kind, float seconds);
  // The record behind `id`, or null once it completed and was freed, or was killed.
  detail::TweenRecord* Find(TweenId id);
  detail::TweenRecord& Record(uint32_t slot) { return chunks_[slot >> kChunkBits][slot & kChunkMask]; }

  // Stops a tween for good: nothing more is written or called; freed at the sweep.
  void Kill(uint32_t slot);
  void Complete(uint32_t slot);
  void Restart(uint32_t slot);
  // Puts `child` into sequence `sequence` at `start`; false (with a warning) when
  // it cannot go there.
  bool Nest(uint32_t sequence, TweenId child, detail::Ticks start);
  bool AddSequenceCallback(uint32_t sequence, detail::Ticks at, TweenCallback callback);
  // Kills the top-level tweens `match` accepts (with `complete`, ends them first).
  template <class Match>
  int KillWhere(Match match, bool complete);

  // Top-level tweens not yet killed (paused ones included).
  size_t activeCount() const;
  // Records the pool holds, free or in use.
  size_t poolCapacity() const { return chunks_.size() * kChunkSize; }
  uint64_t frame() const { return clock_.frameCount; }
  TweenPlayer& player() { return player_; }

 private:
  static constexpr uint32_t kChunkBits = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr uint32_t kChunkMask = kChunkSize - 1;

  void Grow();
  void Free(uint32_t slot);
  void Sweep();
  bool IsAncestor(uint32_t maybeAncestor, uint32_t slot);

  const Clock& clock_;
  TweenPlayer player_{*this};
  std::vector<std::unique_ptr<detail::TweenRecord[]>> chunks_;
  std::vector<uint32_t> free_;    // free slots, the next one to use last
  std::vector<uint32_t> active_;  // top-level tweens in creation order
  std::vector<uint32_t> toFree_;  // the sweep's list; kept for its storage
  size_t staleEntries_ = 0;       // entries of active_ killed or nested since the last sweep
};

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  int killed = 0;
  // By index: completing a tween runs callbacks that may add tweens.
  for (size_t i = 0; i < active_.size(); ++i) {
    const uint32_t slot = active_[i];
    detail::TweenRecord& r = Record(slot);
    if (r.killed || r.nested || !match(r)) continue;
    if (complete) Complete(slot);
    Kill(slot);
    ++killed;
  }
  return killed;
}

}  // namespace zv
