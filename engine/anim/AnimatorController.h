#pragma once
// AnimatorController: the states of a figure's animator, on layers. Layer 0 is
// the base; each layer above overrides the joints its current clip drives
// (blended by the layer's weight), so an overlay such as digging moves the arms
// while the base layer keeps the legs running. A state without a clip drives
// nothing (an overlay at rest). A state whose clip does not loop goes on to its
// `next` state when the clip ends, or holds its last pose when it has none.
// Controllers are shared by every animator that uses them; build them once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class AnimationClip;

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: drives no joint
  std::string next;                           // state after a non-looping clip ends ("" : hold)
  float speed = 1.f;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.f;
  float crossfade = 0.12f;            // seconds to blend from one state into the next
  std::vector<AnimatorState> states;  // the first is the layer's default state
};

class AnimatorController {
 public:
  // Adds a layer and returns its index.
  int AddLayer(std::string name, float weight = 1.f, float crossfade = 0.12f);
  // Adds a state to `layer`; the first state of a layer is where it starts.
  AnimatorController& AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                               std::string next = "", float speed = 1.f);

  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  int layerCount() const { return static_cast<int>(layers_.size()); }
  // Index of the state named `name` on `layer`, or -1.
  int FindState(int layer, std::string_view name) const;

 private:
  std::vector<AnimatorLayer> layers_;
};

}  // namespace zv
