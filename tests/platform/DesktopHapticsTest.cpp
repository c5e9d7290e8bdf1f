// The desktop's haptics: installed with the desktop services, logging each
// pulse (no rumble pad is plugged in here), and the rumble strengths.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "game/services/Services.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopServices.h"
#include "tests/support/TempDir.h"

using namespace zv;

TEST(Haptics, TheDesktopServicesInstallTheDesktopImplementationWhichLogsPulses) {
  test::TempDir dir;
  Runtime rt;
  InstallDesktopServices({"none", "", dir.path(), true, 1});
  EXPECT_NE(Services::Ads(), nullptr);
  EXPECT_NE(Services::Analytics(), nullptr);
  EXPECT_NE(Services::Java(), nullptr);
  // Casting the address gives null if another implementation is installed, so the assert below
  // stops the test before the pointer is used.
  auto* desktop = dynamic_cast<DesktopHaptics*>(&Haptics::Current());
  ASSERT_NE(desktop, nullptr);
  LogCapture log;
  desktop->Play(HapticPreset::RigidImpact);
  EXPECT_EQ(desktop->pulseCount(), 1);
  EXPECT_TRUE(log.Contains("Haptics: rigid impact"));
  // A pulse is counted whether or not a pad rumbled, so this holds on a machine with a pad as well
  // as on one without.
  EXPECT_LE(desktop->rumbledCount(), desktop->pulseCount());
  RemoveDesktopServices();
  EXPECT_EQ(Services::Ads(), nullptr);
}

TEST(Haptics, StrongerPresetsRumbleHarderAndLonger) {
  // Listed from weakest to strongest, because the loop compares each preset with the one before
  // it. A preset added here also needs the loop's bound of 4 raised.
  const HapticPreset order[] = {HapticPreset::Selection, HapticPreset::SoftImpact, HapticPreset::RigidImpact,
                                HapticPreset::HeavyImpact};
  for (int i = 1; i < 4; ++i) {
    const auto weaker = DesktopHaptics::RumbleOf(order[i - 1]);
    const auto stronger = DesktopHaptics::RumbleOf(order[i]);
    // The sum of both strengths is compared, so one may fall as long as the total grows; equal
    // totals fail.
    EXPECT_GT(stronger.low + stronger.high, weaker.low + weaker.high) << HapticPresetName(order[i]);
    EXPECT_GT(stronger.milliseconds, weaker.milliseconds) << HapticPresetName(order[i]);
  }
}
