#pragma once
// EnterCaveTrigger: spans a land's hole, stretched down as layers are made.
// Tells the player (nobody else) when it goes into the hole and comes out.
#include "engine/core/Component.h"

namespace zv {

class EnterCaveTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace zv
