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
// voices are busy a new sound takes the voice closest to its end; a looping
// voice (background music) never ends, so it is the last to be taken.
//
// The mix never clips: a limiter knows every voice by the loudest sample it
// has left to play (AudioClip::PeakFrom), and whenever the sum of those worst
// cases would pass kCeiling it turns the whole mix down at once, before the
// pile-up is heard, then back up over kLimiterRelease seconds as it clears.
// The balance between sounds stays as it was; only the pile-up gets quieter.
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
  static constexpr int kRecentCount = 64;   // plays remembered for inspection
  static constexpr float kCeiling = 0.95f;  // of full scale: the mix's worst case stays under it
  // How far the device may trail the game (two device buffers): a voice is
  // counted as if it had played this much less, so its start is never missed.
  static constexpr float kDeviceLag = 0.05f;
  static constexpr float kLimiterRelease = 0.5f;  // seconds from full cut back to full level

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
  // Starts `clip` looping for `source` until the source stops it; returns the voice.
  int PlayLoop(AudioSource& source, const AudioClip& clip, float volumeScale);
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
  // Voices sounding `clip` now (paused ones included).
  int VoicesPlaying(const AudioClip& clip) const;
  // The loudest the mix can still get from what sounds now, 0..1 of full scale:
  // the sum of each voice's volume times the loudest sample it has left (a
  // loop counts its whole clip at its full volume scale).
  float WorstCasePeak() const;
  // The limiter's gain on the whole mix now, 0..1 (1: untouched).
  float masterGain() const { return gain_; }
  // Times the limiter had to cut the gain.
  uint64_t limitedCount() const { return limited_; }
  // The loudest sample the device's mix reached since the last reset, as a
  // fraction of full scale (1: clipped); -1 when silent. Read on the mixing
  // thread's last finished buffer, so it trails the game by a buffer or two.
  float outputPeak() const;
  void ResetOutputPeak();
  // Sample frames the device has mixed since the audio opened (0 when silent).
  uint64_t framesMixed() const;
  // Channels the audio device is mixing now; -1 when silent.
  int deviceVoicesPlaying() const;

  void Animate() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Voice {
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;  // what it sounds; clips live for the run
    float volumeScale = 1.f;
    float remaining = 0.f;  // seconds of sound left; 0: free (infinite for a loop)
    float played = 0.f;     // seconds of sound played
    bool loop = false;
  };
  float WorstCaseOf(const Voice& v) const;
  // Cuts the gain at once to keep WorstCasePeak() x gain under kCeiling, or
  // lets it recover by `release` (0..1) toward that.
  void Limit(float release);
  void ApplyPause();
  int TakeVoice();
  float VolumeOf(const Voice& v) const;
  int Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool loop);

  AudioOutput output_;
  std::unique_ptr<MixerBackend> mixer_;
  std::array<Voice, kVoiceCount> voices_{};
  std::array<PlayedSound, kRecentCount> recent_{};
  uint64_t playCount_ = 0;
  uint64_t limited_ = 0;
  float gain_ = 1.f;
  int active_ = 0;  // voices with remaining > 0
  bool listenerPaused_ = false;
  bool appPaused_ = false;
};

}  // namespace zv
