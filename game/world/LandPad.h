#pragma once
// LandPad: what a land asks of an unlock pad on its surface (the worker shop's,
// the pet shop's, the monument's, the bridge's). The sites' UnlockRegion
// derives from it; the land sets each pad up once it has started.
#include <memory>

#include "engine/core/Component.h"

namespace zv {

class GameObject;
class Material;

class LandPad : public Component {
 public:
  // Once, by the land after it has started: its index, its surface material
  // and its tree template (may be null).
  virtual void SetInit(int land_idx, const std::shared_ptr<Material>& mat, const GameObject* tree) = 0;
};

}  // namespace zv
