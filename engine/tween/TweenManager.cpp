#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace zv {
namespace {
// Serials are unique in the process, so a handle kept from an earlier runtime
// never matches a record of a later one.
uint32_t g_nextSerial = 1;

uint32_t NextSerial() {
  const uint32_t s = g_nextSerial++;
  if (g_nextSerial == 0) g_nextSerial = 1;
  return s;
}

// Clears a record for reuse, keeping the storage of its lists.
void ResetRecord(detail::TweenRecord& r) {
  std::vector<Vector3> points = std::move(r.pathPoints);
  PathCurve path = std::move(r.path);
  ShakeCurve shake = std::move(r.shake);
  std::vector<detail::SequenceEntry> entries = std::move(r.entries);
  std::string id = std::move(r.id);
  points.clear();
  path.Clear();
  shake.Clear();
  entries.clear();  // drops the callbacks and what they hold
  id.clear();
  r = detail::TweenRecord{};
  r.pathPoints = std::move(points);
  r.path = std::move(path);
  r.shake = std::move(shake);
  r.entries = std::move(entries);
  r.id = std::move(id);
}
}  // namespace

TweenManager::TweenManager(const Clock& clock) : clock_(clock) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
  Runtime* rt = Runtime::Current();
  assert(rt && "tweens need a runtime: make a zv::Runtime first");
  TweenManager* tm = rt->GetSystem<TweenManager>();
  return tm ? *tm : rt->AddSystem<TweenManager>(rt->clock());
}

TweenManager* TweenManager::Existing() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<TweenManager>() : nullptr;
}

// --- the frame ------------------------------------------------------------------------

void TweenManager::Animate() {
  const auto frame = static_cast<uint32_t>(clock_.frameCount);
  const detail::Ticks gameDt = detail::ToTicks(clock_.deltaTime);
  const detail::Ticks realDt = detail::ToTicks(clock_.unscaledDeltaTime);
  // Tweens made during this walk are past its end and start next frame anyway.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = active_[i];
    detail::TweenRecord& r = Record(slot);
    if (r.killed || !r.playing || r.nested || r.bornFrame == frame) continue;
    const detail::Ticks dt = r.realTime ? realDt : gameDt;
    if (dt == 0 && r.started) continue;  // halted clock: nothing would change
    player_.Advance(slot, dt);           // kills it first when its target is gone
  }
  Sweep();
}

// --- records --------------------------------------------------------------------------

void TweenManager::Grow() {
  const auto first = static_cast<uint32_t>(chunks_.size() * kChunkSize);
  chunks_.push_back(std::make_unique<detail::TweenRecord[]>(kChunkSize));
  for (uint32_t i = kChunkSize; i-- > 0;) free_.push_back(first + i);
}

TweenId TweenManager::Create(detail::TweenKind kind, float seconds) {
  if (free_.empty()) Grow();
  const uint32_t slot = free_.back();
  free_.pop_back();
  detail::TweenRecord& r = Record(slot);
  r.serial = NextSerial();
  r.kind = kind;
  r.duration = detail::ToTicks(seconds);
  r.perTick = r.duration > 0 ? 1.0 / static_cast<double>(r.duration) : 0.0;
  r.bornFrame = static_cast<uint32_t>(clock_.frameCount);
  active_.push_back(slot);
  return {slot, r.serial};
}

detail::TweenRecord* TweenManager::Find(TweenId id) {
  if (id.serial == 0 || (id.slot >> kChunkBits) >= chunks_.size()) return nullptr;
  detail::TweenRecord& r = Record(id.slot);
  return r.serial == id.serial && !r.killed ? &r : nullptr;
}

size_t TweenManager::activeCount() const { return active_.size() - staleEntries_; }

void TweenManager::Kill(uint32_t slot) {
  detail::TweenRecord& r = Record(slot);
  if (r.killed) return;
  r.killed = true;
  r.playing = false;
  if (!r.nested) ++staleEntries_;
  for (const detail::SequenceEntry& e : r.entries)
    if (e.child != detail::kNoSlot) Kill(e.child);
}

void TweenManager::Free(uint32_t slot) {
  detail::TweenRecord& r = Record(slot);
  for (const detail::SequenceEntry& e : r.entries)
    if (e.child != detail::kNoSlot) Free(e.child);
  ResetRecord(r);
  free_.push_back(slot);
}

// Drops killed and nested tweens from the walk and frees the killed ones. Only
// at the end of the animation stage: callbacks that are running then may still
// be inside a killed record. The walk is compacted before anything is freed, as
// freeing a sequence frees its steps, which may still have entries here.
void TweenManager::Sweep() {
  if (staleEntries_ == 0) return;
  size_t kept = 0;
  for (const uint32_t slot : active_) {
    const detail::TweenRecord& r = Record(slot);
    if (r.nested) continue;  // its sequence frees it
    if (r.killed)
      toFree_.push_back(slot);
    else
      active_[kept++] = slot;
  }
  active_.resize(kept);
  staleEntries_ = 0;
  for (const uint32_t slot : toFree_) Free(slot);
  toFree_.clear();
}

// --- control --------------------------------------------------------------------------

void TweenManager::Complete(uint32_t slot) {
  detail::TweenRecord& r = Record(slot);
  if (r.killed || r.infinite()) return;
  player_.Goto(slot, r.FullDuration(), true);
  if (r.killed || !r.complete) return;
  if (r.autoKill)
    Kill(slot);
  else
    r.playing = false;
}

void TweenManager::Restart(uint32_t slot) {
  detail::TweenRecord& r = Record(slot);
  if (r.killed) return;
  player_.Rewind(slot);
  r.playing = true;
  r.bornFrame = static_cast<uint32_t>(clock_.frameCount);
}

// --- sequences ------------------------------------------------------------------------

bool TweenManager::IsAncestor(uint32_t maybeAncestor, uint32_t slot) {
  for (uint32_t s = slot; s != detail::kNoSlot; s = Record(s).parent)
    if (s == maybeAncestor) return true;
  return false;
}

bool TweenManager::Nest(uint32_t sequence, TweenId child, detail::Ticks start) {
  detail::TweenRecord& s = Record(sequence);
  detail::TweenRecord* c = Find(child);
  if (!c) {
    Debug::LogWarning("Sequence: the tween to add is no longer active");
    return false;
  }
  if (c->nested || IsAncestor(child.slot, sequence)) {
    Debug::LogWarning("Sequence: a tween can belong to one sequence only, and a sequence not to itself");
    return false;
  }
  if (s.busy) {
    Debug::LogWarning("Sequence: steps cannot be added while the sequence plays them; build it where it is made");
    return false;
  }
  if (c->infinite()) {
    Debug::LogWarning("Sequence: a tween that loops forever plays once inside a sequence");
    c->loops = 1;
  }
  // Its entry in the walk stays until the sweep (the walk may be running now).
  ++staleEntries_;
  c->nested = true;
  c->parent = sequence;
  c->playing = true;
  c->position = 0;
  c->started = false;
  c->complete = false;
  const auto at = std::upper_bound(s.entries.begin(), s.entries.end(), start,
                                   [](detail::Ticks t, const detail::SequenceEntry& e) { return t < e.start; });
  s.entries.insert(at, detail::SequenceEntry{start, child.slot, nullptr});
  s.duration = std::max(s.duration, start + c->FullDuration());
  s.lastStart = start;
  return true;
}

bool TweenManager::AddSequenceCallback(uint32_t sequence, detail::Ticks at, TweenCallback callback) {
  detail::TweenRecord& s = Record(sequence);
  if (s.busy) {
    Debug::LogWarning("Sequence: steps cannot be added while the sequence plays them; build it where it is made");
    return false;
  }
  const auto pos = std::upper_bound(s.entries.begin(), s.entries.end(), at,
                                    [](detail::Ticks t, const detail::SequenceEntry& e) { return t < e.start; });
  s.entries.insert(pos, detail::SequenceEntry{at, detail::kNoSlot, std::move(callback)});
  s.duration = std::max(s.duration, at);
  return true;
}

}  // namespace zv
