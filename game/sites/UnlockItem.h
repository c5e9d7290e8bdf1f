#pragma once
// UnlockItem: the facility an unlock pad opens (a worker shop, a pet shop, the
// monument's plinth). Locked, it waits two units under the ground with its
// building hidden; paid, it rises, its building pops up and its effects play.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zv {

class Material;
class Renderer;

class UnlockItem : public Component {
 public:
  static constexpr float RISE = 2.f;  // units the item waits under the ground while locked

  // --- authored links --------------------------------------------------------------
  Ref<Transform> buildingGroup;              // the facility's building
  Ref<Renderer> ground;                      // its ground; may be empty
  Ref<GameObject> effectGroup;               // shown when it opens; may be empty
  std::vector<Ref<Transform>> treePosArray;  // where trees are planted around it

  // Set up by the pad at start-up: open or locked, with the land's surface
  // material `mat` on its ground and a copy of `tree` (may be null) at every tree spot.
  virtual void InitState(bool unlock, const std::shared_ptr<Material>& mat, int land_idx, const GameObject* tree);
  // The facility opens: the "Unlock" sound, the rise, the building, the effects.
  virtual void ShowAnim();
  // The building stands (opened at start-up or by a payment).
  bool IsOpen() const;
};

}  // namespace zv
