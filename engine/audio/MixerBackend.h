#pragma once
// MixerBackend: sound output through SDL_mixer, one mixer channel per voice of
// the Audio system. Only this file pair touches SDL_mixer. SDL_mixer is one per
// process, so at most one backend is open at a time.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace zv {

class AudioClip;

class MixerBackend {
 public:
  // Opens the audio device through SDL's `driver` ("dummy"), or through the
  // platform's default driver when `driver` is empty. Null (with a warning line
  // saying why) when the device cannot be opened or another backend is open.
  static std::unique_ptr<MixerBackend> Open(const std::string& driver, int voices);
  ~MixerBackend();
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  // The SDL driver that is playing ("pulseaudio", "alsa", "dummy", ...).
  const std::string& driverName() const { return driver_; }

  // Starts `clip` on channel `voice`, cutting what that channel played, at
  // `volume` 0..1, once or (`loop`) over and over. False when the clip could
  // not be converted or played.
  bool Play(int voice, const AudioClip& clip, float volume, bool loop = false);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  // Scales every channel, 0..1 (the limiter's gain on the whole mix).
  void SetMasterGain(float gain);
  // Pauses or resumes every channel (sounds started while paused start paused).
  void SetPaused(bool paused);
  // Channels the mixer is sounding right now (paused ones included).
  int PlayingChannels() const;
  // The loudest sample of the finished mix since the last reset, 0..1 of full
  // scale (1: the mix clipped), and the sample frames mixed so far. Both are
  // written by the mixing thread.
  float peak() const;
  void ResetPeak();
  uint64_t framesMixed() const;

 private:
  MixerBackend() = default;
  static void MeterMix(void* self, uint8_t* stream, int bytes);
  std::string driver_;
  int voices_ = 0;
  bool paused_ = false;
  int frequency_ = 0;
  unsigned format_ = 0;
  int channels_ = 0;
  std::atomic<int> peak_{0};  // largest |sample| of the 16-bit mix
  std::atomic<uint64_t> framesMixed_{0};
};

}  // namespace zv
