// Haptics: the runtime's implementation, the recorder, and the desktop one
// without a rumble pad.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/haptics/DesktopHaptics.h"
#include "engine/haptics/RecordingHaptics.h"

using namespace zv;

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
  EXPECT_NEAR(rec.pulses()[1].time, 3 / 60.0, 1e-6);
  EXPECT_EQ(rec.Count(HapticPreset::Selection), 1);
}

TEST(Haptics, EachRuntimeStartsWithTheDesktopImplementationWhichLogsPulses) {
  Runtime rt;
  auto* desktop = dynamic_cast<DesktopHaptics*>(&Haptics::Current());
  ASSERT_NE(desktop, nullptr);
  LogCapture log;
  desktop->Play(HapticPreset::RigidImpact);
  EXPECT_EQ(desktop->pulseCount(), 1);
  EXPECT_TRUE(log.Contains("Haptics: rigid impact"));
  EXPECT_LE(desktop->rumbledCount(), desktop->pulseCount());
}

TEST(Haptics, StrongerPresetsRumbleHarderAndLonger) {
  const HapticPreset order[] = {HapticPreset::Selection, HapticPreset::SoftImpact, HapticPreset::RigidImpact,
                                HapticPreset::HeavyImpact};
  for (int i = 1; i < 4; ++i) {
    const auto weaker = DesktopHaptics::RumbleOf(order[i - 1]);
    const auto stronger = DesktopHaptics::RumbleOf(order[i]);
    EXPECT_GT(stronger.low + stronger.high, weaker.low + weaker.high) << HapticPresetName(order[i]);
    EXPECT_GT(stronger.milliseconds, weaker.milliseconds) << HapticPresetName(order[i]);
  }
}
