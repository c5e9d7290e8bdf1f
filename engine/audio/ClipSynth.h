#pragma once
// ClipSynth: builds a sound clip out of tones and noise bursts laid on a
// timeline, for the procedurally generated sound effects. All times are
// seconds from the start of the clip, frequencies in Hz, gains linear (1 is
// full scale before the final normalisation).
//
//   ClipSynth s(0.5f);
//   s.Tone({.start = 0.f, .duration = 0.1f, .freq = 523.25f, .wave = Wave::Square});
//   s.Noise({.start = 0.1f, .duration = 0.3f, .gain = 0.3f, .lowpassHz = 800.f});
//   auto clip = s.Build("blip");
//
// Noise comes from the synth's own generator (seeded), never from the game's
// random generator, so making sounds leaves the game's random sequence alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace zv {

enum class Wave { Sine, Triangle, Square, Saw, Bell };

// Loudness over a sound's life: a linear rise over `attack`, `hold` at full
// level, then an exponential fall of `decay` per second (0: none), and a linear
// fade over the last `release` seconds so that nothing ends with a click.
struct Envelope {
  float attack = 0.004f;
  float hold = 0.f;
  float decay = 0.f;
  float release = 0.02f;
};

struct ToneSpec {
  float start = 0.f;
  float duration = 0.1f;
  float freq = 440.f;
  float freqEnd = 0.f;  // glide target (exponential); 0: no glide
  float gain = 0.5f;
  Wave wave = Wave::Sine;
  Envelope env{};
  float vibratoHz = 0.f;
  float vibratoDepth = 0.f;  // fraction of the frequency
  float lowpassHz = 0.f;     // 0: unfiltered
};

struct NoiseSpec {
  float start = 0.f;
  float duration = 0.1f;
  float gain = 0.5f;
  Envelope env{};
  float lowpassHz = 0.f;   // 0: no low-pass
  float highpassHz = 0.f;  // 0: no high-pass
  float tremoloHz = 0.f;   // amplitude wobble
  float tremoloDepth = 0.f;
};

class ClipSynth {
 public:
  explicit ClipSynth(float seconds, uint32_t seed = 0x9E3779B9u);

  // Adds a tone (mixed over what is there).
  ClipSynth& Tone(const ToneSpec& tone);
  // Adds filtered white noise.
  ClipSynth& Noise(const NoiseSpec& noise);
  // A uniform number in [0, 1) from the synth's own generator (for scattering sounds).
  float NextRandom();

  // The clip, scaled so that its loudest sample reaches `peak` of full scale.
  std::shared_ptr<AudioClip> Build(std::string name, float peak = 0.8f) const;
  // A clip of the first `loopSeconds` that repeats without a seam: whatever
  // sounds past the loop's end (tails of the last notes) is laid over its
  // start, where the next round would hear it. Scaled as Build does.
  std::shared_ptr<AudioClip> BuildLoop(std::string name, float loopSeconds, float peak = 0.8f) const;
  const std::vector<float>& samples() const { return mix_; }

 private:
  // First and one-past-last sample of a span, clipped to the clip.
  void Span(float start, float duration, size_t& begin, size_t& end) const;
  static std::shared_ptr<AudioClip> Scaled(std::string name, const std::vector<float>& mix, float peak);

  std::vector<float> mix_;
  uint32_t rng_;
};

}  // namespace zv
