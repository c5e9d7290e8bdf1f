/*
 * Clips are built as a list of channels, each driving one joint property by a sine wave or by
 * eased keys. Sampling evaluates the channels at a time and writes the results into a pose, which
 * can then be blended towards another.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

// Moves each offset by the fraction t of its remaining gap, unclamped: 0 changes nothing, 1 lands
// on the target.
void FigurePose::LerpTowards(const FigurePose& to, float t) {
  for (int j = 0; j < kFigureJointCount; ++j)
    for (int p = 0; p < 6; ++p) offsets[j][p] += (to.offsets[j][p] - offsets[j][p]) * t;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 1e-3f)), loop_(loop) {}

AnimationClip& AnimationClip::Wave(FigureJoint joint, JointProperty prop, float amplitude, float cycles, float phase,
                                   float bias) {
  channels_.push_back({joint, prop, amplitude, cycles, phase, bias, {}});
  return *this;
}

AnimationClip& AnimationClip::Keys(FigureJoint joint, JointProperty prop, std::vector<ClipKey> keys) {
  channels_.push_back({joint, prop, 0.f, 1.f, 0.f, 0.f, std::move(keys)});
  return *this;
}

namespace {
float SampleKeys(const std::vector<ClipKey>& keys, float t) {
  if (keys.empty()) return 0.f;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const ClipKey& a = keys[i - 1];
    const ClipKey& b = keys[i];
    // Keys must be in ascending time order, as nothing here sorts them.
    if (t > b.time) continue;
    const float span = b.time - a.time;
    const float u = span > 0.f ? (t - a.time) / span : 1.f;
    // Smoothstep eases in and out of each key: from 0 to 10, a quarter of the way gives 1.5625.
    return a.value + (b.value - a.value) * u * u * (3.f - 2.f * u);
  }
  return keys.back().value;
}
}  // namespace

void AnimationClip::Sample(float t, FigurePose& pose) const {
  constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
  for (const Channel& c : channels_) {
    // Overwrites rather than adds, so the later of two channels on one property wins; properties
    // without a channel keep their value.
    pose.at(c.joint, c.prop) =
        c.keys.empty() ? c.bias + c.amplitude * std::sin(kTwoPi * c.cycles * t + c.phase) : SampleKeys(c.keys, t);
  }
}

}  // namespace zv
