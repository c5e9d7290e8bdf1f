#pragma once
// Land: the controller of one land's hole. It restores the land from its saved
// record, keeps a stock of 55..80 layers below the current one, records every
// dug tile and, when a layer is finished, moves the land one layer down (depth,
// record, stock, labels, ladder, elevator, moving colliders, items of the next
// layer, treasure). It also keeps the land's released mines and magnet state.
//
// Depth does not cost: finished layers more than kKeptDugLayers above the
// current one are not made at start-up (the hole's wall pieces stand for them)
// and are destroyed during play, and a layer in the stock has no tiles
// until it is about to be reached (DigPlane).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Recycler.h"
#include "engine/render/TextMesh.h"
#include "game/core/EventSubscription.h"
#include "game/world/DepthDisplay.h"
#include "game/world/LandPad.h"
#include "game/world/LandSite.h"
#include "game/world/Magnet.h"

namespace zv {

class DigBlock;
class DigPlane;
class DigTile;
class Elevator;
class LadderEntry;
class LandData;
class LandWorker;
class LayerStock;
class Material;
class Mine;
class WorldPawn;

class Land : public Component, public Recycler {
 public:
  static constexpr float LAYER_HEIGHT = 0.5f;  // world units per layer
  static constexpr int kKeptDugLayers = 30;    // finished layers kept as objects above the current one
  // Most of each kind kept for reuse (room is made at set-up, so keeping never
  // allocates; what comes back beyond it is freed): a layer change needs one
  // block and an effect group, a layer hides about 30 mines, and a sold basket
  // gives back up to a few hundred (one with the unlimited-capacity boost more).
  static constexpr size_t kKeptBlocks = 8, kKeptEffectGroups = 16, kKeptMines = 1024;

  // --- authored links --------------------------------------------------------------
  Ref<Transform> ladderTop, ladderBottom;  // both carry a LadderEntry
  int landIdx = 0;
  Ref<Elevator> elevator;
  Ref<DigPlane> firstDigPlane;                               // layer 0, part of the scene
  Ref<GameObject> digPlane, digEmptyPlane;                   // layer templates: with tiles, empty
  Ref<GameObject> depthShow;                                 // depth label template
  Ref<DigPlane> digSurface;                                  // the ground around the hole
  Ref<GameObject> innerCollide;                              // colliders active once the land is dug at all
  Ref<LandSite> sellRegion;                                  // the land's shop counter
  Ref<LandSite> blackRegion;                                 // the black market (shown at times)
  Ref<GameObject> monumentRegion;                            // the monument site (its LandSite builds the statue)
  Ref<Transform> digGroup;                                   // parent of layers, depth labels, treasure
  Ref<Transform> dynamicCollide, dynamicInnerCollide;        // move down with the depth
  Ref<Transform> meshGroup;                                  // the hole's wall pieces
  Ref<GameObject> digMesh;                                   // wall piece template
  Ref<TextMesh> digDepthTxt;                                 // "Depth n" at the bottom of the hole
  std::vector<Ref<LandPad>> unlockRegionList;                // unlock pads, by unlock type
  Ref<DepthDisplay> depthInfo;                               // the depth sign
  std::vector<Ref<GameObject>> treasureObjs;                 // treasure templates (at least one)
  std::vector<Ref<Transform>> treePosArray;                  // where trees are planted
  Ref<GameObject> digMine, diamondStone, goldStone, magnet;  // item templates
  // The worker template and the workers' way points (workers are born at
  // workerBornPos and join the land through AddWorker).
  Ref<GameObject> baseWorker;
  Ref<Transform> workerBornPos, workerTarget1, workerTarget2, workerDrop1, workerDrop2, streetCenter;
  Ref<GameObject> enterCaveTrigger;  // stretched down with the newest layer

  // --- state and tuning -----------------------------------------------------------
  int digDepth = 0;
  int maxRemainDepth = 80, minRemainDepth = 55;  // layer stock below the current one
  Vector3 depthTxtPos{0, 0, 0}, ladderBottomPos{0, 0, 0};
  std::shared_ptr<Material> lightBlockMat, darkBlockMat, lightTileMat, darkTileMat, lightMineMat, darkMineMat,
      blinkMineMat, surfaceBlockMat, surfaceTileMat, diamondTileMat, goldTileMat, planeMat;
  std::vector<Ref<DigPlane>> digPlaneList;  // entry k is layer k + 1; null for finished layers not made
  std::vector<Ref<WorldPawn>> workers;      // the land's worker characters, in worker order
  LandData* landData = nullptr;             // owned by LandProfile for the run
  int showDepthPerMeter = 10;               // a depth label every this many layers
  int firstTreasureMIN = 101, firstTreasureMAX = 110;
  int levelBetweenTreasureMIN = 30, levelBetweenTreasureMAX = 60;
  Ref<GameObject> treasure;                // the current treasure copy
  RandomStream rd;                         // treasures only; seeded from the engine's generator
  int idx = 0;                             // template index of the current treasure
  int meshDepth = 0, meshDepthUnit = 200;  // layers covered by wall pieces; layers per piece
  int goldPlaneCount = 0;                  // gold layers still to come in a streak

  Land();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Records a dug tile of the current layer; the 25th finishes the layer.
  void RecordDugTile(int tileId);
  // Moves the land one layer down.
  void FinishPlane();
  // Above the depth: dug; below: untouched; the current layer: as recorded.
  bool IsTileDigged(int planeIdx, int tileId) const;
  // The undug tiles of the current layer, in id order (into a caller's buffer).
  void FindDigTiles(std::vector<zv::DigTile*>& out) const;
  // Hired workers in order, then the player if it is in this land (into a caller's buffer).
  void FindActivePawns(std::vector<WorldPawn*>& out) const;
  // Adds a worker character to this land's pawns.
  void AddWorker(WorldPawn& worker);
  // The land's worker characters that run its records (in worker order).
  const std::vector<LandWorker*>& Workers() const { return landWorkers_; }
  void RecordMine(Mine& m);
  void RemoveMine(Mine& m);
  // The free mines of the land (into a caller's buffer, a copy safe to walk while mines leave).
  void FindMines(std::vector<Ref<Mine>>& out) const;
  Magnet::MagnetState GetMagnetState() const { return magnetState; }
  void SetMagetState(Magnet::MagnetState state) { magnetState = state; }
  Elevator* GetElevator() const;
  bool IsElevatorUnlock() const;
  // Shows or hides the black market (the player decides when).
  void ShowBlack(bool show);
  // The layer object of index p (0 = the first layer), or null when not made.
  DigPlane* GetPlane(int p) const;
  // The layer being dug now.
  DigPlane* CurrentPlane() const { return GetPlane(digDepth); }
  // Layers made so far (the newest layer's index).
  int PlaneCount() const { return static_cast<int>(digPlaneList.size()); }

  // --- layer stock and tile blocks ------------------------------------------------
  // Makes up to `budget` of the layers the stock still owes; false once none is owed.
  bool MakeOwedLayers(int budget);
  // Layers the stock is being topped up to (the newest layer's index once made).
  int WantedPlaneCount() const { return wantedPlanes_; }
  // The block of a finished layer leaves at the end of the frame, as if
  // destroyed, and is kept for a layer to come.
  void RetireBlock(DigBlock& block);
  // A kept block made ready for `layer` (under it, inactive, every tile
  // undug and empty), or null when none is kept.
  DigBlock* ReuseBlock(DigPlane& layer);
  // A mine at its end (sold, built in, timed out) leaves at the end of the
  // frame, as if destroyed, and is kept for a tile to come.
  void RetireMine(GameObject& mine);
  // A kept mine made ready under `anchor` as a new copy of the mine template
  // would be (hidden, at rest), or null when none is kept.
  GameObject* ReuseMine(Transform& anchor);
  // Recycler: retired blocks and mines come back here.
  bool TakeBack(GameObject& go) override;

  // --- treasure schedule and layer items ------------------------------------------
  GameObject* createTreasure(int depth, bool load);
  void updateTreasure(int depth);
  int getNextTreasureDepthFixed(int min, int max);
  // The treasure template of index `index`, or none.
  Ref<GameObject> TreasureTemplate(int index) const;
  // Tells the screen that treasure `index` of this land was found (OnFoundTreasure).
  void OfferFoundTreasure(int index);

 private:
  void LoadMaterials();
  void creatPlane(bool isEmpty);
  // Leaves the slot of a finished layer that is not made (it reads as null).
  void skipPlane();
  void createDigMesh(int layer);
  void updateCurrentPlane(bool inGame);
  void setElevator();
  void ActivateBlock(int p);
  void createItems();
  void createMines(DigPlane& layer, int p);
  void treasureStep();
  // Stretches the cave trigger down to layer `layers` (or the last owed one).
  void StretchCave(int layers);
  // Makes the layers the stock owes, at once, up to `count` layers.
  void MakeLayersUpTo(int count);
  // Destroys finished layers (and their labels) more than kKeptDugLayers up.
  void RetireLayersAbove();
  // Moves the items lying loose in a finished layer out of it, before it is destroyed.
  void KeepLooseItems(Transform& layer);
  // Plants the land's trees; returns the tree template (null when there is none).
  const GameObject* PlantTrees();
  void ShowLadder(bool shown);
  // One hidden worker character per worker record, at the birth point.
  void CreateWorkers();
  void OnHireWorker(GameEvent e, Component* sender, const std::any& param);
  void OnEnable() override;
  void OnDisable() override;

  // Depth labels in layer order, with their layer index; labels far above the
  // current layer are switched off with their layers.
  struct DepthLabel {
    int layer;
    Ref<GameObject> label;
  };
  std::vector<DepthLabel> depthLabels_;
  size_t firstShownLabel_ = 0;
  std::vector<Ref<Mine>> mines;
  std::vector<LandWorker*> landWorkers_;  // the workers made from the template (children of the land)
  EventSubscription hireWorker_;
  int wantedPlanes_ = 0;                           // the stock is topped up to this many layers
  Ref<LayerStock> layerStock_;                     // makes the owed layers, a few a frame
  std::vector<Ref<GameObject>> spareBlocks_;       // retired tile blocks, out of the scene
  std::vector<Ref<GameObject>> spareMines_;        // retired mines, out of the scene
  Ref<Transform> spareEffects_;                    // inactive holder of finished layers' effect groups
  std::vector<Ref<Transform>> spareEffectGroups_;  // effect groups (with their pooled effects) for reused blocks
  Magnet::MagnetState magnetState = Magnet::MagnetState::None;
};

}  // namespace zv
