#pragma once
// Helpers for tests of the saved game: a store in memory that outlives runtimes
// (so a test can "restart" the game on the same save), and a recorder of events.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/EventManager.h"

namespace zv::test {

// Puts a fresh in-memory store in use for the life of the object.
class ScopedMemoryPrefs {
 public:
  ScopedMemoryPrefs() : store_(PreferenceStore::OpenInMemory()) { PlayerPrefs::Use(store_); }
  ~ScopedMemoryPrefs() { PlayerPrefs::Use(nullptr); }
  PreferenceStore& store() { return *store_; }

 private:
  std::shared_ptr<PreferenceStore> store_;
};

// Records every post of the events it listens to; `onEvent` runs inside the post.
class EventRecorder : public Component {
 public:
  struct Post {
    GameEvent event;
    Component* sender;
    std::any param;
  };
  std::vector<Post> posts;
  std::function<void(const Post&)> onEvent;

  void Listen(GameEvent e) {
    EventManager::Instance()->AddListener(e, EventManager::OnEvent(this, &EventRecorder::Handle));
  }
  size_t Count(GameEvent e) const {
    size_t n = 0;
    for (const Post& p : posts) n += p.event == e;
    return n;
  }

  static EventRecorder* Create() { return GameObject::Create("EventRecorder")->AddComponent<EventRecorder>(); }

 private:
  void Handle(GameEvent e, Component* sender, const std::any& param) {
    posts.push_back({e, sender, param});
    if (onEvent) onEvent(posts.back());
  }
};

}  // namespace zv::test
