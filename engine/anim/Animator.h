#pragma once
// Animator: plays the named states of an AnimatorController on a figure (see
// FigureJoint.h for the joints it poses). Each layer has a current state;
// Play switches a layer at once (the state reads as current right after the
// call) and blends the pose over the layer's crossfade. The animator advances
// on the game clock (it stands still at time scale 0), and only while it is
// enabled on an active object: disabling it freezes the figure in its pose.
//
// The runtime's animation stage (AnimatorSystem) advances it each frame, after
// every Update, routine and tween and before LateUpdate.
//
// Joints are found when the animator starts (or on Rebind) and their placement
// then is their rest pose; clips move them relative to it.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Transform.h"

namespace zv {

class AnimatorController;

// What a layer is playing.
struct AnimatorStateInfo {
  std::string name;            // "" when the animator has no such layer
  float normalizedTime = 0.f;  // 0..1 through the clip; past 1 for a looping clip's later rounds
  float length = 0.f;          // seconds; 0 for a state without a clip
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
 public:
  Animator() = default;
  // Copies the controller and settings; the copy binds its own joints.
  Animator(const Animator& other);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Switches `layer` to `stateName`; layer -1 takes the first layer that has
  // such a state. Playing the state a layer is already in keeps it running,
  // unless `normalizedTime` (0..1) says where to restart it. An unknown state
  // leaves everything as it was, with a warning line.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // Playback rate for every layer (1: as authored).
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Finds the joints again and takes their current placement as the rest pose.
  void Rebind();
  // Joints found at the last bind.
  int boundJointCount() const;
  Transform* joint(FigureJoint j) const { return joints_[static_cast<int>(j)].get(); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Poses the joints for the current states without advancing time.
  void ApplyPose();

 private:
  friend class AnimatorSystem;
  // Advances by the frame's game time and poses (the animation stage).
  void Step();

  struct LayerState {
    int state = 0;
    float time = 0.f;   // seconds into the state
    int previous = -1;  // the state being blended out; -1 when none
    float previousTime = 0.f;
    float fade = 0.f;  // seconds into the blend
  };
  void Enter(int layer, int state, float time);
  void Advance(float dt);
  void SampleState(int layer, int state, float time, FigurePose& pose) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  float speed_ = 1.f;
  bool bound_ = false;
  bool started_ = false;
  int slot_ = -1;  // in AnimatorSystem's list while enabled
  std::array<Ref<Transform>, kFigureJointCount> joints_{};
  std::array<Vector3, kFigureJointCount> restPosition_{};
  std::array<Quaternion, kFigureJointCount> restRotation_{};
};

}  // namespace zv
