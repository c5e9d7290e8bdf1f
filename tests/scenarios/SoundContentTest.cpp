// The game's sound effects: every clip the game names is there, sounds like
// something, and plays through the sound manager and the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

namespace {
// Every clip's path under "Audios/": the rare moments', then each action sound's variants.
std::vector<std::string> EveryClipName() {
  std::vector<std::string> names(std::begin(content::kSoundClipNames), std::end(content::kSoundClipNames));
  // A family with several variants gives one path for each, counted from 0, so three variants of x
  // become x/0, x/1 and x/2. A family of one is plain x, with no number. ActionClips in
  // SoundScenarioTest.cpp builds its paths by the same rule, so the two have to change together.
  for (const content::ClipFamily& f : content::kActionSounds)
    for (int v = 0; v < f.variants; ++v)
      names.push_back(std::string(f.name) + (f.variants > 1 ? "/" + std::to_string(v) : ""));
  return names;
}
}  // namespace

TEST(SoundContent, EveryNamedClipIsAShortAudibleSoundWithoutClipping) {
  Runtime rt;
  content::RegisterContent();
  for (const std::string& name : EveryClipName()) {
    const auto* clip = Resources::Load<AudioClip>("Audios/" + name);
    // A missing clip ends the whole test here, because the lines below read through the pointer.
    // The EXPECT checks let the loop go on to the next clip.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_GT(clip->length(), 0.05f) << name;
    EXPECT_LT(clip->length(), 3.f) << name;
    const auto [lo, hi] = std::minmax_element(clip->samples().begin(), clip->samples().end());
    // Widening to int before the sign change lets a sample of -32768 count as a peak of 32768,
    // which then fails the upper bound.
    const int peak = std::max(-int(*lo), int(*hi));
    EXPECT_GT(peak, 32767 / 2) << name;
    EXPECT_LT(peak, 32767) << name;
    double energy = 0;
    for (int16_t v : clip->samples()) energy += double(v) * v;
    // The root mean square catches a clip that passes the peak check with a single spike: one
    // sample of 20000 among 1000 zeros gives about 632.
    EXPECT_GT(std::sqrt(energy / clip->sampleCount()), 1000.0) << name << " is mostly silence";
    // A last sample far from zero would make the wave jump when the clip stops.
    EXPECT_LT(std::abs(clip->samples().back()), 1000) << name << " ends with a click";
  }
  // The variants of a sound differ, so that a run of them does not drone.
  EXPECT_NE(Resources::Load<AudioClip>("Audios/dig/0")->samples(),
            Resources::Load<AudioClip>("Audios/dig/1")->samples());
}

TEST(SoundContent, TheMusicIsAQuietTwentySecondLoopWithoutASeam) {
  Runtime rt;
  content::RegisterContent();
  const auto* music = Resources::Load<AudioClip>("Audios/" + std::string(content::kMusicName));
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->length(), 19.2f, 0.01f);
  const std::vector<int16_t>& v = music->samples();
  // Round the loop the wave goes on as it does anywhere inside it.
  int largestStep = 0;
  for (size_t i = 1; i < v.size(); ++i) largestStep = std::max(largestStep, std::abs(v[i] - v[i - 1]));
  EXPECT_LE(std::abs(v.front() - v.back()), largestStep);
  // Never a silent second in it.
  for (size_t second = 0; second + AudioClip::kSampleRate <= v.size(); second += AudioClip::kSampleRate) {
    // Here `second` is a sample index that moves on by one second's worth of samples. Only whole
    // seconds are measured, so 19.2 s gives 19 windows and the last 0.2 s is left out.
    double energy = 0;
    for (size_t i = second; i < second + AudioClip::kSampleRate; ++i) energy += double(v[i]) * v[i];
    EXPECT_GT(std::sqrt(energy / AudioClip::kSampleRate), 300.0) << "second " << second / AudioClip::kSampleRate;
  }
}

TEST(SoundContent, TheMonumentFanfarePlaysItsThreeSoundsTogetherOnTheMixer) {
  Runtime rt;
  Audio& audio = rt.AddSystem<Audio>(AudioOutput::Dummy);
  content::RegisterContent();
  // Capturing starts before the first PlaySFX, so an error logged by any of the three is counted.
  LogCapture log;
  for (const char* name : {"firework", "Crowd", "MonumentFinish"}) SoundManager::Instance()->PlaySFX(name, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // The voices are counted before any game time runs, so all three must have started and none can
  // have ended.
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
  // "Dig" is looked up under 1, apart from the movement states under 0. An index of 0 is a found
  // state, hence >= 0.
  EXPECT_GE(person->FindState(1, "Dig"), 0);
  const auto* pet = Resources::Load<AnimatorController>("Animators/Pet");
  ASSERT_NE(pet, nullptr);
  EXPECT_GE(pet->FindState(0, "Idle_A"), 0);
  EXPECT_GE(pet->FindState(0, "Run"), 0);
}
