#pragma once
// EventSubscription: one handler on the event bus, held by the component it
// calls. It removes the handler when it is reset, reassigned or destroyed
// with its owner (freed with the component, right after its OnDestroy), so a component keeps one member per event and
// writes no removal of its own. Cheap: no allocation; a bus already gone (shutdown, a new runtime) is simply skipped.
//
//   coinChange_ = EventSubscription(GameEvent::OnCoinChange, this, &CoinLabel::onCoinChange);
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"

namespace zv {

class EventSubscription {
 public:
  EventSubscription() = default;
  // Adds `method` of `target` as a handler of `event` (nothing without a bus).
  template <class T>
  EventSubscription(GameEvent event, T* target, void (T::*method)(GameEvent, Component*, const std::any&))
      : EventSubscription(event, EventManager::OnEvent(target, method)) {}
  EventSubscription(GameEvent event, EventManager::OnEvent handler);
  EventSubscription(EventSubscription&& other) noexcept;
  EventSubscription& operator=(EventSubscription&& other) noexcept;
  // A copied component subscribes on its own: a copy starts unsubscribed.
  EventSubscription(const EventSubscription& /*other*/) {}
  EventSubscription& operator=(const EventSubscription& other) {
    if (this != &other) Reset();
    return *this;
  }
  ~EventSubscription() { Reset(); }

  // Removes the handler now (nothing when it is not subscribed).
  void Reset();
  // The handler is on a bus that still exists.
  bool Subscribed() const { return static_cast<bool>(bus_); }

 private:
  Ref<EventManager> bus_;
  GameEvent event_{};
  EventManager::OnEvent handler_;
};

}  // namespace zv
