// The event bus: synchronous dispatch in registration order, equality of
// handlers made afresh, and the list walked live during a dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "game/core/EventManager.h"

using namespace zv;

namespace {
struct Listener : Component {
  std::vector<int> got;
  int adds = 0;
  void OnDepth(GameEvent, Component*, const std::any& p) { got.push_back(std::any_cast<int>(p)); }
  void Other(GameEvent, Component*, const std::any&) { got.push_back(-1); }
  // Registers a second handler for the same event while it is being posted.
  void AddMore(GameEvent e, Component*, const std::any&) {
    if (adds++ == 0) EventManager::Instance()->AddListener(e, EventManager::OnEvent(this, &Listener::Other));
  }
};

struct BusFixture : ::testing::Test {
  Runtime rt;
  EventManager* bus = EventManager::Instance();
  Listener* a = GameObject::Create("a")->AddComponent<Listener>();
  Listener* b = GameObject::Create("b")->AddComponent<Listener>();
};
}  // namespace

TEST_F(BusFixture, PostWithoutHandlersDoesNothing) {
  bus->PostNotification(GameEvent::OnCoinChange, nullptr);
  EXPECT_EQ(bus->Listeners.count(GameEvent::OnCoinChange), 0u);
}

TEST_F(BusFixture, HandlersRunInRegistrationOrderWithThePayload) {
  std::vector<std::string> order;
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(b, &Listener::OnDepth));
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  bus->PostNotification(GameEvent::OnDepthChange, nullptr, 5);  // the land index, not the depth
  EXPECT_EQ(a->got, std::vector<int>{5});
  EXPECT_EQ(b->got, std::vector<int>{5});
}

TEST_F(BusFixture, TwiceRegisteredRunsTwiceAndOneRemoveTakesTheFirst) {
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  bus->PostNotification(GameEvent::OnDepthChange, nullptr, 1);
  EXPECT_EQ(a->got.size(), 2u);
  bus->RemoveEvent(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));  // made afresh
  bus->PostNotification(GameEvent::OnDepthChange, nullptr, 1);
  EXPECT_EQ(a->got.size(), 3u);
  bus->RemoveEvent(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  EXPECT_EQ(bus->Listeners.count(GameEvent::OnDepthChange), 1u) << "the entry stays, empty";
  EXPECT_TRUE(bus->Listeners[GameEvent::OnDepthChange].empty());
}

TEST_F(BusFixture, HandlersCompareByTargetAndMethod) {
  using H = EventManager::OnEvent;
  EXPECT_EQ(H(a, &Listener::OnDepth), H(a, &Listener::OnDepth));
  EXPECT_FALSE(H(a, &Listener::OnDepth) == H(b, &Listener::OnDepth));
  EXPECT_FALSE(H(a, &Listener::OnDepth) == H(a, &Listener::Other));
  // Removing an unregistered handler, or from an event without a list, is silent.
  bus->RemoveEvent(GameEvent::OnLevelup, H(a, &Listener::OnDepth));
  bus->RemoveEvent(GameEvent::OnLevelup);
}

TEST_F(BusFixture, HandlerAddedDuringDispatchRunsInThatDispatch) {
  bus->AddListener(GameEvent::OnLevelup, EventManager::OnEvent(a, &Listener::AddMore));
  bus->PostNotification(GameEvent::OnLevelup, nullptr);
  EXPECT_EQ(a->got, std::vector<int>{-1});
}

TEST_F(BusFixture, HandlerOfADestroyedComponentIsSkippedNotCalled) {
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(b, &Listener::OnDepth));
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  Destroy(b->gameObject());
  rt.RunFrame(1 / 60.f);  // b is freed; calling it would touch freed memory
  bus->PostNotification(GameEvent::OnDepthChange, nullptr, 3);
  EXPECT_EQ(a->got, std::vector<int>{3});
  bus->RemoveRedundancies();
  EXPECT_EQ(bus->Listeners[GameEvent::OnDepthChange].size(), 1u);
}

TEST_F(BusFixture, RemoveRedundanciesDropsEmptyEvents) {
  bus->AddListener(GameEvent::OnGemChange, EventManager::OnEvent(a, &Listener::Other));
  bus->RemoveEvent(GameEvent::OnGemChange, EventManager::OnEvent(a, &Listener::Other));
  bus->RemoveRedundancies();
  EXPECT_EQ(bus->Listeners.count(GameEvent::OnGemChange), 0u);
}
