#pragma once
// Cutaway: tall scenery that would hide the player from the following camera
// (a stall's back wall, roof and boards, seen from behind) is hidden while the
// player stands in this object's trigger, the ground behind it, and shown
// again when the player leaves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class GameObject;

class Cutaway : public Component {
 public:
  std::vector<Ref<GameObject>> parts;  // hidden while the player is in the trigger

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

 private:
  void Show(bool shown);
  int inside_ = 0;  // the player's solid colliders inside the trigger
};

}  // namespace zv
