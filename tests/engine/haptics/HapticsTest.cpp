// Haptics: the runtime's implementation and an installed recorder.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "tests/support/RecordingHaptics.h"

using namespace zv;

// Installs a recorder as the current haptics and checks the pulses it captures, then checks that a
// new Runtime does not inherit it. Install comes after the Runtime is created, because a recorder
// does not outlast the run it was installed in.
TEST(Haptics, AnInstalledRecorderSeesEveryPulseWithItsFrame) {
  Runtime rt;
  auto& rec = Haptics::Install<RecordingHaptics>();
  EXPECT_EQ(&Haptics::Current(), &rec);
  Haptics::Current().Play(HapticPreset::Selection);
  rt.RunFrames(3, 1 / 60.f);
  Haptics::Current().Play(HapticPreset::HeavyImpact);
  ASSERT_EQ(rec.pulses().size(), 2u);
  EXPECT_EQ(rec.pulses()[1].preset, HapticPreset::HeavyImpact);
  EXPECT_EQ(rec.pulses()[1].frame, rec.pulses()[0].frame + 3);
  // The second pulse follows three frames of 1/60 s, at 0.05 s.
  EXPECT_NEAR(rec.pulses()[1].time, 3 / 60.0, 1e-6);
  EXPECT_EQ(rec.Count(HapticPreset::Selection), 1);
}

TEST(Haptics, EachRuntimeStartsWithoutHapticsUntilOneIsInstalled) {
  {
    // The inner block destroys this Runtime before the second one is created.
    Runtime first;
    Haptics::Install<RecordingHaptics>();
  }
  Runtime second;
  EXPECT_EQ(dynamic_cast<RecordingHaptics*>(&Haptics::Current()), nullptr) << "the last run's recorder is gone";
  LogCapture log;
  Haptics::Current().Play(HapticPreset::RigidImpact);
  EXPECT_TRUE(log.lines().empty());
}
