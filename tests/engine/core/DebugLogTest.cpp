// A log line whose level is off formats nothing and allocates nothing, and a
// check made every frame logs once per state.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "support/CountingNew.h"

namespace zv {
namespace {

TEST(DebugLog, AFilteredLineAllocatesNothing) {
#if !ZV_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
  const std::string unit = "a rewarded unit id long enough to need the heap";
  const bool was = Debug::logEnabled();
  // Warnings always pass the switch; filter them here by their own level.
  Debug::SetLogEnabled(false);
  Debug::SetLevelEnabled(LogLevel::Warning, false);
  test::g_allocations = 0;
  test::g_counting = true;
  for (int i = 0; i < 100; ++i) {
    Debug::Log("Reward PlacementId:", unit, " frame ", i, " of ", 100.5f);
    Debug::LogWarning("warning ", unit);
  }
  test::g_counting = false;
  Debug::SetLevelEnabled(LogLevel::Warning, true);
  Debug::SetLogEnabled(was);
  EXPECT_EQ(test::g_allocations.load(), 0);
#endif
}

TEST(DebugLog, EachLevelSwitchesOnItsOwn) {
  LogCapture log;
  Debug::SetLevelEnabled(LogLevel::Info, false);
  Debug::Log("quiet");
  Debug::LogWarning("loud");
  EXPECT_FALSE(log.Contains("quiet"));
  EXPECT_TRUE(log.Contains("loud"));
  EXPECT_TRUE(Debug::logEnabled());
}

TEST(DebugLog, AStateCheckedEveryFrameLogsOncePerState) {
  LogCapture log;
  LoggedState<bool> ready;
  for (bool state : {false, false, false, true, true, false, false})
    if (ready.Changed(state)) Debug::Log("ready: ", state);
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0].text, "ready: 0");
  EXPECT_EQ(log.lines()[1].text, "ready: 1");
  EXPECT_EQ(log.lines()[2].text, "ready: 0");
}

}  // namespace
}  // namespace zv
