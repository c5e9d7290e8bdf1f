/*
 * Turns handle calls into changes on the tween's record. Each method first finds the record by
 * slot and serial; when the tween is gone, settings and controls do nothing and queries return
 * false or zero, so a chain may run on a dead handle. Settings, Pause and Play write fields that
 * the player and manager read later, while Restart, Complete and Kill go to TweenManager at once.
 * Controls are refused inside a sequence, which drives its steps' positions itself.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace zv {
namespace {

detail::TweenRecord* Lookup(TweenId id) {
  // Existing() rather than Current(), so that asking a stale handle never creates the tween
  // system.
  TweenManager* tm = TweenManager::Existing();
  return tm ? tm->Find(id) : nullptr;
}

// Control of a tween inside a sequence belongs to the sequence.
bool Controllable(const detail::TweenRecord* r, const char* what) {
  if (!r) return false;
  if (r->nested) {
    Debug::LogWarning("Tween: ", what, " a tween inside a sequence does nothing; control the sequence instead");
    return false;
  }
  return true;
}

// Settings that change a step's length must come before the step joins a sequence.
void WarnIfNested(const detail::TweenRecord* r, const char* what) {
  // Only warns; the caller still writes the field. Nest counts the step's full duration into the
  // sequence's length once, on joining.
  if (r && r->nested) Debug::LogWarning("Tween: set ", what, " before adding the tween to a sequence");
}

}  // namespace

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease) {
  if (auto* r = Lookup(id_)) r->ease = ease;
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int loops, LoopType type) {
  if (auto* r = Lookup(id_)) {
    WarnIfNested(r, "loops");
    // Any negative count becomes -1 and zero becomes one: -5 gives -1, 0 gives 1, 3 stays 3.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
  }
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) {
  if (auto* r = Lookup(id_)) {
    WarnIfNested(r, "a delay");
    r->delay = detail::ToTicks(seconds);
  }
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::SetRealTime(bool realTime) {
  if (auto* r = Lookup(id_)) r->realTime = realTime;
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::SetAutoKill(bool autoKill) {
  if (auto* r = Lookup(id_)) r->autoKill = autoKill;
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::SetId(std::string_view id) {
  if (auto* r = Lookup(id_)) r->id.assign(id);
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::SetTarget(TweenTarget target) {
  if (auto* r = Lookup(id_)) r->SetTarget(std::move(target));
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::SetLink(TweenTarget owner) {
  if (auto* r = Lookup(id_)) r->SetLink(std::move(owner));
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(TweenCallback callback) {
  if (auto* r = Lookup(id_)) {
    // Taken before the move, which may leave the parameter empty; Goto tests this flag before it
    // looks at the callback.
    r->hasOnUpdate = static_cast<bool>(callback);
    r->onUpdate = std::move(callback);
  }
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::OnComplete(TweenCallback callback) {
  if (auto* r = Lookup(id_)) r->onComplete = std::move(callback);
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::Pause() {
  if (auto* r = Lookup(id_); Controllable(r, "pausing")) r->playing = false;
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::Play() {
  // A completed tween stays stopped here; Restart rewinds it, which clears the complete flag.
  if (auto* r = Lookup(id_); Controllable(r, "playing") && !r->complete) r->playing = true;
  return Self(id_);
}

template <class Self>
Self TweenHandle<Self>::Restart() {
  if (auto* r = Lookup(id_); Controllable(r, "restarting")) TweenManager::Current().Restart(id_.slot);
  return Self(id_);
}

template <class Self>
void TweenHandle<Self>::Complete() {
  if (auto* r = Lookup(id_); Controllable(r, "completing")) TweenManager::Current().Complete(id_.slot);
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
  auto* r = Lookup(id_);
  if (!Controllable(r, "killing")) return;
  TweenManager& tm = TweenManager::Current();
  // Does not jump for endless loops, and may itself kill an auto-kill tween, in which case the
  // Kill below returns early. The slot still names this tween, as records are freed only in the
  // sweep.
  if (complete) tm.Complete(id_.slot);
  tm.Kill(id_.slot);
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
  return Lookup(id_) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
  const auto* r = Lookup(id_);
  return r && r->playing && !r->complete;
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
  const auto* r = Lookup(id_);
  return r && r->complete;
}

template <class Self>
float TweenHandle<Self>::Elapsed() const {
  const auto* r = Lookup(id_);
  return r ? detail::ToSeconds(r->position) : 0.f;
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
  const auto* r = Lookup(id_);
  if (!r) return 0.f;
  if (!includeLoops) return detail::ToSeconds(r->duration);
  return r->infinite() ? -1.f : detail::ToSeconds(r->FullDuration());
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
  const auto* r = Lookup(id_);
  if (!r) return 0;
  // Tested first because a finished sequence leaves loopIndex at its last loop, one below loops.
  if (r->complete) return r->loops;
  if (r->kind == detail::TweenKind::Sequence) return r->loopIndex;
  // With a 0.5 s delay and 1 s loops, position 2.75 s means 2.25 s played, so 2 loops.
  const detail::Ticks played = r->position - r->delay;
  if (played <= 0 || r->duration <= 0) return 0;
  return static_cast<int>(played / r->duration);
}

// The members are defined in this file, so other files link against these two instantiations.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace zv
