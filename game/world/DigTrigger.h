#pragma once
// DigTrigger: the trigger box on top of a tile. A character walking into it
// digs the tile, if the tile belongs to its land's current layer.
#include <memory>

#include "engine/core/Component.h"

namespace zv {

class DigTile;
class Material;

class DigTrigger : public Component {
 public:
  Ref<DigTile> tile;                  // authored link to its tile
  std::shared_ptr<Material> tileMat;  // material of the dig effect: the tile's own

  void SetParticleMat(std::shared_ptr<Material> mat) { tileMat = std::move(mat); }
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
