/*
 * Builds a sequence's timeline by placing tweens and callbacks at tick offsets from its start.
 * Append and AppendCallback place at duration, Join at lastStart, and the Insert forms at a given
 * time.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace zv {
namespace {
// Null when there is no manager, the id finds no record or the tween is of another kind; the
// builders then change nothing and still return the handle.
detail::TweenRecord* SequenceRecord(TweenId id) {
  TweenManager* tm = TweenManager::Existing();
  detail::TweenRecord* r = tm ? tm->Find(id) : nullptr;
  return r && r->kind == detail::TweenKind::Sequence ? r : nullptr;
}
}  // namespace

Sequence Sequence::Append(TweenId tween) {
  if (auto* s = SequenceRecord(id_)) TweenManager::Current().Nest(id_.slot, tween, s->duration);
  return *this;
}

Sequence Sequence::Join(TweenId tween) {
  if (auto* s = SequenceRecord(id_)) TweenManager::Current().Nest(id_.slot, tween, s->lastStart);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, TweenId tween) {
  if (SequenceRecord(id_)) TweenManager::Current().Nest(id_.slot, tween, detail::ToTicks(atSeconds));
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) {
  if (auto* s = SequenceRecord(id_))
    TweenManager::Current().AddSequenceCallback(id_.slot, s->duration, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
  if (SequenceRecord(id_))
    TweenManager::Current().AddSequenceCallback(id_.slot, detail::ToTicks(atSeconds), std::move(callback));
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  if (auto* s = SequenceRecord(id_)) {
    // Only duration moves. lastStart stays, so a Join after an interval still lines up with the
    // step before it.
    s->duration += detail::ToTicks(seconds);
  }
  return *this;
}

}  // namespace zv
