#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace zv {
namespace {

bool g_open = false;

constexpr int kFrequency = AudioClip::kSampleRate;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz: low latency, no underruns on phones

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// A clip converted to the device's format. SDL_mixer does not own `bytes`
// (QuickLoad); freeing the chunk first stops every channel still playing it.
struct DeviceChunk {
  int frequency;
  unsigned format;
  int channels;
  std::vector<Uint8> bytes;
  Mix_Chunk* chunk = nullptr;
  ~DeviceChunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

// Forces SDL's audio driver to `driver` while the device opens (over the
// SDL_AUDIODRIVER variable too), then gives the choice back to the variable.
class DriverHint {
 public:
  explicit DriverHint(const std::string& driver) : active_(!driver.empty()) {
    if (active_) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  }
  ~DriverHint() {
    if (active_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  DriverHint(const DriverHint&) = delete;
  DriverHint& operator=(const DriverHint&) = delete;

 private:
  bool active_;
};

// Sends standard error to nowhere while it lives. The sound libraries under
// SDL (ALSA above all) print their probing failures straight to it: a machine
// with no sound card would greet the player with a screen of library errors
// before the game's own single line saying it plays silently.
class QuietStderr {
 public:
  QuietStderr() {
#if !defined(_WIN32)
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
#endif
  }
  ~QuietStderr() {
#if !defined(_WIN32)
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
#endif
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(const std::string& driver, int voices) {
  const char* label = driver.empty() ? "the default audio driver" : driver.c_str();
  if (g_open) {
    Debug::LogWarning("Audio: ", label, " not opened: another runtime holds the audio device");
    return nullptr;
  }
  // A driver that fails says why in an informational line; the caller, which
  // falls back to no sound, gives the one warning.
  {
    const QuietStderr quiet;
    {
      DriverHint hint(driver);
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log("Audio: ", label, " unavailable: ", SDL_GetError());
        return nullptr;
      }
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
      Debug::Log("Audio: cannot open a device with ", label, ": ", Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
  }
  std::unique_ptr<MixerBackend> b(new MixerBackend());
  b->voices_ = Mix_AllocateChannels(voices);
  Uint16 format = 0;
  Mix_QuerySpec(&b->frequency_, &format, &b->channels_);
  b->format_ = format;
  b->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "unknown";
  // The meter reads 16-bit mixes only; another device format leaves it at 0.
  if (b->format_ == AUDIO_S16SYS) Mix_SetPostMix(&MixerBackend::MeterMix, b.get());
  g_open = true;
  Debug::Log("Audio: playing through ", b->driver_, " at ", b->frequency_, " Hz, ", b->channels_, " channels");
  return b;
}

MixerBackend::~MixerBackend() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_MasterVolume(MIX_MAX_VOLUME);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool MixerBackend::Play(int voice, const AudioClip& clip, float volume, bool loop) {
  if (voice < 0 || voice >= voices_) return false;
  auto* converted = static_cast<DeviceChunk*>(clip.backendData().get());
  if (!converted || converted->frequency != frequency_ || converted->format != format_ ||
      converted->channels != channels_) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, static_cast<SDL_AudioFormat>(format_),
                          static_cast<Uint8>(channels_), frequency_) < 0) {
      Debug::LogError("Audio: cannot convert clip ", clip.name(), ": ", SDL_GetError());
      return false;
    }
    auto made = std::make_shared<DeviceChunk>();
    made->frequency = frequency_;
    made->format = format_;
    made->channels = channels_;
    const int length = static_cast<int>(clip.samples().size() * sizeof(int16_t));
    made->bytes.resize(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    if (length > 0) std::memcpy(made->bytes.data(), clip.samples().data(), static_cast<size_t>(length));
    cvt.buf = made->bytes.data();
    cvt.len = length;
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
      Debug::LogError("Audio: cannot convert clip ", clip.name(), ": ", SDL_GetError());
      return false;
    }
    made->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : length));
    made->chunk = Mix_QuickLoad_RAW(made->bytes.data(), static_cast<Uint32>(made->bytes.size()));
    if (!made->chunk) {
      Debug::LogError("Audio: cannot load clip ", clip.name(), ": ", Mix_GetError());
      return false;
    }
    clip.backendData() = made;  // frees an older conversion (and stops its channels)
    converted = made.get();
  }
  Mix_HaltChannel(voice);
  // Starting a channel unpauses it; while paused it starts silent and is paused
  // at once, so the mixer cannot sound a buffer of it in between.
  Mix_Volume(voice, paused_ ? 0 : MixerVolume(volume));
  if (Mix_PlayChannel(voice, converted->chunk, loop ? -1 : 0) < 0) {
    Debug::LogError("Audio: cannot play clip ", clip.name(), ": ", Mix_GetError());
    return false;
  }
  if (paused_) {
    Mix_Pause(voice);
    Mix_Volume(voice, MixerVolume(volume));
  }
  return true;
}

void MixerBackend::Stop(int voice) {
  if (voice >= 0 && voice < voices_) Mix_HaltChannel(voice);
}

void MixerBackend::SetVolume(int voice, float volume) {
  if (voice >= 0 && voice < voices_) Mix_Volume(voice, MixerVolume(volume));
}

void MixerBackend::SetMasterGain(float gain) { Mix_MasterVolume(MixerVolume(gain)); }

void MixerBackend::SetPaused(bool paused) {
  paused_ = paused;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

int MixerBackend::PlayingChannels() const { return Mix_Playing(-1); }

// Runs on SDL's mixing thread after every buffer: a scan of ~2000 samples.
void MixerBackend::MeterMix(void* self, uint8_t* stream, int bytes) {
  auto* b = static_cast<MixerBackend*>(self);
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  const int count = bytes / static_cast<int>(sizeof(Sint16));
  int loudest = 0;
  for (int i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
  int seen = b->peak_.load(std::memory_order_relaxed);
  while (loudest > seen && !b->peak_.compare_exchange_weak(seen, loudest, std::memory_order_relaxed)) {
  }
  b->framesMixed_.fetch_add(static_cast<uint64_t>(count / std::max(1, b->channels_)), std::memory_order_relaxed);
}

float MixerBackend::peak() const { return static_cast<float>(peak_.load(std::memory_order_relaxed)) / 32767.f; }
void MixerBackend::ResetPeak() { peak_.store(0, std::memory_order_relaxed); }
uint64_t MixerBackend::framesMixed() const { return framesMixed_.load(std::memory_order_relaxed); }

}  // namespace zv
