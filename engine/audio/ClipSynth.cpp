#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// Coefficient of a one-pole low-pass filter with cut-off `hz`.
float OnePole(float hz) { return hz <= 0.f ? 1.f : 1.f - std::exp(-kTwoPi * hz / kRate); }

// One period of `wave` at `phase` (radians, any value).
float Oscillate(Wave wave, float phase) {
  const float p = phase / kTwoPi - std::floor(phase / kTwoPi);  // 0..1
  switch (wave) {
    case Wave::Sine: return std::sin(phase);
    case Wave::Triangle: return 4.f * std::abs(p - 0.5f) - 1.f;
    case Wave::Square: return p < 0.5f ? 1.f : -1.f;
    case Wave::Saw: return 2.f * p - 1.f;
    case Wave::Bell: return std::sin(phase);  // partials are added by Tone
  }
  return 0.f;
}

// Partials of a struck bell or glass: inharmonic ratios, each quieter and
// dying faster than the one below (decay multiplier per partial).
struct Partial {
  float ratio, gain, decay;
};
constexpr Partial kBellPartials[] = {{1.f, 1.f, 1.f}, {2.76f, 0.45f, 1.8f}, {5.40f, 0.22f, 3.f}, {8.93f, 0.1f, 4.5f}};

}  // namespace

float Envelope::At(float t, float duration) const {
  if (t < 0.f || t >= duration) return 0.f;
  float level = attack > 0.f && t < attack ? t / attack : 1.f;
  const float sinceHold = t - attack - hold;
  if (decay > 0.f && sinceHold > 0.f) level *= std::exp(-decay * sinceHold);
  const float left = duration - t;
  if (release > 0.f && left < release) level *= left / release;
  return level;
}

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
  const float glideTo = s.freqEnd > 0.f ? s.freqEnd : s.freq;
  const float alpha = OnePole(s.lowpassHz);
  const bool bell = s.wave == Wave::Bell;
  float phase = 0.f, filtered = 0.f;
  for (size_t i = begin; i < end; ++i) {
    const float t = static_cast<float>(i - begin) / kRate;
    const float along = s.duration > 0.f ? t / s.duration : 0.f;
    float freq = s.freq * std::pow(glideTo / s.freq, along);
    if (s.vibratoHz > 0.f) freq *= 1.f + s.vibratoDepth * std::sin(kTwoPi * s.vibratoHz * t);
    phase += kTwoPi * freq / kRate;
    float v = 0.f;
    if (bell) {
      for (const Partial& p : kBellPartials)
        v += p.gain * std::sin(phase * p.ratio) * std::exp(-s.env.decay * (p.decay - 1.f) * t);
    } else {
      v = Oscillate(s.wave, phase);
    }
    filtered += alpha * (v - filtered);
    mix_[i] += s.gain * s.env.At(t, s.duration) * filtered;
  }
  return *this;
}

ClipSynth& ClipSynth::Noise(const NoiseSpec& s) {
  size_t begin, end;
  Span(s.start, s.duration, begin, end);
  const float low = OnePole(s.lowpassHz);
  const float high = OnePole(s.highpassHz);
  float lowState = 0.f, highState = 0.f;
  for (size_t i = begin; i < end; ++i) {
    const float t = static_cast<float>(i - begin) / kRate;
    float v = NextRandom() * 2.f - 1.f;
    lowState += low * (v - lowState);
    v = lowState;
    if (s.highpassHz > 0.f) {
      highState += high * (v - highState);
      v -= highState;
    }
    float level = s.gain * s.env.At(t, s.duration);
    if (s.tremoloHz > 0.f) level *= 1.f - s.tremoloDepth * 0.5f * (1.f + std::sin(kTwoPi * s.tremoloHz * t));
    mix_[i] += level * v;
  }
  return *this;
}

std::shared_ptr<AudioClip> ClipSynth::Build(std::string name, float peak) const {
  float loudest = 0.f;
  for (float v : mix_) loudest = std::max(loudest, std::abs(v));
  const float scale = loudest > 0.f ? peak / loudest : 0.f;
  std::vector<int16_t> pcm(mix_.size());
  for (size_t i = 0; i < mix_.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i] * scale, -1.f, 1.f) * 32767.f));
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

}  // namespace zv
