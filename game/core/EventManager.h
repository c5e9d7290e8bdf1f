#pragma once
// The event bus: components register handlers for a GameEvent; a post calls
// every handler of that event at once, in registration order, inside the
// poster's call. No queue, no priority, no filtering by sender.
//
// A handler may change the table while it runs (add, remove, remove a whole
// event, sweep, clear), also from nested posts: during a post, removed
// handlers turn into blanks that are never called again and are swept out
// once the outermost post returns; handlers added to the event being posted
// run in that post too. Components subscribe through EventSubscription, which
// removes its handler when its owner goes away.
#include <any>
#include <cstring>
#include <map>
#include <vector>

#include "game/core/GameEvent.h"
#include "game/core/Singleton.h"

namespace zv {

class EventManager : public Singleton<EventManager> {
 public:
  // A handler bound to one target component and one of its member functions.
  // Two handlers made for the same target and method compare equal, so a
  // component can build a fresh one to unregister.
  class OnEvent {
   public:
    using Signature = void(GameEvent Event_Type, Component* Sender, const std::any& Param);

    OnEvent() = default;
    template <class T>
    OnEvent(T* target, void (T::*method)(GameEvent, Component*, const std::any&));

    // Calls the handler; a handler whose target is gone does nothing.
    void operator()(GameEvent e, Component* sender, const std::any& param) const {
      if (!IsNull()) thunk_(typed_, method_, e, sender, param);
    }
    // A handler with no target, or whose target object has been freed.
    bool IsNull() const { return !thunk_ || !target_; }
    // A handler that stands for none (made empty, or blanked by a removal during a post).
    bool IsBlank() const { return !thunk_; }
    bool operator==(const OnEvent& o) const {
      return thunk_ == o.thunk_ && target_.handle() == o.target_.handle() &&
             std::memcmp(method_, o.method_, sizeof method_) == 0;
    }

   private:
    using Thunk = void (*)(void* target, const unsigned char* method, GameEvent, Component*, const std::any&);
    RefBase target_;
    void* typed_ = nullptr;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
    Thunk thunk_ = nullptr;
  };

  // Appends the handler (no duplicate check: added twice, it runs twice).
  void AddListener(GameEvent Event_Type, OnEvent Listener);
  // Calls every handler of the event; handlers added during the dispatch run in it too.
  void PostNotification(GameEvent Event_Type, Component* Sender, const std::any& Param = {});
  // Removes the first handler equal to Listener; the event's entry stays.
  void RemoveEvent(GameEvent Event_Type, const OnEvent& Listener);
  // Removes the event's entry with all its handlers.
  void RemoveEvent(GameEvent Event_Type);
  // Drops null handlers, and events left without handlers.
  void RemoveRedundancies();
  // Removes every event with all its handlers.
  void Clear();

  // Event to its handlers in registration order; an event has an entry once a
  // handler was first added (read-only: changes go through the calls above).
  const std::map<GameEvent, std::vector<OnEvent>>& Listeners() const { return listeners_; }

  // Posts per event since the bus was made (for the run report).
  const std::map<GameEvent, uint64_t>& postCounts() const { return postCounts_; }

 private:
  // Runs the changes a post put off, once the outermost post is over.
  void FinishDeferred();

  std::map<GameEvent, std::vector<OnEvent>> listeners_;
  std::map<GameEvent, uint64_t> postCounts_;
  int posting_ = 0;                      // posts running now (nested posts count each)
  bool blanked_ = false;                 // a removal during a post left blanks to sweep
  bool sweepPending_ = false;            // RemoveRedundancies was asked for during a post
  std::vector<GameEvent> erasePending_;  // events removed whole during a post
};

template <class T>
EventManager::OnEvent::OnEvent(T* target, void (T::*method)(GameEvent, Component*, const std::any&))
    : target_(Ref<T>(target)), typed_(target) {
  using Method = void (T::*)(GameEvent, Component*, const std::any&);
  static_assert(sizeof(Method) <= sizeof method_, "member function pointer too large for OnEvent");
  std::memcpy(method_, &method, sizeof(Method));
  thunk_ = [](void* t, const unsigned char* m, GameEvent e, Component* s, const std::any& p) {
    Method fn;
    std::memcpy(&fn, m, sizeof(Method));
    (static_cast<T*>(t)->*fn)(e, s, p);
  };
}

}  // namespace zv
