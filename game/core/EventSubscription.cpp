/*
 * Ties one bus handler to an object's lifetime: construction adds it, Reset removes it by
 * equality, and a move hands over the bus reference, leaving the source unsubscribed.
 */
#include "game/core/EventSubscription.h"

#include <utility>

namespace zv {

EventSubscription::EventSubscription(GameEvent event, EventManager::OnEvent handler)
    : event_(event), handler_(std::move(handler)) {
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddListener(event_, handler_);
    bus_ = Ref<EventManager>(bus);
  }
}

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : bus_(std::exchange(other.bus_, nullptr)), event_(other.event_), handler_(other.handler_) {}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
  if (this != &other) {
    // Must come first: removing the old handler needs the event_ and handler_ overwritten below.
    Reset();
    bus_ = std::exchange(other.bus_, nullptr);
    event_ = other.event_;
    handler_ = other.handler_;
  }
  return *this;
}

void EventSubscription::Reset() {
  if (EventManager* bus = bus_.get()) bus->RemoveEvent(event_, handler_);
  bus_ = nullptr;
}

}  // namespace zv
