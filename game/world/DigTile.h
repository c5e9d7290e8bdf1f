#pragma once
// DigTile: one of the 25 one-unit tiles of a layer. It hides the items placed
// into it (mines, gems, gold, perhaps the magnet) until a character digs it;
// then it releases them with an upward push, records the dig with its land and
// disappears for good.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zv {

class Collider;
class DigBlock;
class Land;
class Magnet;
class Material;
class WorldPawn;

class DigTile : public Component {
 public:
  Ref<DigBlock> digBlock;
  std::vector<Ref<GameObject>> mineList;     // hidden mines
  std::vector<Ref<GameObject>> diamondList;  // hidden gem holders
  std::vector<Ref<GameObject>> goldList;     // hidden gold holders
  int digTileId = 0;                         // 0..24 within the block
  Ref<WorldPawn> belongWorker;               // the worker that chose this tile, or null
  bool digged = false;
  float hight = 150.f;  // upward push given to released items (newtons over one fixed step)

  // The tile's look, and the dig effect's.
  void SetMat(const std::shared_ptr<Material>& mat);
  // Joins `block`, whole again (no cracks).
  void SetBlock(DigBlock& block);
  // A tile beside it was dug: the stone cracks a little more (a look only).
  void Crack();
  int CrackStage() const { return crackStage_; }

  // Each replaces the tile's hidden items of that kind with `count` new ones.
  void GenerateMine(const GameObject& mineTemplate, const std::shared_ptr<Material>& dark,
                    const std::shared_ptr<Material>& light, const std::shared_ptr<Material>& blink, int mine_count);
  void GenerateDiamond(const GameObject& diamondTemplate, int count);
  void GenerateGold(const GameObject& goldTemplate, int count);
  void GenerateMagnet(const GameObject& magnetTemplate);

  bool HasMagnet() const { return static_cast<bool>(magnet); }
  // Holds gems or gold (the dig then plays a star burst as well).
  bool HasTreasureItems() const { return !diamondList.empty() || !goldList.empty(); }
  // The tile's layer is its land's current layer.
  bool IsCurrentDepth() const;
  // The trigger a character walks into to dig the tile (the workers' target);
  // the tile itself when it has none.
  Transform* DigTriggerTransform() const;
  // Digs the tile: releases its items, records the dig, tells the character.
  void TriggerDig(Collider& person);
  // Items still hidden in the tile (a finished layer's tiles hide none).
  bool HidesItems() const;
  // Undug and empty again, as a new copy of the tile, for a reused block: the
  // links inside the tile (its trigger's) are made again, as Refs into a
  // recycled tree read null.
  void ResetForReuse();

 private:
  // Where hidden items sit: the tile's first child.
  Transform* ItemAnchor() const;
  // The layer object that released items move under.
  Transform* LayerTransform() const;
  // A copy of `itemTemplate` under the anchor at a random spot of the tile
  // (a mine kept by `minePool`, when it has one, in place of a new copy).
  GameObject* PlaceItem(const GameObject& itemTemplate, float scale, Land* minePool = nullptr) const;
  // Gem or gold holders: `count` new ones replace the hidden ones in `holders`.
  void GeneratePickups(std::vector<Ref<GameObject>>& holders, const GameObject& holderTemplate, int count);
  void ReleaseMines(Transform* layer);
  void ReleasePickups(Transform* layer, std::vector<Ref<GameObject>>& holders, bool isGold);
  void ReleaseMagnet(Transform* layer);
  static void ClearHidden(std::vector<Ref<GameObject>>& items);

  // Shows the picture of the tile look's texture for the crack stage.
  void ShowCracks();

  // The tile look's texture holds four pictures in a 2 x 2 atlas: the whole
  // stone, then more and more cracked.
  static constexpr int kCrackStages = 4;
  int crackStage_ = 0;                 // 0 whole .. kCrackStages - 1
  Ref<Magnet> magnet;                  // the hidden magnet, or null
  mutable Ref<Transform> digTrigger_;  // found once
};

}  // namespace zv
