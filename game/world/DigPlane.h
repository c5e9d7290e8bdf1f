#pragma once
// DigPlane: one layer of a land's hole. A layer in the stock below the current
// one is cheap: side walls, a solid front slab and its elevator stop. Its tile
// block is made from "Prefabs/Land/DigBlock" only when the land first needs
// it (the current layer and the two below), and destroyed when the layer is
// finished; the layer object itself stays.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zv {

class DigBlock;
class ElevatorBottom;
class Land;
class Material;
class Renderer;

class DigPlane : public Component {
 public:
  static constexpr const char* kBlockPath = "Prefabs/Land/DigBlock";

  Ref<DigBlock> digBlock;              // the tile block, made on first use (authored on layer 0)
  Ref<Renderer> planeBlock;            // side walls, may be null
  Ref<GameObject> frontBlock;          // the slab shown while the tiles are not out
  Ref<ElevatorBottom> elevatorBottom;  // this layer's elevator stop
  Ref<Land> digLand;
  int planeIdx = 0;  // 0 for the land's first layer, k for the k-th below it

  // Stores land and index; a layer with tiles shows its slab (empty layers are
  // finished layers rebuilt at start-up: no tiles, no slab).
  void Init(Land& land, int _planeIdx, bool is_empty);
  void SetMat(const std::shared_ptr<Material>& block_mat, const std::shared_ptr<Material>& tile_mat, bool is_empty);
  void SetTileMat(const std::shared_ptr<Material>& tile_mat);
  bool IsTileDigged(int tileId) const;
  void RecordDugTile(int tileId);
  // Removes the block and the slab (the layer was finished).
  void FinishLayer() { HideDigBlock(); }
  void HideDigBlock();
  // Brings the tiles out: makes the block if needed, shows it, hides the slab.
  void ActivateDigBlock();
  // The block, made (inactive) if it was not yet: one the land kept from a
  // finished layer, else a new copy; null for empty or finished layers.
  DigBlock* EnsureDigBlock();
  // The effect group a finished block left under the layer (null if none); the
  // layer forgets it, for a land that gives it to a reused block.
  Transform* TakeFinishedEffects();

  void GenerateMine(const GameObject& mineTemplate, const std::shared_ptr<Material>& dark,
                    const std::shared_ptr<Material>& light, const std::shared_ptr<Material>& blink);
  void GenerateDiamond(const GameObject& diamondTemplate, bool isDiamondTile);
  void GenerateGold(const GameObject& goldTemplate);
  void GenerateMagnet(const GameObject& magnetTemplate);

 private:
  bool isEmpty_ = false;
  bool blockRemoved_ = false;          // finished: the block never comes back
  std::shared_ptr<Material> tileMat_;  // given to a block made later
  Ref<Transform> finishedEffects_;     // the finished block's effect group, left under the layer
};

}  // namespace zv
