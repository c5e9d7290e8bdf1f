/*
 * Each starter asks the current TweenManager for a record, fills in what that kind of tween needs
 * and returns a handle made from the record's id. Typed values arrive already packed into four
 * floats by To, so one kind of record serves them all. Killing and counting go through Existing()
 * and report 0 when it gives no manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace zv {

Tween Tweens::MakeValue(detail::ValueGetter getter, detail::ValueSetter setter, const Vector4& end, float duration) {
  TweenManager& tm = TweenManager::Current();
  const TweenId id = tm.Create(detail::TweenKind::Value, duration);
  detail::TweenRecord& r = tm.Record(id.slot);
  r.getter = std::move(getter);
  r.setter = std::move(setter);
  r.to = end;
  return Tween(id);
}

// The getter just returns the constant `from`, so the general To path serves without a variable to
// read.
Tween Tweens::Float(float from, float to, float duration, ValueCallback<void(float)> onValue) {
  return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::ToColor(TweenTarget target, ValueCallback<Color()> getter, ValueCallback<void(Color)> setter, Color end,
                      float duration) {
  return To<Color>(std::move(getter), std::move(setter), end, duration).SetTarget(std::move(target));
}

// The wait is passed where a value tween passes its duration, so the callback falls due at the
// tween's end.
Tween Tweens::DelayedCall(float delay, TweenCallback callback) {
  TweenManager& tm = TweenManager::Current();
  const TweenId id = tm.Create(detail::TweenKind::Delay, delay);
  tm.Record(id.slot).action = std::move(callback);
  return Tween(id);
}

Sequence Tweens::NewSequence() {
  TweenManager& tm = TweenManager::Current();
  const TweenId id = tm.Create(detail::TweenKind::Sequence, 0.f);
  tm.Record(id.slot).ease = Ease::Linear;
  return Sequence(id);
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
  TweenManager* tm = TweenManager::Existing();
  // Records without a target hold a null key too, so a null key let through would match them
  // instead of nothing.
  if (!tm || !target.key()) return 0;
  const void* key = target.key();
  return tm->KillWhere([key](const detail::TweenRecord& r) { return r.target.key() == key || r.objectKey == key; },
                       complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
  TweenManager* tm = TweenManager::Existing();
  if (!tm) return 0;
  return tm->KillWhere([id](const detail::TweenRecord& r) { return r.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
  TweenManager* tm = TweenManager::Existing();
  return tm ? tm->KillWhere([](const detail::TweenRecord&) { return true; }, complete) : 0;
}

int Tweens::ActiveCount() {
  TweenManager* tm = TweenManager::Existing();
  return tm ? static_cast<int>(tm->activeCount()) : 0;
}

}  // namespace zv
