#pragma once
// AnimationClip: a procedural motion of a figure's joints over `length`
// seconds. Each channel drives one property of one joint (a position offset in
// units or an Euler angle offset in degrees, added to the rest pose) with
// either a sine wave or a few smoothly joined keys over the clip's normalised
// time 0..1. Looping clips wrap; others hold their last pose.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/FigureJoint.h"

namespace zv {

enum class JointProperty { PosX, PosY, PosZ, RotX, RotY, RotZ };

// Offsets from the rest pose of every joint: position (units) then rotation (degrees).
struct FigurePose {
  std::array<std::array<float, 6>, kFigureJointCount> offsets{};
  float& at(FigureJoint j, JointProperty p) { return offsets[static_cast<int>(j)][static_cast<int>(p)]; }
  float at(FigureJoint j, JointProperty p) const { return offsets[static_cast<int>(j)][static_cast<int>(p)]; }
  // This pose moved `t` (0..1) of the way to `to`.
  void LerpTowards(const FigurePose& to, float t);
};

struct ClipKey {
  float time;  // normalised 0..1
  float value;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop);

  // value = bias + amplitude x sin(2 pi (cycles x t) + phase), t the normalised time.
  AnimationClip& Wave(FigureJoint joint, JointProperty prop, float amplitude, float cycles = 1.f, float phase = 0.f,
                      float bias = 0.f);
  // Keys in time order; values between keys are eased (smoothstep).
  AnimationClip& Keys(FigureJoint joint, JointProperty prop, std::vector<ClipKey> keys);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  bool loop() const { return loop_; }
  // Writes the channels' values at normalised time `t` over `pose` (joints and
  // properties without a channel keep what `pose` holds).
  void Sample(float t, FigurePose& pose) const;

 private:
  struct Channel {
    FigureJoint joint;
    JointProperty prop;
    float amplitude = 0.f, cycles = 1.f, phase = 0.f, bias = 0.f;
    std::vector<ClipKey> keys;  // empty: a wave
  };
  std::string name_;
  float length_;
  bool loop_;
  std::vector<Channel> channels_;
};

}  // namespace zv
