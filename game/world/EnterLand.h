#pragma once
// EnterLand: the trigger at a land's entrance. The player walking in makes
// that land its current one, then OnLandChange is posted with its index.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Land;

class EnterLand : public Component {
 public:
  Ref<Land> land;  // authored

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
