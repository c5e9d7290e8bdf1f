// The sound manager: clips by name, overlapping one-shots, missing clips, and
// the sound switch read at every call.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/data/UserSettings.h"
#include "game/fx/SoundManager.h"

using namespace zv;

namespace {
struct SoundFixture : testing::Test {
  Runtime rt;
  Audio& audio = rt.AddSystem<Audio>(AudioOutput::Silent);
  static inline int loads = 0;

  void SetUp() override {
    loads = 0;
    Resources::Register<AudioClip>("Audios/Unlock", [] {
      ++loads;
      ClipSynth s(0.4f);
      s.Tone({.duration = 0.4f, .freq = 1320.f, .wave = Wave::Bell});
      return s.Build("Unlock");
    });
  }
};
}  // namespace

TEST_F(SoundFixture, TheSameClipTwiceInOneFrameOverlaps) {
  SoundManager::Instance()->PlaySFX("Unlock", 1);
  SoundManager::Instance()->PlaySFX("Unlock", 1);
  EXPECT_EQ(audio.voicesPlaying(), 2);
  EXPECT_EQ(audio.CountRecent("Unlock"), 2);
  EXPECT_FLOAT_EQ(audio.Recent(0)->volume, 1.f);
  EXPECT_EQ(loads, 1) << "loaded on first use, then kept";
}

TEST_F(SoundFixture, AMissingClipIsReportedAtEachCallAndSkipped) {
  LogCapture log;
  SoundManager::Instance()->PlaySFX("Nothing", 1);
  SoundManager::Instance()->PlaySFX("Nothing", 1);
  EXPECT_EQ(audio.playCount(), 0u);
  size_t fixed = 0;
  for (const auto& line : log.lines())
    fixed += line.level == LogLevel::Error && line.text == "Audios/Nothing not exist";
  EXPECT_EQ(fixed, 2u);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "no other error lines";
  SoundManager::Instance()->PlaySFX("Unlock", 1);
  EXPECT_EQ(audio.playCount(), 1u) << "the game goes on";
}

TEST_F(SoundFixture, WithSoundOffNothingIsPlayedLoadedOrReported) {
  UserSettings::Instance()->SetSoundOn(false);
  LogCapture log;
  SoundManager::Instance()->PlaySFX("Nothing", 1);
  SoundManager::Instance()->PlaySFX("Unlock", 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(audio.playCount(), 0u);
  EXPECT_EQ(loads, 0);
  UserSettings::Instance()->SetSoundOn(true);  // the switch is read at every call
  SoundManager::Instance()->PlaySFX("Unlock", 1);
  EXPECT_EQ(audio.playCount(), 1u);
}

TEST_F(SoundFixture, SetUpTakesTheOwnSourceAndMakesASequentialOne) {
  GameObject* placed = GameObject::Create("Sound");
  AudioSource* own = placed->AddComponent<AudioSource>();
  auto* manager = placed->AddComponent<SoundManager>();
  EXPECT_EQ(manager->sfxAS.get(), own);
  EXPECT_EQ(placed->GetComponents<AudioSource>().size(), 1u);
  ASSERT_TRUE(manager->sequentialAs);
  EXPECT_EQ(manager->sequentialAs->transform()->parent(), placed->transform());

  std::vector<int> ran;
  manager->sequenceAudios.push_back([&] { ran.push_back(1); });
  manager->sequenceAudios.push_back([&] { ran.push_back(2); });
  manager->playNext();
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(manager->sequenceAudios.size(), 1u);
}
