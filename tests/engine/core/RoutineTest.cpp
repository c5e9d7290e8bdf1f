// Timed routines and delayed calls on the game clock and on real time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace zv;

namespace {
// Steps a Runtime at 60 frames per second and compares what coroutines and named delayed calls
// have done by then. The host's routines append to its event list as they resume, so the list
// shows both which of them ran and in what order. A routine runs up to its first wait inside
// StartRoutine; after that it moves on only in the frames a test runs.
constexpr float kDt = 1 / 60.f;

struct Host : Component {
  std::vector<std::string> events;
  Routine WaitGame(float s) {
    co_await Wait::Seconds(s);
    events.push_back("game");
  }
  Routine WaitReal(float s) {
    co_await Wait::RealSeconds(s);
    events.push_back("real");
  }
  Routine Child() {
    events.push_back("child-start");
    co_await Wait::NextFrame();
    events.push_back("child-end");
  }
  Routine Parent() {
    events.push_back("parent-start");
    co_await Child();
    events.push_back("parent-end");
  }
  Routine Loop() {
    for (;;) {
      events.push_back("tick");
      co_await Wait::NextFrame();
    }
  }
};

struct RoutineFixture : ::testing::Test {
  Runtime rt;
  // Members are initialised in declaration order, so this must stay below rt: the Runtime has to
  // exist before the object is created.
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};
}  // namespace

TEST_F(RoutineFixture, GameTimeWaitsHaltAtTimeScaleZeroWhileRealTimeGoesOn) {
  host->StartRoutine(host->WaitGame(1.f));
  host->StartRoutine(host->WaitReal(1.f));
  host->Invoke("game-invoke", 1.f, [&] { host->events.push_back("game-invoke"); });
  host->InvokeRealtime("real-invoke", 1.f, [&] { host->events.push_back("real-invoke"); });
  Time::SetTimeScale(0.f);
  // Two real seconds pass but no game time, so only the two real-time waits of 1 s fall due.
  rt.RunSeconds(2.f, kDt);
  EXPECT_EQ(host->events, (std::vector<std::string>{"real", "real-invoke"}));
  Time::SetTimeScale(1.f);
  rt.RunSeconds(1.1f, kDt);
  EXPECT_EQ(host->events, (std::vector<std::string>{"real", "real-invoke", "game", "game-invoke"}));
}

TEST_F(RoutineFixture, WaitEndsOnTheFrameItsTimeIsReached) {
  host->StartRoutine(host->WaitGame(0.5f));
  rt.RunFrames(29, kDt);  // 0.483 s
  EXPECT_TRUE(host->events.empty());
  rt.RunFrames(1, kDt);  // 0.5 s
  EXPECT_EQ(host->events.size(), 1u);
}

TEST_F(RoutineFixture, AwaitedRoutineRunsToItsEndFirst) {
  host->StartRoutine(host->Parent());
  EXPECT_EQ(host->events, (std::vector<std::string>{"parent-start", "child-start"}));
  // One frame is enough for both ends: the finished child resumes its waiting parent within the
  // same frame.
  rt.RunFrame(kDt);
  EXPECT_EQ(host->events, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineFixture, RoutinesStopWithTheirObjectOrOnRequest) {
  RoutineId id = host->StartRoutine(host->Loop());
  rt.RunFrames(2, kDt);
  // One tick comes from the start itself and one from each of the two frames.
  EXPECT_EQ(host->events.size(), 3u);
  host->StopRoutine(id);
  rt.RunFrames(2, kDt);
  EXPECT_EQ(host->events.size(), 3u);
  host->StartRoutine(host->Loop());
  host->gameObject()->SetActive(false);  // deactivation stops routines
  host->gameObject()->SetActive(true);
  rt.RunFrames(2, kDt);
  // The second loop ticks once on starting, 3 + 1 = 4. Reactivating the object does not resume it,
  // so the two frames add nothing.
  EXPECT_EQ(host->events.size(), 4u);
  const RoutineId a = host->StartRoutine(host->Loop());
  const RoutineId b = host->StartRoutine(host->Loop());
  EXPECT_NE(a, b);
  Destroy(host->gameObject());
  rt.RunFrames(3, kDt);  // the routines' frames are freed with the object (ASan would see a leak)
}

TEST_F(RoutineFixture, InvokeRepeatingAndCancel) {
  int calls = 0;
  host->InvokeRepeating("tick", 0.1f, 0.25f, [&] { ++calls; });
  EXPECT_TRUE(host->IsInvoking("tick"));
  // A fourth call would be due at 0.85 s, so stopping at 0.65 s leaves room on both sides of the
  // third.
  rt.RunSeconds(0.65f, kDt);  // 0.1, 0.35, 0.6
  EXPECT_EQ(calls, 3);
  host->CancelInvoke("tick");
  EXPECT_FALSE(host->IsInvoking("tick"));
  rt.RunSeconds(1.f, kDt);
  EXPECT_EQ(calls, 3);
}

TEST_F(RoutineFixture, InvokeOfADestroyedComponentNeverRuns) {
  bool ran = false;
  host->Invoke("late", 0.2f, [&] { ran = true; });
  // The call is still pending here, as no frame has run since Invoke.
  Destroy(host->gameObject());
  rt.RunSeconds(0.5f, kDt);
  EXPECT_FALSE(ran);
}

TEST(Clock, DeltaTimeIsScaledAndFixedStepsFollowGameTime) {
  Runtime rt;
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  rt.RunSeconds(1.f, kDt);
  // 1 s / 0.02 s = 50 steps; the tolerance of one allows for where the last step falls against the
  // frames.
  EXPECT_NEAR(c->fixed, 50, 1);  // 0.02 s steps
  Time::SetTimeScale(0.5f);
  rt.RunFrame(kDt);
  EXPECT_FLOAT_EQ(Time::deltaTime(), kDt * 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kDt);
  Time::SetTimeScale(0.f);
  const int before = c->fixed;
  rt.RunSeconds(1.f, kDt);
  // At scale zero no game time builds up, so a full real second adds no fixed step.
  EXPECT_EQ(c->fixed, before);
  EXPECT_EQ(Time::deltaTime(), 0.f);
}
