#include "game/core/EventManager.h"

#include <algorithm>

namespace zv {

void EventManager::AddListener(GameEvent Event_Type, OnEvent Listener) {
  Listeners[Event_Type].push_back(std::move(Listener));
}

void EventManager::PostNotification(GameEvent Event_Type, Component* Sender, const std::any& Param) {
  ++postCounts_[Event_Type];
  auto it = Listeners.find(Event_Type);
  if (it == Listeners.end()) return;
  // Walk by position, reading the length again each step: handlers added now
  // are reached in this dispatch. A copy is called, since the list may grow.
  std::vector<OnEvent>& list = it->second;
  for (size_t i = 0; i < list.size(); ++i) {
    const OnEvent handler = list[i];
    if (handler.IsNull()) continue;
    handler(Event_Type, Sender, Param);
  }
}

void EventManager::RemoveEvent(GameEvent Event_Type, const OnEvent& Listener) {
  auto it = Listeners.find(Event_Type);
  if (it == Listeners.end()) return;
  auto& list = it->second;
  auto pos = std::find(list.begin(), list.end(), Listener);
  if (pos != list.end()) list.erase(pos);
}

void EventManager::RemoveEvent(GameEvent Event_Type) { Listeners.erase(Event_Type); }

void EventManager::RemoveRedundancies() {
  std::map<GameEvent, std::vector<OnEvent>> kept;
  for (auto& [event, list] : Listeners) {
    for (size_t i = list.size(); i-- > 0;)
      if (list[i].IsNull()) list.erase(list.begin() + static_cast<long>(i));
    if (!list.empty()) kept.emplace(event, std::move(list));
  }
  Listeners = std::move(kept);
}

}  // namespace zv
