#include "game/core/EventManager.h"

#include <algorithm>

namespace zv {

void EventManager::AddListener(GameEvent Event_Type, OnEvent Listener) {
  listeners_[Event_Type].push_back(std::move(Listener));
}

// While a post runs, the map's entries are never erased and a list's handlers
// never move down (removals blank them in place), so the walk below stays
// valid whatever a handler does. The list may grow and reallocate: it is read
// by position, and the handler is copied before it is called.
void EventManager::PostNotification(GameEvent Event_Type, Component* Sender, const std::any& Param) {
  ++postCounts_[Event_Type];
  auto it = listeners_.find(Event_Type);
  if (it == listeners_.end()) return;
  std::vector<OnEvent>& list = it->second;
  ++posting_;
  for (size_t i = 0; i < list.size(); ++i) {
    const OnEvent handler = list[i];
    if (handler.IsNull()) continue;
    handler(Event_Type, Sender, Param);
  }
  if (--posting_ == 0) FinishDeferred();
}

void EventManager::RemoveEvent(GameEvent Event_Type, const OnEvent& Listener) {
  auto it = listeners_.find(Event_Type);
  if (it == listeners_.end()) return;
  auto& list = it->second;
  auto pos = std::find(list.begin(), list.end(), Listener);
  if (pos == list.end()) return;
  if (posting_ == 0) {
    list.erase(pos);
    return;
  }
  *pos = OnEvent{};
  blanked_ = true;
}

void EventManager::RemoveEvent(GameEvent Event_Type) {
  auto it = listeners_.find(Event_Type);
  if (it == listeners_.end()) return;
  if (posting_ == 0) {
    listeners_.erase(it);
    return;
  }
  // Handlers added later in this post belong to the event anew, as after an
  // erase outside a post; only those here now go.
  for (OnEvent& handler : it->second) handler = OnEvent{};
  blanked_ = true;
  erasePending_.push_back(Event_Type);
}

void EventManager::RemoveRedundancies() {
  if (posting_ > 0) {
    sweepPending_ = true;  // null handlers are skipped until then
    return;
  }
  std::map<GameEvent, std::vector<OnEvent>> kept;
  for (auto& [event, list] : listeners_) {
    for (size_t i = list.size(); i-- > 0;)
      if (list[i].IsNull()) list.erase(list.begin() + static_cast<long>(i));
    if (!list.empty()) kept.emplace(event, std::move(list));
  }
  listeners_ = std::move(kept);
}

void EventManager::Clear() {
  if (posting_ == 0) {
    listeners_.clear();
    return;
  }
  for (auto& [event, list] : listeners_) {
    for (OnEvent& handler : list) handler = OnEvent{};
    erasePending_.push_back(event);
  }
  blanked_ = true;
}

void EventManager::FinishDeferred() {
  if (blanked_) {
    blanked_ = false;
    for (auto& [event, list] : listeners_) std::erase_if(list, [](const OnEvent& h) { return h.IsBlank(); });
    for (GameEvent event : erasePending_)
      if (auto it = listeners_.find(event); it != listeners_.end() && it->second.empty()) listeners_.erase(it);
    erasePending_.clear();
  }
  if (sweepPending_) {
    sweepPending_ = false;
    RemoveRedundancies();
  }
}

}  // namespace zv
