#pragma once
// DigBlock: the 25 tiles of one layer (a 5 x 5 square) and the group its dig
// effects play under. It places the items of a layer into its undug tiles.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zv {

class DigPlane;
class DigTile;
class Material;

class DigBlock : public Component {
 public:
  Ref<Transform> effectGroup;             // parent of the dig effects played on this block
  std::vector<Ref<DigTile>> digTileList;  // the 25 tiles in id order
  Ref<DigPlane> digPlane;                 // the owning layer

  // Collects the tiles in hierarchy order (inactive ones too), numbers them
  // and hides those the layer counts as dug.
  void Init(DigPlane& plane);
  // Every tile undug and empty again, for a block reused by a layer to come
  // (its effect group is the land's to give).
  void ResetForReuse();
  void SetMat(const std::shared_ptr<Material>& mat);
  // A tile was dug: the land records it.
  void Dig(DigTile& tile, int tileId);
  bool IsTileDigged(int tileId) const;
  // The tiles not dug yet, in id order (into a caller's buffer).
  void GetUndigTile(std::vector<DigTile*>& out) const;

  // Item placement of a layer about to be reached (chances per undug tile).
  void GenerateMine(const GameObject& mineTemplate, const std::shared_ptr<Material>& dark,
                    const std::shared_ptr<Material>& light, const std::shared_ptr<Material>& blink);
  void GenerateDiamond(const GameObject& diamondTemplate, bool isDiamondTile);
  void GenerateGold(const GameObject& goldTemplate);
  void GenerateMagnet(const GameObject& magnetTemplate);
};

}  // namespace zv
