#pragma once
// Audio: the runtime's sound output. It keeps a fixed table of voices (one
// sounding clip each), hands them to AudioSources for their one-shots, and
// plays them through SDL_mixer when a device is open. Without a device it
// keeps the same table on the frame clock, so the game behaves the same and
// tests can see what was played:
//
//   Speakers: the platform's audio device, else SDL's "dummy" driver, else silent
//   Dummy:    SDL's "dummy" driver (mixes, plays nowhere), else silent
//   Silent:   no SDL audio at all
//
// Voices last as long as their clip in real time (audio is not slowed by the
// game clock's time scale) and stand still while the audio is paused. When all
// voices are busy a new sound takes the voice closest to its end.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeSystem.h"

namespace zv {

class AudioClip;
class AudioSource;
class MixerBackend;

enum class AudioOutput { Speakers, Dummy, Silent };

// One accepted one-shot, as tests and the debug panel see it.
struct PlayedSound {
  std::string clip;         // the clip's name
  float volumeScale = 1.f;  // as asked by the caller
  float volume = 1.f;       // what reaches the mixer: scale x source volume (0 when muted)
  uint64_t frame = 0;       // frame count when it started
};

class Audio : public RuntimeSystem {
 public:
  static constexpr int kVoiceCount = 32;
  static constexpr int kRecentCount = 64;  // plays remembered for inspection

  explicit Audio(AudioOutput output = PreferredOutput());
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The current runtime's audio, made on first use with PreferredOutput().
  static Audio& Current();
  // The current runtime's audio if it has one (null during teardown or before use).
  static Audio* Existing();
  // What a runtime's audio opens when nothing else is asked for; Dummy unless the
  // program asks for the speakers (a windowed game does; headless runs do not).
  static AudioOutput PreferredOutput();
  static void SetPreferredOutput(AudioOutput output);

  // --- playing (AudioSource calls these) -------------------------------------------
  // Starts `clip` for `source` at `volumeScale` x the source's volume; returns the voice.
  int PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
  // Stops every voice of `source`.
  void StopSource(const AudioSource& source);
  bool IsSourcePlaying(const AudioSource& source) const;
  // Applies a new volume of `source` to its sounding voices.
  void RefreshSourceVolume(const AudioSource& source);

  // --- the global pause (AudioListener::SetPause) ----------------------------------------
  bool paused() const { return listenerPaused_; }
  void SetPaused(bool paused);

  // --- inspection ----------------------------------------------------------------------
  // "speakers", "dummy" or "silent": what this audio ended up playing through.
  const char* outputName() const;
  AudioOutput output() const { return output_; }
  // SDL's driver name, or "" when silent.
  std::string driverName() const;
  // One-shots accepted since the audio was made.
  uint64_t playCount() const { return playCount_; }
  // Accepted one-shots of the clip named `clip` among the last kRecentCount.
  int CountRecent(const std::string& clip) const;
  // The `back`-th most recent play (0: the last one); null past what is remembered.
  const PlayedSound* Recent(int back) const;
  // Voices sounding now (paused ones included).
  int voicesPlaying() const;
  // Channels the audio device is mixing now; -1 when silent.
  int deviceVoicesPlaying() const;

  void Animate() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Voice {
    Ref<AudioSource> source;
    float volumeScale = 1.f;
    float remaining = 0.f;  // seconds of sound left; 0: free
  };
  void ApplyPause();
  int TakeVoice();
  float VolumeOf(const Voice& v) const;

  AudioOutput output_;
  std::unique_ptr<MixerBackend> mixer_;
  std::array<Voice, kVoiceCount> voices_{};
  std::array<PlayedSound, kRecentCount> recent_{};
  uint64_t playCount_ = 0;
  int active_ = 0;  // voices with remaining > 0
  bool listenerPaused_ = false;
  bool appPaused_ = false;
};

}  // namespace zv
