#pragma once
// MixerBackend: sound output through SDL_mixer, one mixer channel per voice of
// the Audio system. Only this file pair touches SDL_mixer. SDL_mixer is one per
// process, so at most one backend is open at a time.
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
  // `volume` 0..1. False when the clip could not be converted or played.
  bool Play(int voice, const AudioClip& clip, float volume);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  // Pauses or resumes every channel (sounds started while paused start paused).
  void SetPaused(bool paused);
  // Channels the mixer is sounding right now (paused ones included).
  int PlayingChannels() const;

 private:
  MixerBackend() = default;
  std::string driver_;
  int voices_ = 0;
  bool paused_ = false;
  int frequency_ = 0;
  unsigned format_ = 0;
  int channels_ = 0;
};

}  // namespace zv
