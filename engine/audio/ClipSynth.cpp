#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
// Below this level a decaying sound is inaudible in 16 bits; its tail is skipped.
constexpr float kInaudible = 1e-5f;

// Coefficient of a one-pole low-pass filter with cut-off `hz`.
float OnePole(float hz) { return hz <= 0.f ? 1.f : 1.f - std::exp(-kTwoPi * hz / kRate); }

// sin(2 pi x) for a phase x in cycles, 0 <= x < 1, from a table with linear
// interpolation (error below 1e-6). Clips are made of hundreds of thousands of
// samples, several partials each: std::sin, or a polynomial's long chain of
// dependent multiplications, would make a clip cost milliseconds.
constexpr int kSineTableSize = 4096;
const std::array<float, kSineTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i)
      t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
    return t;
  }();
  return table;
}
float SinCycles(float x) {
  const float at = x * kSineTableSize;
  const int i = std::min(static_cast<int>(at), kSineTableSize - 1);
  const float frac = at - static_cast<float>(i);
  const float* t = SineTable().data() + i;
  return t[0] + (t[1] - t[0]) * frac;
}

// Advances a phase in cycles by `step` (0 <= step < 1: below the sample rate),
// keeping it in 0..1.
float Advance(float phase, float step) {
  phase += step;
  return phase >= 1.f ? phase - 1.f : phase;
}

// One period of `wave` at `phase` (cycles, 0..1).
float Oscillate(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine:
    case Wave::Bell:
      return SinCycles(phase);
    case Wave::Triangle:
      return 4.f * std::abs(phase - 0.5f) - 1.f;
    case Wave::Square:
      return phase < 0.5f ? 1.f : -1.f;
    case Wave::Saw:
      return 2.f * phase - 1.f;
  }
  return 0.f;
}

// Partials of a struck bell or glass: inharmonic ratios, each quieter and
// dying faster than the one below (decay multiplier per partial).
struct Partial {
  float ratio, gain, decay;
};
constexpr Partial kBellPartials[] = {{1.f, 1.f, 1.f}, {2.76f, 0.45f, 1.8f}, {5.40f, 0.22f, 3.f}, {8.93f, 0.1f, 4.5f}};

// An Envelope walked sample by sample: running products and sums, so that a
// sample costs a few multiplications and no divisions.
class EnvelopeWalk {
 public:
  EnvelopeWalk(const Envelope& e, int samples)
      : attackEnd_(static_cast<int>(e.attack * kRate)),
        decayFrom_(static_cast<int>((e.attack + e.hold) * kRate)),
        releaseFrom_(samples - static_cast<int>(e.release * kRate)),
        attackStep_(attackEnd_ > 0 ? 1.f / static_cast<float>(attackEnd_) : 1.f),
        releaseStep_(e.release > 0.f ? 1.f / (e.release * kRate) : 1.f),
        decayStep_(e.decay > 0.f ? std::exp(-e.decay / kRate) : 1.f),
        rise_(attackEnd_ > 0 ? 0.f : 1.f) {}

  // Level at sample `i` (called for i = 0, 1, 2...).
  float Next(int i) {
    if (i < attackEnd_)
      rise_ = static_cast<float>(i) * attackStep_;
    else
      rise_ = 1.f;
    if (i >= decayFrom_) decayed_ *= decayStep_;
    float level = rise_ * decayed_;
    if (i >= releaseFrom_) level *= std::max(0.f, 1.f - static_cast<float>(i - releaseFrom_) * releaseStep_);
    return level;
  }
  bool faded() const { return decayed_ < kInaudible; }

 private:
  int attackEnd_, decayFrom_, releaseFrom_;
  float attackStep_, releaseStep_, decayStep_;
  float rise_;
  float decayed_ = 1.f;
};

}  // namespace

ClipSynth::ClipSynth(float seconds, uint32_t seed)
    : mix_(static_cast<size_t>(std::max(0.f, seconds) * kRate), 0.f), rng_(seed ? seed : 1u) {}

void ClipSynth::Span(float start, float duration, size_t& begin, size_t& end) const {
  begin = std::min(mix_.size(), static_cast<size_t>(std::max(0.f, start) * kRate));
  end = std::min(mix_.size(), static_cast<size_t>(std::max(0.f, start + duration) * kRate));
}

float ClipSynth::NextRandom() {
  // xorshift32: small, fast and the same on every platform.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

ClipSynth& ClipSynth::Tone(const ToneSpec& s) {
  size_t begin, end;
  Span(s.start, s.duration, begin, end);
  const int samples = static_cast<int>(std::max(0.f, s.duration) * kRate);
  if (begin >= end || samples == 0) return *this;
  EnvelopeWalk env(s.env, samples);
  const float glideTo = s.freqEnd > 0.f ? s.freqEnd : s.freq;
  const float glideStep = std::pow(glideTo / s.freq, 1.f / static_cast<float>(samples));
  const float alpha = OnePole(s.lowpassHz);
  const bool filter = s.lowpassHz > 0.f;
  const bool bell = s.wave == Wave::Bell;
  float partialStep[std::size(kBellPartials)], partialLevel[std::size(kBellPartials)],
      partialPhase[std::size(kBellPartials)];
  for (size_t p = 0; p < std::size(kBellPartials); ++p) {
    partialStep[p] = std::exp(-s.env.decay * (kBellPartials[p].decay - 1.f) / kRate);
    partialLevel[p] = kBellPartials[p].gain;
    partialPhase[p] = 0.f;
  }
  float freq = s.freq, phase = 0.f, vibratoPhase = 0.f, filtered = 0.f;
  for (size_t i = begin; i < end; ++i) {
    float f = freq;
    if (s.vibratoHz > 0.f) {
      f *= 1.f + s.vibratoDepth * SinCycles(vibratoPhase);
      vibratoPhase = Advance(vibratoPhase, s.vibratoHz / kRate);
    }
    freq *= glideStep;
    const float step = f / kRate;
    float v = 0.f;
    if (bell) {
      for (size_t p = 0; p < std::size(kBellPartials); ++p) {
        v += partialLevel[p] * SinCycles(partialPhase[p]);
        partialPhase[p] = Advance(partialPhase[p], step * kBellPartials[p].ratio);
        partialLevel[p] *= partialStep[p];
      }
    } else {
      v = Oscillate(s.wave, phase);
      phase = Advance(phase, step);
    }
    if (filter) v = filtered += alpha * (v - filtered);
    mix_[i] += s.gain * env.Next(static_cast<int>(i - begin)) * v;
    if (env.faded()) break;
  }
  return *this;
}

ClipSynth& ClipSynth::Noise(const NoiseSpec& s) {
  size_t begin, end;
  Span(s.start, s.duration, begin, end);
  const int samples = static_cast<int>(std::max(0.f, s.duration) * kRate);
  if (begin >= end || samples == 0) return *this;
  EnvelopeWalk env(s.env, samples);
  const float low = OnePole(s.lowpassHz);
  const float high = OnePole(s.highpassHz);
  float lowState = 0.f, highState = 0.f, tremoloPhase = 0.f;
  for (size_t i = begin; i < end; ++i) {
    float v = NextRandom() * 2.f - 1.f;
    lowState += low * (v - lowState);
    v = lowState;
    if (s.highpassHz > 0.f) {
      highState += high * (v - highState);
      v -= highState;
    }
    float level = s.gain * env.Next(static_cast<int>(i - begin));
    if (s.tremoloHz > 0.f) {
      level *= 1.f - s.tremoloDepth * 0.5f * (1.f + SinCycles(tremoloPhase));
      tremoloPhase = Advance(tremoloPhase, s.tremoloHz / kRate);
    }
    mix_[i] += level * v;
    if (env.faded()) break;
  }
  return *this;
}

std::shared_ptr<AudioClip> ClipSynth::Build(std::string name, float peak) const {
  return Scaled(std::move(name), mix_, peak);
}

std::shared_ptr<AudioClip> ClipSynth::BuildLoop(std::string name, float loopSeconds, float peak) const {
  if (mix_.empty()) return Scaled(std::move(name), mix_, peak);
  const size_t length = std::clamp<size_t>(static_cast<size_t>(std::max(0.f, loopSeconds) * kRate), 1, mix_.size());
  std::vector<float> loop(mix_.begin(), mix_.begin() + static_cast<std::ptrdiff_t>(length));
  for (size_t i = length; i < mix_.size(); ++i) loop[i % length] += mix_[i];
  return Scaled(std::move(name), loop, peak);
}

std::shared_ptr<AudioClip> ClipSynth::Scaled(std::string name, const std::vector<float>& mix, float peak) {
  float loudest = 0.f;
  for (float v : mix) loudest = std::max(loudest, std::abs(v));
  const float scale = loudest > 0.f ? peak / loudest : 0.f;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.f, 1.f) * 32767.f));
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

}  // namespace zv
