/*
 * Plays controller states on a figure's joints. Step is the per-frame path: Advance moves the
 * layer clocks and follows state changes, then ApplyPose samples the layers from the bottom up and
 * writes the joints as offsets from the rest pose taken by Rebind. Play and Advance both switch
 * states through Enter, which sets up the blend that ApplyPose reads. The state indices in layers_
 * refer to the current controller, so SetController resets them. Step does nothing until a
 * controller is set and Start has run.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace zv {
namespace {
// The first descendant of `t` (depth first, `t` excluded) named `name`.
Transform* FindDescendant(Transform* t, std::string_view name) {
  // A child's whole subtree is searched before its next sibling, so when names repeat, a deep
  // match under an earlier sibling wins.
  for (Transform* c : t->children()) {
    if (c->gameObject()->name() == name) return c;
    if (Transform* found = FindDescendant(c, name)) return found;
  }
  return nullptr;
}
}  // namespace

// The layers get the right count but fresh contents, so the copy begins in state 0. bound_,
// started_ and slot_ keep their defaults, which makes the copy bind and register for itself.
Animator::Animator(const Animator& other) : Component(other), controller_(other.controller_), speed_(other.speed_) {
  layers_.resize(other.layers_.size());
}

// Restarts playback from state 0 on every layer. Layers added to the controller after this call
// get no LayerState here until it is set again.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  layers_.assign(controller_ ? static_cast<size_t>(controller_->layerCount()) : 0u, LayerState{});
}

// Call this with the figure at rest, because offsets already applied would become part of the new
// rest pose. bound_ is set even when joints are missing, so the search is not repeated each frame.
void Animator::Rebind() {
  bound_ = true;
  Transform* root = transform();
  for (int j = 0; j < kFigureJointCount; ++j) {
    Transform* t = root ? FindDescendant(root, kFigureJointNames[j]) : nullptr;
    joints_[j] = t;
    if (!t) continue;
    restPosition_[j] = t->localPosition();
    restRotation_[j] = t->localRotation();
  }
}

int Animator::boundJointCount() const {
  return static_cast<int>(
      std::count_if(joints_.begin(), joints_.end(), [](const Ref<Transform>& r) { return bool(r); }));
}

void Animator::Start() {
  if (!bound_) Rebind();
  started_ = true;
}

void Animator::OnEnable() { AnimatorSystem::Current().Add(*this); }

// Existing is used so that disabling does not create a system just to leave it.
void Animator::OnDisable() {
  if (AnimatorSystem* sys = AnimatorSystem::Existing()) sys->Remove(*this);
}

// Harmless after an earlier OnDisable, since Remove ignores an animator without a slot.
void Animator::OnDestroy() { OnDisable(); }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!controller_) {
    Debug::LogWarning("Animator: ", gameObject()->name(), " has no controller to play \"", stateName, "\"");
    return;
  }
  int state = -1;
  if (layer < 0) {
    for (int l = 0; l < layerCount() && state < 0; ++l)
      if ((state = controller_->FindState(l, stateName)) >= 0) layer = l;
  } else {
    // An out-of-range layer also gives -1 here and ends in the warning below.
    state = controller_->FindState(layer, stateName);
  }
  if (state < 0) {
    Debug::LogWarning("Animator: ", gameObject()->name(), " has no state \"", stateName, "\"",
                      layer >= 0 ? " on layer " : "", layer >= 0 ? std::to_string(layer) : "");
    return;
  }
  // The default of minus infinity is not finite and so means "no restart asked for".
  const bool restart = std::isfinite(normalizedTime);
  if (layers_[static_cast<size_t>(layer)].state == state && !restart) return;
  const auto& s = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  const float length = s.clip ? s.clip->length() : 0.f;
  // Turns the fraction into seconds: 0.5 of a 0.6 s clip starts at 0.3 s.
  Enter(layer, state, restart ? std::clamp(normalizedTime, 0.f, 1.f) * length : 0.f);
}

void Animator::Enter(int layer, int state, float time) {
  LayerState& l = layers_[static_cast<size_t>(layer)];
  // Restarting the same state jumps without a blend. If A is still fading into B when C is
  // entered, B becomes the previous state and A is dropped at once.
  if (l.state != state) {
    l.previous = l.state;
    l.previousTime = l.time;
    l.fade = 0.f;
  }
  l.state = state;
  l.time = time;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= layerCount()) return info;
  const LayerState& l = layers_[static_cast<size_t>(layer)];
  const AnimatorState& s = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
  info.name = s.name;
  if (s.clip) {
    info.length = s.clip->length();
    info.loop = s.clip->loop();
    // A looping state's time is not wrapped, so 0.9 s into a 0.6 s loop reads 1.5.
    info.normalizedTime = l.time / info.length;
  }
  return info;
}

void Animator::Advance(float dt) {
  for (int i = 0; i < layerCount(); ++i) {
    LayerState& l = layers_[static_cast<size_t>(i)];
    const AnimatorLayer& layer = controller_->layers()[static_cast<size_t>(i)];
    const AnimatorState& s = layer.states[static_cast<size_t>(l.state)];
    l.time += dt * s.speed;
    // The outgoing state keeps moving while it fades. With a crossfade of 0.08 and steps of 0.025
    // s, the blend ends on the fourth step.
    if (l.previous >= 0) {
      l.previousTime += dt * layer.states[static_cast<size_t>(l.previous)].speed;
      l.fade += dt;
      if (l.fade >= layer.crossfade) l.previous = -1;
    }
    // The time is pinned to the end before Enter saves it, so the next state blends from the last
    // pose. An unknown next name holds that pose.
    if (s.clip && !s.clip->loop() && l.time >= s.clip->length()) {
      l.time = s.clip->length();
      const int next = s.next.empty() ? -1 : controller_->FindState(i, s.next);
      if (next >= 0) Enter(i, next, 0.f);
    }
  }
}

void Animator::SampleState(int layer, int state, float time, FigurePose& pose) const {
  const AnimatorState& s = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  if (!s.clip) return;
  const float length = s.clip->length();
  float t = time / length;
  // Looping time keeps its fraction, so 1.25 rounds becomes 0.25; other clips stop at 1.
  t = s.clip->loop() ? t - std::floor(t) : std::min(t, 1.f);
  s.clip->Sample(t, pose);
}

void Animator::ApplyPose() {
  if (!controller_ || !bound_) return;
  // Each layer is sampled over what the layers below made, so joints its clip
  // leaves alone keep the lower pose; then it is laid over them by its weight.
  FigurePose pose, current, previous;
  for (int i = 0; i < layerCount(); ++i) {
    const LayerState& l = layers_[static_cast<size_t>(i)];
    const AnimatorLayer& layer = controller_->layers()[static_cast<size_t>(i)];
    current = pose;
    SampleState(i, l.state, l.time, current);
    // The test also guards the division by crossfade below.
    if (l.previous >= 0 && layer.crossfade > 0.f) {
      previous = pose;
      SampleState(i, l.previous, l.previousTime, previous);
      previous.LerpTowards(current, std::clamp(l.fade / layer.crossfade, 0.f, 1.f));
      current = previous;
    }
    pose.LerpTowards(current, std::clamp(layer.weight, 0.f, 1.f));
  }
  for (int j = 0; j < kFigureJointCount; ++j) {
    Transform* t = joints_[j].get();
    if (!t) continue;
    const auto& o = pose.offsets[j];
    // Offsets are applied to the stored rest pose, not the current placement, so they do not pile
    // up over frames. Bound joints without a channel are set back to rest.
    t->SetLocalPositionAndRotation(restPosition_[j] + Vector3(o[0], o[1], o[2]),
                                   restRotation_[j] * QuatFromEuler(Vector3(o[3], o[4], o[5])));
  }
}

void Animator::Step() {
  if (!controller_ || !started_) return;
  if (!bound_) Rebind();
  Advance(Time::deltaTime() * speed_);
  ApplyPose();
}

}  // namespace zv
