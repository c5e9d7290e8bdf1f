#pragma once
// AudioClip: a short sound held as 16-bit mono samples at kSampleRate. Clips are
// made procedurally (ClipSynth) or read from a WAV file; content registers them
// by path ("Audios/levelup") and game code loads them with Resources::Load.
// The output backend converts a clip to the device's format on its first play
// and keeps the converted copy with the clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zv {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;  // samples per second

  AudioClip(std::string name, std::vector<int16_t> samples);

  // Reads a WAV file (any rate, channels and sample format SDL reads) and
  // converts it to a clip; null with an error line when it cannot be read.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& file);

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int sampleCount() const { return static_cast<int>(samples_.size()); }
  // Seconds.
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }
  // The loudest sample from `seconds` into the clip to its end, 0..1 of full
  // scale (rounded to blocks of ~12 ms, never under the true value): what a
  // voice that has played that long can still add to the mix.
  float PeakFrom(float seconds) const;

  // The output backend's converted copy (opaque here; see MixerBackend).
  std::shared_ptr<void>& backendData() const { return backendData_; }

 private:
  static constexpr int kPeakBlock = 512;  // samples per entry of peakFrom_
  std::string name_;
  std::vector<int16_t> samples_;
  std::vector<float> peakFrom_;  // entry b: loudest |sample| from block b on
  mutable std::shared_ptr<void> backendData_;
};

}  // namespace zv
