/*
 * Turns 16-bit mono samples into a clip with a table of the loudness still to come, which lets
 * PeakFrom answer by one lookup. LoadWav decodes a file, converts it to that sample layout and
 * passes the result through the same constructor.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"

namespace zv {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  // Rounds up so a partial last block gets an entry: 1000 samples make 2 blocks, the second
  // covering samples 512 to 999.
  peakFrom_.resize((samples_.size() + kPeakBlock - 1) / kPeakBlock);
  float loudest = 0.f;
  // Walking from the last block to the first lets `loudest` carry over, so each entry covers its
  // own block and all later ones.
  for (size_t b = peakFrom_.size(); b-- > 0;) {
    const size_t end = std::min(samples_.size(), (b + 1) * kPeakBlock);
    for (size_t i = b * kPeakBlock; i < end; ++i)
      loudest = std::max(loudest, std::abs(static_cast<float>(samples_[i])) / 32767.f);
    peakFrom_[b] = loudest;
  }
}

float AudioClip::PeakFrom(float seconds) const {
  if (peakFrom_.empty()) return 0.f;
  // Rounding down to the block's start may count samples already played, but never misses one to
  // come: 0.02 s is sample 882, block 1.
  const auto block = static_cast<size_t>(std::max(0.f, seconds) * kSampleRate) / kPeakBlock;
  return block < peakFrom_.size() ? peakFrom_[block] : 0.f;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& file) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // SDL_RWFromFile reads the APK's assets on Android, plain files elsewhere.
  if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &wav, &data, &length)) {
    Debug::LogError("AudioClip: cannot read \"", file, "\": ", SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, 1, kSampleRate) < 0) {
    Debug::LogError("AudioClip: cannot convert \"", file, "\": ", SDL_GetError());
    SDL_FreeWAV(data);
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size, `len_mult` times
  // the input.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Debug::LogError("AudioClip: cannot convert \"", file, "\": ", SDL_GetError());
    return nullptr;
  }
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  std::vector<int16_t> samples(bytes / sizeof(int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
  const size_t slash = file.find_last_of('/');
  std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
  if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
  return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace zv
