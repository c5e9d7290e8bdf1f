// Vibration: the presets of each operation, the paced buzz, and the switch.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/data/UserSettings.h"
#include "game/fx/GameVibrate.h"
#include "tests/support/RecordingHaptics.h"

using namespace zv;

namespace {
constexpr float kDt = 1 / 60.f;

struct VibrateFixture : testing::Test {
  Runtime rt;
  RecordingHaptics& rec = Haptics::Install<RecordingHaptics>();
};
}  // namespace

TEST_F(VibrateFixture, EachOperationPlaysItsPreset) {
  const std::pair<void (*)(), HapticPreset> cases[] = {
      {GameVibrate::ButtonVibrate, HapticPreset::Selection},
      {GameVibrate::LowVibrate, HapticPreset::Selection},
      {GameVibrate::MediumVibrate, HapticPreset::RigidImpact},
      {GameVibrate::HighVibrate, HapticPreset::HeavyImpact},
  };
  for (const auto& [call, preset] : cases) {
    rec.Clear();
    call();
    ASSERT_EQ(rec.pulses().size(), 1u);
    EXPECT_EQ(rec.pulses()[0].preset, preset) << HapticPresetName(preset);
  }
}

TEST_F(VibrateFixture, TheContinuousBuzzPulsesOnceASecond) {
  for (int frame = 0; frame < 210; ++frame) {  // 3.5 s, called every frame
    rt.RunFrame(kDt);
    GameVibrate::LowVibrateContinue(1);
  }
  ASSERT_EQ(rec.pulses().size(), 3u);
  // The countdown restarts at a whole second when it runs out, so each gap is a
  // second rounded up to whole frames.
  double last = 0.0;
  for (const auto& pulse : rec.pulses()) {
    EXPECT_EQ(pulse.preset, HapticPreset::SoftImpact);
    EXPECT_NEAR(pulse.time - last, 1.0, 1.5 * kDt);
    last = pulse.time;
  }
}

TEST_F(VibrateFixture, WithVibrationOffNothingPulsesUntilTheSettingsTurnItOn) {
  UserSettings::Instance()->SetVibrateOn(false);  // read at the first use in the run
  GameVibrate::ButtonVibrate();
  GameVibrate::MediumVibrate();
  GameVibrate::HighVibrate();
  for (int frame = 0; frame < 120; ++frame) {
    rt.RunFrame(kDt);
    GameVibrate::LowVibrateContinue(1);
  }
  EXPECT_TRUE(GameVibrate::Stop());
  EXPECT_TRUE(rec.pulses().empty());
  UserSettings::Instance()->SetVibrateOn(true);
  EXPECT_TRUE(GameVibrate::Stop()) << "the switch is not read again: the settings screen says so";
  GameVibrate::SetStop(false);
  GameVibrate::LowVibrate();
  EXPECT_EQ(rec.pulses().size(), 1u);
}

TEST(GameVibrateRuns, EveryRunStartsFromTheSwitch) {
  {
    Runtime rt;
    UserSettings::Instance()->SetVibrateOn(false);
    EXPECT_TRUE(GameVibrate::Stop());
  }
  Runtime rt;  // with a new, empty store: the switch reads on
  EXPECT_FALSE(GameVibrate::Stop()) << "a new run reads the switch again";
  EXPECT_FLOAT_EQ(GameVibrate::distance(), 1.f);
}
