// The event bus: synchronous dispatch in registration order, equality of
// handlers made afresh, the table changed by handlers during a dispatch, and
// subscriptions that end with their owner.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/core/EventManager.h"
#include "game/core/EventSubscription.h"

using namespace zv;

namespace {
// Keeps what its handlers received; Other writes -1, so its calls can be told from the payloads
// OnDepth stores.
struct Listener : Component {
  std::vector<int> got;
  int adds = 0;
  // any_cast throws unless the payload holds exactly an int, so events this handler listens to
  // must be posted with one.
  void OnDepth(GameEvent, Component*, const std::any& p) { got.push_back(std::any_cast<int>(p)); }
  void Other(GameEvent, Component*, const std::any&) { got.push_back(-1); }
  // Registers a second handler for the same event while it is being posted.
  void AddMore(GameEvent e, Component*, const std::any&) {
    // The counter limits this to one registration; otherwise each further post would add another
    // handler.
    if (adds++ == 0) EventManager::Instance()->AddListener(e, EventManager::OnEvent(this, &Listener::Other));
  }
};

// The runtime is declared first because the members below need it while they are set up, and
// members are destroyed in reverse order, so it also goes last. The pointers do not own their
// objects: a test that destroys one must not use its pointer afterwards.
struct BusFixture : ::testing::Test {
  Runtime rt;
  EventManager* bus = EventManager::Instance();
  Listener* a = GameObject::Create("a")->AddComponent<Listener>();
  Listener* b = GameObject::Create("b")->AddComponent<Listener>();
};
}  // namespace

TEST_F(BusFixture, PostWithoutHandlersDoesNothing) {
  bus->PostNotification(GameEvent::OnCoinChange, nullptr);
  // Posting only looks the event up; it must not leave an empty entry in the table.
  EXPECT_EQ(bus->Listeners().count(GameEvent::OnCoinChange), 0u);
}

TEST_F(BusFixture, HandlersRunInRegistrationOrderWithThePayload) {
  std::vector<std::string> order;
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(b, &Listener::OnDepth));
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  // The literal 5 travels as an int inside std::any, the type OnDepth casts back to.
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
  // Two calls from the first post plus one from the second; had the removal taken both
  // registrations the total would be 2, had it taken none, 4.
  EXPECT_EQ(a->got.size(), 3u);
  bus->RemoveEvent(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  EXPECT_EQ(bus->Listeners().count(GameEvent::OnDepthChange), 1u) << "the entry stays, empty";
  EXPECT_TRUE(bus->Listeners().at(GameEvent::OnDepthChange).empty());
}

TEST_F(BusFixture, HandlersCompareByTargetAndMethod) {
  using H = EventManager::OnEvent;
  // Equality is what lets a caller unsubscribe with a newly built handler instead of keeping the
  // one it registered.
  EXPECT_EQ(H(a, &Listener::OnDepth), H(a, &Listener::OnDepth));
  EXPECT_FALSE(H(a, &Listener::OnDepth) == H(b, &Listener::OnDepth));
  EXPECT_FALSE(H(a, &Listener::OnDepth) == H(a, &Listener::Other));
  // Removing an unregistered handler, or from an event without a list, is silent.
  bus->RemoveEvent(GameEvent::OnLevelup, H(a, &Listener::OnDepth));
  // Without a handler argument the call drops the event's whole list; here there is none to drop.
  bus->RemoveEvent(GameEvent::OnLevelup);
}

TEST_F(BusFixture, HandlerAddedDuringDispatchRunsInThatDispatch) {
  bus->AddListener(GameEvent::OnLevelup, EventManager::OnEvent(a, &Listener::AddMore));
  bus->PostNotification(GameEvent::OnLevelup, nullptr);
  // AddMore itself records nothing, so the single -1 comes from Other, appended behind it and
  // reached by the same walk.
  EXPECT_EQ(a->got, std::vector<int>{-1});
}

TEST_F(BusFixture, HandlerOfADestroyedComponentIsSkippedNotCalled) {
  // b registers first, so the walk meets the dead handler before a's and has to go on past it.
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(b, &Listener::OnDepth));
  bus->AddListener(GameEvent::OnDepthChange, EventManager::OnEvent(a, &Listener::OnDepth));
  Destroy(b->gameObject());
  rt.RunFrame(1 / 60.f);  // b is freed; calling it would touch freed memory
  bus->PostNotification(GameEvent::OnDepthChange, nullptr, 3);
  EXPECT_EQ(a->got, std::vector<int>{3});
  bus->RemoveRedundancies();
  // The sweep leaves only the live handler, and because one remains, the event keeps its entry.
  EXPECT_EQ(bus->Listeners().at(GameEvent::OnDepthChange).size(), 1u);
}

TEST_F(BusFixture, RemoveRedundanciesDropsEmptyEvents) {
  bus->AddListener(GameEvent::OnGemChange, EventManager::OnEvent(a, &Listener::Other));
  bus->RemoveEvent(GameEvent::OnGemChange, EventManager::OnEvent(a, &Listener::Other));
  // RemoveEvent with a handler leaves an empty list behind; this sweep is what takes the entry
  // itself out of the table.
  bus->RemoveRedundancies();
  EXPECT_EQ(bus->Listeners().count(GameEvent::OnGemChange), 0u);
}

// --- the table changed by a handler during a post -----------------------------------------

namespace {
// Records its name when called; the first one called also runs the case's change, once.
struct Actor : Component {
  // Has to be set before a post reaches the actor, as On uses it unchecked.
  std::vector<std::string>* log = nullptr;
  std::function<void()> act;
  void On(GameEvent, Component*, const std::any&) {
    log->push_back(gameObject()->name());
    // The function is moved out of act before it is called. A nested post that comes back to this
    // actor then finds act empty and can't repeat the change without end, and the running function
    // is not destroyed while it runs.
    if (act) std::exchange(act, nullptr)();
  }
};

// Builds a new handler at each call, so the removals in the cases below rely on comparison by
// target and method.
EventManager::OnEvent H(Actor& x) { return EventManager::OnEvent(&x, &Actor::On); }
constexpr GameEvent kPosted = GameEvent::OnDepthChange;

// One way of changing the table in mid-dispatch, with the calls expected from the post in which it
// happens and from a later, undisturbed one.
struct TableCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // What handler a does during the first post, given the bus, the actors a, b
  // and c (registered in that order on kPosted) and d (not registered).
  std::function<void(EventManager&, Actor* const* abc, Actor& d)> change;
  std::vector<std::string> firstPost, secondPost;
  size_t handlersAfter;  // kPosted's handlers once the posts are over (0: no entry either)
};

struct TableChange : ::testing::TestWithParam<TableCase> {};

// extraDs appends that many entries named d, so a case that adds 40 handlers need not list them.
std::vector<std::string> Names(std::initializer_list<const char*> names, int extraDs = 0) {
  std::vector<std::string> out(names.begin(), names.end());
  out.insert(out.end(), static_cast<size_t>(extraDs), "d");
  return out;
}
}  // namespace

// Under the sanitizers, a dispatch that kept walking a list the handler had
// freed or moved fails here.
TEST_P(TableChange, DispatchStaysSoundAndWellDefined) {
  const TableCase& c = GetParam();
  Runtime rt;
  EventManager& bus = *EventManager::Instance();
  std::vector<std::string> log;
  Actor* abc[3];
  for (int i = 0; i < 3; ++i) {
    abc[i] = GameObject::Create(std::string(1, static_cast<char>('a' + i)))->AddComponent<Actor>();
    abc[i]->log = &log;
    // Registration order a, b, c makes a the first called, so its change happens while b and c are
    // still to come.
    bus.AddListener(kPosted, H(*abc[i]));
  }
  Actor* d = GameObject::Create("d")->AddComponent<Actor>();
  d->log = &log;
  // Only a gets a change. The lambda holds references to locals, which is fine because they all
  // outlive both posts.
  abc[0]->act = [&] { c.change(bus, abc, *d); };
  bus.PostNotification(kPosted, nullptr);
  EXPECT_EQ(log, c.firstPost);
  // act is spent by now, so the second post shows the table as the change left it.
  log.clear();
  bus.PostNotification(kPosted, nullptr);
  EXPECT_EQ(log, c.secondPost);
  const auto entry = bus.Listeners().find(kPosted);
  // A missing entry and an empty list both count as 0 here.
  EXPECT_EQ(entry == bus.Listeners().end() ? 0u : entry->second.size(), c.handlersAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Bus, TableChange,
    ::testing::Values(TableCase{"RemoveALaterOne",
                                [](EventManager& bus, Actor* const* x, Actor&) { bus.RemoveEvent(kPosted, H(*x[2])); },
                                Names({"a", "b"}), Names({"a", "b"}), 2},
                      TableCase{"RemoveItselfAndTheNext",
                                [](EventManager& bus, Actor* const* x, Actor&) {
                                  // The list shrinks from a, b, c to c alone while the walk stands
                                  // on its first place. Stepping on to the second place would miss
                                  // c, yet c must still run in this post.
                                  bus.RemoveEvent(kPosted, H(*x[0]));
                                  bus.RemoveEvent(kPosted, H(*x[1]));
                                },
                                Names({"a", "c"}), Names({"c"}), 1},
                      TableCase{"RemoveTheWholeEvent",
                                [](EventManager& bus, Actor* const*, Actor&) { bus.RemoveEvent(kPosted); },
                                Names({"a"}), Names({}), 0},
                      TableCase{"RemoveTheEventThenAddAnew",
                                [](EventManager& bus, Actor* const*, Actor& d) {
                                  // The list being walked goes away and a new one takes its place
                                  // under the same event; its handler d still runs in the current
                                  // post.
                                  bus.RemoveEvent(kPosted);
                                  bus.AddListener(kPosted, H(d));
                                },
                                Names({"a", "d"}), Names({"d"}), 1},
                      TableCase{"ClearTheBus", [](EventManager& bus, Actor* const*, Actor&) { bus.Clear(); },
                                Names({"a"}), Names({}), 0},
                      TableCase{"DestroyOneAndSweep",
                                [](EventManager& bus, Actor* const* x, Actor&) {
                                  // Destroyed at once, not at the end of the frame, so the sweep
                                  // takes b's handler out while the walk is still at a, and c must
                                  // not be lost.
                                  Runtime::Current()->DestroyImmediate(x[1]->gameObject());
                                  bus.RemoveRedundancies();
                                },
                                Names({"a", "c"}), Names({"a", "c"}), 2},
                      TableCase{"AddManyToThePostedEvent",  // the list reallocates under the walk
                                [](EventManager& bus, Actor* const*, Actor& d) {
                                  // All 40 run in the post that adds them, making 43 calls; the
                                  // second post makes 43 again, since nothing more is added.
                                  for (int i = 0; i < 40; ++i) bus.AddListener(kPosted, H(d));
                                },
                                Names({"a", "b", "c"}, 40), Names({"a", "b", "c"}, 40), 43},
                      TableCase{"AddManyToAnotherEvent",  // a new map entry
                                [](EventManager& bus, Actor* const*, Actor& d) {
                                  // No d shows up in the log because OnCoinChange is never posted
                                  // here; what counts is that growing the map leaves the walk over
                                  // kPosted intact.
                                  for (int i = 0; i < 40; ++i) bus.AddListener(GameEvent::OnCoinChange, H(d));
                                },
                                Names({"a", "b", "c"}), Names({"a", "b", "c"}), 3},
                      TableCase{"NestedPostAfterARemoval",
                                [](EventManager& bus, Actor* const* x, Actor&) {
                                  // The outer post logs a, the inner one a and c, then the outer
                                  // goes on to c, which gives a, a, c, c; b is gone from both.
                                  bus.RemoveEvent(kPosted, H(*x[1]));
                                  bus.PostNotification(kPosted, nullptr);
                                },
                                Names({"a", "a", "c", "c"}), Names({"a", "c"}), 2}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(BusFixture, SubscriptionEndsWithItsOwnerAndOutlivesTheBus) {
  struct Subscriber : Component {
    // Held as a member, so destroying the component also ends the subscription, with no call to
    // RemoveEvent.
    EventSubscription sub;
    int calls = 0;
    void On(GameEvent, Component*, const std::any&) { ++calls; }
  };
  auto* s = GameObject::Create("s")->AddComponent<Subscriber>();
  s->sub = EventSubscription(GameEvent::OnGemChange, s, &Subscriber::On);
  EXPECT_TRUE(s->sub.Subscribed());
  bus->PostNotification(GameEvent::OnGemChange, nullptr);
  EXPECT_EQ(s->calls, 1);
  Destroy(s->gameObject());
  rt.RunFrame(1 / 60.f);
  // at() throws for an unknown event, so this also checks that the entry itself remains.
  EXPECT_TRUE(bus->Listeners().at(GameEvent::OnGemChange).empty()) << "freed with its owner, it left the bus";

  // Moved and reset: one handler at a time, none after the reset.
  EventSubscription first(GameEvent::OnCoinChange, a, &Listener::Other);
  EventSubscription moved = std::move(first);
  EXPECT_FALSE(first.Subscribed());
  // The move hands the registration over; a copy would have left two handlers in the list.
  EXPECT_EQ(bus->Listeners().at(GameEvent::OnCoinChange).size(), 1u);
  moved.Reset();
  EXPECT_TRUE(bus->Listeners().at(GameEvent::OnCoinChange).empty());

  // A subscription outliving the bus (shutdown) ends quietly.
  auto* late = new EventSubscription(GameEvent::OnCoinChange, a, &Listener::Other);
  // The fixture's bus pointer dangles from here on. The subscription still exists, and both the
  // query and the delete below must cope without reaching into the freed bus.
  Runtime::Current()->DestroyImmediate(bus->gameObject());
  rt.RunFrame(1 / 60.f);
  EXPECT_FALSE(late->Subscribed());
  delete late;
}
