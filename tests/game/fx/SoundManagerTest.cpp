// The sound manager: clips by name, overlapping one-shots, missing clips, and
// the sound switch read at every call.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/core/PlayCounters.h"
#include "game/data/UserSettings.h"
#include "game/fx/SoundManager.h"
#include "game/fx/SoundMix.h"

using namespace zv;

namespace {
struct SoundFixture : testing::Test {
  Runtime rt;
  // Declared after the runtime because its initialiser uses it; members are built in the order
  // they are declared.
  Audio& audio = rt.AddSystem<Audio>(AudioOutput::Silent);
  // Static so that the loader, a lambda without captures, can count in it. It therefore survives
  // from test to test and must be reset in SetUp.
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
  // Recent(0) is the latest play, which carries the volume from the mix table.
  EXPECT_FLOAT_EQ(audio.Recent(0)->volume, MixOf("Unlock").volume) << "at the mix's volume for it";
  EXPECT_EQ(loads, 1) << "loaded on first use, then kept";
}

TEST_F(SoundFixture, AMissingClipIsReportedAtEachCallAndSkipped) {
  LogCapture log;
  SoundManager::Instance()->PlaySFX("Nothing", 1);
  SoundManager::Instance()->PlaySFX("Nothing", 1);
  EXPECT_EQ(audio.playCount(), 0u);
  size_t fixed = 0;
  // Counts only the lines with exactly this text; comparing with the total number of errors below
  // then rules out any other error.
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
  // A missing name would be reported if it were looked up, so the empty log shows that the switch
  // is tested before any loading.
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
  // The source must be on the object before the manager is added, because the manager picks it up
  // during its own set-up, which is over when AddComponent returns.
  AudioSource* own = placed->AddComponent<AudioSource>();
  auto* manager = placed->AddComponent<SoundManager>();
  EXPECT_EQ(manager->sfxAS.get(), own);
  // Still one source here: the sequential one sits on a child object.
  EXPECT_EQ(placed->GetComponents<AudioSource>().size(), 1u);
  ASSERT_TRUE(manager->sequentialAs);
  EXPECT_EQ(manager->sequentialAs->transform()->parent(), placed->transform());

  std::vector<int> ran;
  manager->sequenceAudios.push_back([&] { ran.push_back(1); });
  manager->sequenceAudios.push_back([&] { ran.push_back(2); });
  // Runs the front entry and removes it from the queue; the second stays until another call.
  manager->playNext();
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(manager->sequenceAudios.size(), 1u);
}

namespace {
// A family of four variants, "Audios/thud/0".."/3", each 0.2 s long, and the mix
// under a name the game's mix table knows ("coin": three voices).
struct FamilyFixture : SoundFixture {
  void SetUp() override {
    // Keeps the "Unlock" clip registered and the load count at zero for these tests too.
    SoundFixture::SetUp();
    for (const char* family : {"thud", "coin"})
      for (int v = 0; v < 4; ++v) {
        const std::string name = std::string(family) + "/" + std::to_string(v);
        // Captures by value, since the loader runs at the clip's first use, long after the loop's
        // variables are gone.
        Resources::Register<AudioClip>("Audios/" + name, [name, v] {
          ClipSynth s(0.2f);
          s.Tone({.duration = 0.2f, .freq = 200.f + 50.f * static_cast<float>(v)});
          return s.Build(name);
        });
      }
  }
};
}  // namespace

TEST_F(FamilyFixture, AFamilyNeverPlaysTheSameVariantTwiceInARowAndPositionPicksAlongIt) {
  // Starts empty, which matches no clip name, so the first play passes the check.
  std::string last;
  std::set<std::string> heard;
  for (int i = 0; i < 40; ++i) {
    SoundManager::Instance()->PlaySFX("thud", 1);
    // Longer than the 0.2 s clip, so the voice is free again and no play is dropped for lack of
    // one.
    rt.RunSeconds(0.25f);  // each ends before the next
    ASSERT_NE(audio.Recent(0)->clip, last);
    last = audio.Recent(0)->clip;
    heard.insert(last);
  }
  EXPECT_EQ(heard.size(), 4u) << "every variant is heard";
  // Position 0 gives the first variant and 1 the last. Beyond 1 it stays at the last, so 7 does
  // not index past the four clips.
  for (auto [position, clip] : {std::pair{0.f, "thud/0"}, {0.5f, "thud/2"}, {1.f, "thud/3"}, {7.f, "thud/3"}}) {
    SoundManager::Instance()->PlaySFXAt("thud", position, 1);
    EXPECT_EQ(audio.Recent(0)->clip, clip) << position;
  }
  // The 40 plays of the loop and the 4 by position, all counted under the family's name and not
  // under the variants.
  EXPECT_EQ(PlayCounters::Current().sounds.at("thud"), 44u);
}

TEST_F(FamilyFixture, PlaysPastTheVoiceBudgetAreDroppedUntilAVoiceEnds) {
  ASSERT_EQ(MixOf("coin").voices, 3);
  // Ten plays within one frame: three take the voices and the other seven are dropped, not queued
  // for later.
  for (int i = 0; i < 10; ++i) SoundManager::Instance()->PlaySFX("coin", 1);
  EXPECT_EQ(audio.voicesPlaying(), 3);
  EXPECT_EQ(PlayCounters::Current().soundsDropped, 7u);
  EXPECT_FLOAT_EQ(audio.Recent(0)->volume, MixOf("coin").volume) << "played at the mix's volume";
  // All three voices end in this time, so the next play leaves exactly one running.
  rt.RunSeconds(0.25f);
  SoundManager::Instance()->PlaySFX("coin", 1);
  EXPECT_EQ(audio.voicesPlaying(), 1);
  SoundManager::Instance()->PlaySFX("Unlock", 1);  // other sounds have budgets of their own
  EXPECT_EQ(audio.voicesPlaying(), 2);
}
