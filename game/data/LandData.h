#pragma once
// LandData: the saved state of one land: dig depth, the dug tiles of the
// current layer, what the unlock sites and the monument still need, where the
// next treasure lies, and the land's four workers. Setters that save write the
// whole land document (LandProfile).
#include <array>
#include <vector>

#include "game/data/WorkerData.h"

namespace zv {

class LandData {
 public:
  // The deepest depth a saved record is read with: 100 000 layers, 2.5 million
  // dug tiles, hundreds of hours of digging in one land. Layer heights there
  // (-50 000 units) still resolve to 4 mm in float. A saved depth past it is
  // read as this depth, so no record can make start-up walk billions of layers.
  static constexpr int kMaxDepth = 100000;
  // A treasure lies at most this far below the deepest depth.
  static constexpr int kMaxTreasureDepth = kMaxDepth + 1000;
  static constexpr int kTileCount = 25;  // a layer is 5 x 5 tiles, ids 0..24

  LandData() { _tileIds.reserve(kTileCount); }

  int landIdx = 0;                                     // land index 0..7
  int _depth = 0;                                      // finished layers
  std::vector<int> _tileIds;                           // dug tiles of the current layer, in digging order
  std::array<int, 4> unlockRemain = {-1, -1, -1, -1};  // coins owed per unlock site type; -1: not priced yet
  int monumentRemain = -1;                             // mines the monument needs; -1 before set-up, 0 finished
  std::vector<WorkerData> workerDatas;                 // the four workers, in catalogue order
  int treasureDepth = -1;                              // depth of the next treasure; -1 before the first
  int treasureIdx = -1;                                // which treasure object; -1 before the first
  // A treasure found and not sold yet (its object index), offered again at
  // every start until it is; -1: none waits.
  int foundTreasureIdx = -1;

  int Depth() const { return _depth; }
  // Stores, saves, then posts OnDepthChange with the land index.
  void SetDepth(int value);
  int TreasureDepth() const { return treasureDepth; }
  void SetTreasureDepth(int value);
  int TreasureIdx() const { return treasureIdx; }
  void SetTreasureIdx(int value);

  bool IsTileIdExist(int tileId) const;
  // Appends the id (callers add each tile once) and saves.
  void AddTileId(int tileId);
  // Empties the dug tiles and saves.
  void ClearTileId();
  // A finished layer: the next depth is stored with no dug tiles in one save, so
  // that a game stopped there keeps either the whole change or none of it. Then
  // OnDepthChange is posted (its listeners still see the finished layer's tiles)
  // and the tiles are cleared.
  void FinishLayer(int depth);
  // All 25 tiles of the layer are dug (more than 24 ids).
  bool IsTilesAllDiged() const { return _tileIds.size() > 24; }
};

}  // namespace zv
