/*
 * Builds the layer and state lists that animators index into, and resolves state names to those
 * indices.
 */
#include "engine/anim/AnimatorController.h"

#include <cassert>

#include "engine/anim/AnimationClip.h"

namespace zv {

// The new layer is empty; give it a state before an animator plays it, because playback starts at
// index 0.
int AnimatorController::AddLayer(std::string name, float weight, float crossfade) {
  layers_.push_back({std::move(name), weight, crossfade, {}});
  return static_cast<int>(layers_.size()) - 1;
}

AnimatorController& AnimatorController::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 std::string next, float speed) {
  assert(layer >= 0 && layer < layerCount() && "AddState: add the layer first (AddLayer)");
  layers_[static_cast<size_t>(layer)].states.push_back({std::move(name), std::move(clip), std::move(next), speed});
  return *this;
}

// The first match wins when names repeat. Animator relies on -1 for a bad layer as well as an
// unknown name.
int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= layerCount()) return -1;
  const auto& states = layers_[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace zv
