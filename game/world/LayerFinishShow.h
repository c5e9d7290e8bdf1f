#pragma once
// LayerFinishShow: the moment a layer is finished. It sits on a land and, when
// that land's depth grows, bursts the finished layer's stone out over the new
// floor with a star, plays the "LayerDone" sound and pops the "Depth n" label
// on the hole's far wall. A look and a sound only: nothing it does changes the
// game's state.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/EventSubscription.h"

namespace zv {

class Land;

class LayerFinishShow : public Component {
 public:
  static constexpr float POP_SCALE = 1.6f;      // the label's size at the top of its pop
  static constexpr float POP_UP_TIME = 0.12f;   // seconds of game time growing
  static constexpr float POP_DOWN_TIME = 0.4f;  // seconds of game time settling back

  void OnEnable() override;
  void OnDisable() override;
  // Plays the moment for the land's current depth (the bus calls it; tests may too).
  void Show();
  // How many moments have played (the report counts the "LayerDone" sound too).
  int Shown() const { return shown_; }

 private:
  void OnDepthChange(GameEvent, Component*, const std::any& param);

  EventSubscription depthChange_;
  int shown_ = 0;
};

}  // namespace zv
