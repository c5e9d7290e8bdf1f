// Audio: overlapping one-shots, the global pause, voice stealing, the SDL
// mixer behind the dummy driver, and the silent fallback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace zv;

namespace {
// Playback length is counted in these steps: a 0.5 s clip lasts 30 of them. The checks for a
// finished sound wait 31, so rounding in the summed steps cannot leave it just short of its end.
constexpr float kDt = 1 / 60.f;

// The tone fills the whole clip, so the sound ends where the clip does. The name matters too:
// CountRecent finds plays by it.
std::shared_ptr<AudioClip> Beep(const char* name, float seconds) {
  ClipSynth s(seconds);
  s.Tone({.duration = seconds, .freq = 660.f});
  return s.Build(name);
}

// Members are initialised in declaration order, so the runtime has to stay first: Audio is added
// to it and the speaker object is created after it. Silent output needs no device, yet voices
// still start, advance with the frames and end.
struct AudioFixture : testing::Test {
  Runtime rt;
  Audio& audio = rt.AddSystem<Audio>(AudioOutput::Silent);
  AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  std::shared_ptr<AudioClip> clip = Beep("beep", 0.5f);
};
}  // namespace

TEST_F(AudioFixture, OneShotsOfOneClipOverlapUntilTheClipEnds) {
  source->SetVolume(0.5f);
  source->PlayOneShot(clip.get(), 0.8f);
  source->PlayOneShot(clip.get(), 1.f);
  EXPECT_EQ(audio.voicesPlaying(), 2);
  EXPECT_EQ(audio.playCount(), 2u);
  EXPECT_EQ(audio.CountRecent("beep"), 2);
  // Recent counts back from the newest play, so with two plays index 1 is the first one, at 0.8 x
  // 0.5 = 0.4. Index 2 lies past the history and gives null.
  ASSERT_NE(audio.Recent(1), nullptr);
  EXPECT_FLOAT_EQ(audio.Recent(1)->volumeScale, 0.8f);
  EXPECT_FLOAT_EQ(audio.Recent(1)->volume, 0.4f) << "scale x source volume";
  EXPECT_EQ(audio.Recent(2), nullptr);

  rt.RunFrames(27, kDt);  // 0.45 s
  EXPECT_TRUE(source->isPlaying());
  // 27 + 4 = 31 frames is 0.517 s, just past the end of both half-second sounds.
  rt.RunFrames(4, kDt);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.voicesPlaying(), 0);
}

TEST_F(AudioFixture, PauseHoldsEverySoundAndSoundsStartedWhilePausedWait) {
  source->PlayOneShot(clip.get());
  rt.RunFrames(15, kDt);  // 0.25 s of 0.5 s played
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  source->PlayOneShot(clip.get());
  // Two seconds is four times the clip's length, so both sounds would be long over if paused time
  // counted.
  rt.RunFrames(120, kDt);
  EXPECT_EQ(audio.voicesPlaying(), 2) << "nothing advances while paused";
  AudioListener::SetPause(false);
  // 16 frames is 0.267 s: enough for the 0.25 s the first sound had left, but the second, started
  // during the pause, still has about 0.233 s to go.
  rt.RunFrames(16, kDt);
  EXPECT_EQ(audio.voicesPlaying(), 1) << "the first sound finished its last 0.25 s";
  rt.RunFrames(15, kDt);
  EXPECT_EQ(audio.voicesPlaying(), 0);
}

// The background hold and the listener's pause are separate reasons to wait, and a sound moves on
// only when neither applies. Each is held for 60 frames, twice the clip's length, so a leak in
// either would end the sound.
TEST_F(AudioFixture, SoundsWaitWhileTheGameIsInTheBackground) {
  source->PlayOneShot(clip.get());
  rt.NotifyApplicationPause(true);
  rt.RunFrames(60, kDt);
  EXPECT_TRUE(source->isPlaying());
  // Set before the game returns to the foreground, so the two holds overlap. Coming back must lift
  // only its own.
  AudioListener::SetPause(true);
  rt.NotifyApplicationPause(false);
  rt.RunFrames(60, kDt);
  EXPECT_TRUE(source->isPlaying()) << "the global pause still holds";
  AudioListener::SetPause(false);
  rt.RunFrames(31, kDt);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, SoundsKeepRealTimeWhenTheGameClockStops) {
  // A time scale of zero stops game time, but voices advance by the unscaled frame step, so the
  // 0.5 s clip still ends within 31 frames.
  rt.clock().timeScale = 0.f;
  source->PlayOneShot(clip.get());
  rt.RunFrames(31, kDt);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, WhenEveryVoiceIsBusyTheOneNearestItsEndGivesWay) {
  AudioSource* other = GameObject::Create("Other")->AddComponent<AudioSource>();
  auto shortClip = Beep("short", 0.2f);
  other->PlayOneShot(shortClip.get());
  // Starts at 1 because the short sound already holds a voice. The pool is then exactly full with
  // nothing stolen yet.
  for (int i = 1; i < Audio::kVoiceCount; ++i) source->PlayOneShot(clip.get());
  EXPECT_EQ(audio.voicesPlaying(), Audio::kVoiceCount);
  // No frame has run, so the short sound has 0.2 s left against 0.5 s for the others and is the
  // one to go. The number of voices stays the same, while playCount goes up for the new sound as
  // well.
  source->PlayOneShot(clip.get());
  EXPECT_EQ(audio.voicesPlaying(), Audio::kVoiceCount);
  EXPECT_EQ(audio.playCount(), static_cast<uint64_t>(Audio::kVoiceCount) + 1);
  EXPECT_FALSE(other->isPlaying()) << "the short sound was cut for the new one";
}

TEST_F(AudioFixture, ALoopSoundsUntilStoppedAndIsTheLastVoiceToGiveWay) {
  AudioSource* music = GameObject::Create("Music")->AddComponent<AudioSource>();
  music->PlayLoop(clip.get(), 0.5f);
  rt.RunSeconds(3.f);  // six rounds of the clip
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(audio.VoicesPlaying(*clip), 1);
  auto shortClip = Beep("short", 0.2f);
  // No frame runs between these, so none ends by itself. The loop leaves kVoiceCount - 1 voices
  // free, and the remaining kVoiceCount + 1 one-shots must each take a busy one.
  for (int i = 0; i < 2 * Audio::kVoiceCount; ++i) source->PlayOneShot(shortClip.get());
  EXPECT_TRUE(music->isPlaying()) << "one-shots take each other's voices, not the loop's";
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(audio.VoicesPlaying(*clip), 0);
}

TEST_F(AudioFixture, APileUpOfLoudSoundsTurnsTheWholeMixDownAndItRecoversAsTheyEnd) {
  source->PlayOneShot(clip.get());  // a 0.5 s beep at 0.8 of full scale
  EXPECT_FLOAT_EQ(audio.masterGain(), 1.f) << "one sound is left alone";
  for (int i = 0; i < 4; ++i) source->PlayOneShot(clip.get());
  // The worst case adds the peaks of all the sounding voices as if they lined up: 5 x 0.8 = 4. The
  // gain therefore has to fall to at most a quarter of kCeiling, and it does so as the sounds
  // start, before a frame runs.
  EXPECT_NEAR(audio.WorstCasePeak(), 5 * 0.8f, 0.01f);
  EXPECT_LE(audio.masterGain() * audio.WorstCasePeak(), Audio::kCeiling + 1e-4f) << "cut before it is heard";
  EXPECT_GT(audio.limitedCount(), 0u);
  const float cut = audio.masterGain();
  // 20 frames is 0.333 s, still inside the 0.5 s beeps, so the summed peak has not changed and the
  // gain has no reason to rise.
  rt.RunFrames(20, kDt);  // the beeps are still sounding: the gain holds
  EXPECT_FLOAT_EQ(audio.masterGain(), cut);
  // The beeps have about 0.167 s left, so waiting 0.4 s on top of the release time gives the gain
  // its full release after the last one ends.
  rt.RunSeconds(0.4f + Audio::kLimiterRelease);  // over, and released
  EXPECT_FLOAT_EQ(audio.masterGain(), 1.f);
}

TEST(ClipSynthLoop, TheTailPastTheLoopsEndSoundsAtItsStartSoTheLoopHasNoSeam) {
  // A note that starts 0.1 s before the end of a 1 s loop and rings for 0.4 s.
  ClipSynth s(1.5f);
  // The note runs from 0.9 s to 1.3 s, so its last 0.3 s falls past the 1 s loop and has to be
  // mixed in at the start. Attack and release are zero because a fade would change the level
  // around the seam and blur the comparison.
  s.Tone({.start = 0.9f, .duration = 0.4f, .freq = 441.f, .env = {.attack = 0.f, .release = 0.f}});
  const auto loop = s.BuildLoop("loop", 1.f, 0.5f);
  ASSERT_EQ(loop->sampleCount(), AudioClip::kSampleRate);
  const std::vector<int16_t>& v = loop->samples();
  // Around the seam the wave goes on as one: the step from the last sample to
  // the first is as small as any step inside the note.
  const int seamStep = std::abs(v.front() - v.back());
  int largestStep = 0;
  // Begins one sample into the note, so that both samples of each difference belong to it.
  for (size_t i = static_cast<size_t>(0.9 * AudioClip::kSampleRate) + 1; i < v.size(); ++i)
    largestStep = std::max(largestStep, std::abs(v[i] - v[i - 1]));
  // The extra 1 allows for rounding to whole sample values.
  EXPECT_LE(seamStep, largestStep + 1);
  EXPECT_GT(std::abs(v[AudioClip::kSampleRate / 10 + 5]), 1000) << "the note's tail rings at the loop's start";
  EXPECT_EQ(v[AudioClip::kSampleRate / 2], 0) << "and is over by 0.3 s";
}

TEST_F(AudioFixture, DisabledSourcesPlayNothingAndDisablingStopsThem) {
  source->PlayOneShot(clip.get());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // Neither this play on a disabled source nor the null clip after it is counted, which is why
  // playCount stays at 1.
  source->PlayOneShot(clip.get());
  source->PlayOneShot(nullptr);
  EXPECT_EQ(audio.playCount(), 1u);
  source->SetEnabled(true);
  source->PlayOneShot(clip.get());
  Destroy(source->gameObject());
  // Destroy waits for the end of the frame. One frame is far shorter than the clip, so a count of
  // zero means the sound was stopped and did not simply run out.
  rt.RunFrame(kDt);
  EXPECT_EQ(audio.voicesPlaying(), 0);
}

// Muting changes the volume a sound is given, not whether it plays: it is still recorded and still
// holds a voice until its clip ends.
TEST_F(AudioFixture, MutedSourcesCountTheirSoundsAtVolumeZero) {
  source->SetMute(true);
  source->PlayOneShot(clip.get());
  ASSERT_NE(audio.Recent(0), nullptr);
  EXPECT_EQ(audio.Recent(0)->volume, 0.f);
  EXPECT_TRUE(source->isPlaying());
}

TEST(AudioDevice, DummyDriverMixesOverlappingSoundsAndSecondDeviceFallsBackToSilent) {
  Runtime rt;
  Audio& audio = rt.AddSystem<Audio>(AudioOutput::Dummy);
  ASSERT_EQ(audio.output(), AudioOutput::Dummy) << "SDL's dummy audio driver should always open";
  EXPECT_EQ(audio.driverName(), "dummy");
  auto clip = Beep("beep", 0.5f);
  AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->PlayOneShot(clip.get());
  source->PlayOneShot(clip.get());
  // This counts the voices on the device side, apart from the voicesPlaying count used with silent
  // output. Stop has to clear them at once, without a frame in between.
  EXPECT_EQ(audio.deviceVoicesPlaying(), 2);
  source->Stop();
  EXPECT_EQ(audio.deviceVoicesPlaying(), 0);
  EXPECT_GE(audio.outputPeak(), 0.f) << "the mix is metered";

  // Only one mixer per process: a second audio output keeps the game going silently.
  LogCapture log;
  Audio second(AudioOutput::Dummy);
  EXPECT_EQ(second.output(), AudioOutput::Silent);
  // -1 stands for having no device at all, as opposed to 0 for a device with nothing playing.
  EXPECT_EQ(second.deviceVoicesPlaying(), -1);
  EXPECT_TRUE(log.Contains("sounds are silent"));
}

TEST(AudioDevice, SpeakersThatCannotOpenFallBackToTheDummyDriver) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the text getenv returned. Afterwards the old pointer is
  // only tested for null, which tells an unset variable from an empty one when it is put back.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // what a machine without a sound card amounts to
  {
    // The inner scope ends the runtime and its audio while the changed driver name is still in
    // force. The variable is restored only after that.
    Runtime rt;
    LogCapture log;
    Audio& audio = rt.AddSystem<Audio>(AudioOutput::Speakers);
    EXPECT_EQ(audio.output(), AudioOutput::Dummy);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the speakers' failure is reported";
  }
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioDevice, ASoundLibraryProbingForACardThatIsNotThereWritesNothingToTheTerminal) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);  // ALSA prints its failures straight to standard error
  // mkstemp writes the final name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char path[] = "/tmp/zv-stderr-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  // Text already buffered must go out to the real standard error first, or it would land in the
  // file and fail the test.
  std::fflush(stderr);
  const int terminal = dup(STDERR_FILENO);
  // Redirecting the descriptor itself also catches a C library that writes to standard error on
  // its own, past the engine's log. The duplicate kept above is the way back.
  dup2(file, STDERR_FILENO);
  AudioOutput got = AudioOutput::Silent;
  {
    Runtime rt;
    LogCapture log;
    got = rt.AddSystem<Audio>(AudioOutput::Speakers).output();
    if (got != AudioOutput::Speakers) {
      EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
      EXPECT_TRUE(log.Contains("plays without sound"));
    }
  }
  // Flushed again before the descriptor is restored, so anything still buffered reaches the file
  // and is checked.
  std::fflush(stderr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  // Read through a new stream by path, because the open descriptor's offset stands at the end of
  // whatever was written.
  std::ifstream in(path);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  close(file);
  std::remove(path);
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  // GTEST_SKIP returns from the test, so it comes after standard error, the file and the variable
  // have been put back.
  if (got == AudioOutput::Speakers) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(written, "");
}

TEST(AudioClipFile, WavFilesAreConvertedToClipsAndMissingOnesReported) {
  // A 0.25 s stereo 22050 Hz WAV of a square wave, written by hand.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zv_audio_test.wav";
  // Integer division gives 5512 frames, a hair under 0.25 s; the tolerance on the length covers
  // that.
  const int frames = 22050 / 4;
  std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
  // The sign flips every 25 frames, so one period is 50 frames, or 441 Hz. Both channels carry the
  // same value, so mixing them down cannot cancel the wave.
  for (int i = 0; i < frames; ++i) pcm[2 * i] = pcm[2 * i + 1] = (i / 25) % 2 ? 12000 : -12000;
  {
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    std::fwrite("RIFF", 1, 4, f), u32(36 + bytes), std::fwrite("WAVEfmt ", 1, 8, f);
    // In order: format chunk size, PCM, two channels, sample rate, bytes per second, 4 bytes per
    // stereo frame, 16 bits per sample.
    u32(16), u16(1), u16(2), u32(22050), u32(22050 * 4), u16(4), u16(16);
    std::fwrite("data", 1, 4, f), u32(bytes), std::fwrite(pcm.data(), 2, pcm.size(), f);
    std::fclose(f);
  }
  auto clip = AudioClip::LoadWav(file.string());
  std::filesystem::remove(file);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "zv_audio_test");
  EXPECT_NEAR(clip->length(), 0.25f, 0.002f);
  // The limit is well under the 12000 that was written, which leaves room for what conversion does
  // to the peaks while still ruling out silence.
  EXPECT_GT(*std::max_element(clip->samples().begin(), clip->samples().end()), 8000);

  LogCapture log;
  EXPECT_EQ(AudioClip::LoadWav("/nonexistent/x.wav"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(ClipSynth, TonesHaveTheirPitchAndClipsAreNormalised) {
  ClipSynth s(1.f);
  s.Tone({.duration = 1.f, .freq = 440.f, .gain = 0.3f});
  auto clip = s.Build("a", 0.8f);
  int crossings = 0;
  const auto& pcm = clip->samples();
  // A sine changes sign twice per cycle, so 440 Hz over one second gives about 880 crossings. Zero
  // counts as positive here, so a sample of exactly 0 is not counted twice.
  for (size_t i = 1; i < pcm.size(); ++i) crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
  EXPECT_NEAR(crossings, 880, 4);
  const int16_t peak = *std::max_element(pcm.begin(), pcm.end());
  // The tone's own gain of 0.3 does not survive: Build scales the clip until its peak reaches the
  // requested 0.8.
  EXPECT_NEAR(peak / 32767.f, 0.8f, 0.01f);
  EXPECT_EQ(pcm.front(), 0) << "the envelope starts from silence";
  EXPECT_NEAR(pcm.back(), 0, 200) << "and ends there, without a click";
}
