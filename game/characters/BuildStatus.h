#pragma once
// BuildStatus: what a character needs from a monument statue it fills with
// mines, one at a time. The monument site's statue implements it.
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class BuildStatus : public Component {
 public:
  Ref<Transform> mineGroup;  // where built-in mines are kept

  // World position of the statue's next free place.
  virtual Vector3 GetMinePos() const = 0;
  // Takes one more mine; true when the statue is now complete.
  virtual bool AddMine() = 0;
};

}  // namespace zv
