#pragma once
// OpenEmployMenu: the worker shop's doorway. The player walking in opens the
// hiring menu for the land it is in (OnOpenEmploy with the land index).
#include "engine/core/Component.h"

namespace zv {

class OpenEmployMenu : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
