// The game's sound effects: every clip the game names is there, sounds like
// something, and plays through the sound manager and the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/SoundClips.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/fx/SoundManager.h"

using namespace zv;

TEST(SoundContent, EveryNamedClipIsAShortAudibleSoundWithoutClipping) {
  Runtime rt;
  content::RegisterContent();
  for (std::string_view name : content::kSoundClipNames) {
    const auto* clip = Resources::Load<AudioClip>("Audios/" + std::string(name));
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_GT(clip->length(), 0.1f) << name;
    EXPECT_LT(clip->length(), 3.f) << name;
    const auto [lo, hi] = std::minmax_element(clip->samples().begin(), clip->samples().end());
    const int peak = std::max(-int(*lo), int(*hi));
    EXPECT_GT(peak, 32767 / 2) << name;
    EXPECT_LT(peak, 32767) << name;
    double energy = 0;
    for (int16_t v : clip->samples()) energy += double(v) * v;
    EXPECT_GT(std::sqrt(energy / clip->sampleCount()), 1000.0) << name << " is mostly silence";
    EXPECT_LT(std::abs(clip->samples().back()), 1000) << name << " ends with a click";
  }
}

TEST(SoundContent, TheMonumentFanfarePlaysItsThreeSoundsTogetherOnTheMixer) {
  Runtime rt;
  Audio& audio = rt.AddSystem<Audio>(AudioOutput::Dummy);
  content::RegisterContent();
  LogCapture log;
  for (const char* name : {"firework", "Crowd", "MonumentFinish"}) SoundManager::Instance()->PlaySFX(name, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(audio.voicesPlaying(), 3);
  EXPECT_EQ(audio.deviceVoicesPlaying(), 3);
  rt.RunSeconds(2.5f);
  EXPECT_EQ(audio.voicesPlaying(), 0);
}

TEST(SoundContent, FigureControllersAreRegistered) {
  Runtime rt;
  content::RegisterContent();
  const auto* person = Resources::Load<AnimatorController>("Animators/Person");
  ASSERT_NE(person, nullptr);
  for (const char* state : {"Idle", "Run", "Climb"}) EXPECT_GE(person->FindState(0, state), 0) << state;
  EXPECT_GE(person->FindState(1, "Dig"), 0);
  const auto* pet = Resources::Load<AnimatorController>("Animators/Pet");
  ASSERT_NE(pet, nullptr);
  EXPECT_GE(pet->FindState(0, "Idle_A"), 0);
  EXPECT_GE(pet->FindState(0, "Run"), 0);
}
