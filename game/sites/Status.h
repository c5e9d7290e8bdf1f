#pragma once
// Status: a land's monument statue, filled piece by piece from the bottom up.
// Every mine built in becomes a small piece at the next free spot of its
// point list. Only the top two layers of pieces exist as objects: below them
// the statue is drawn solid by moving one material's cut height ("_Depth",
// the height up to which the model is drawn solid; above it shows as a
// ghost), and the pieces of older layers go back to the shared pool. The
// statue saves its progress with every piece and, complete, renders itself
// into the registry's monument picture for the completion screen.
#include <any>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/characters/BuildStatus.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"
#include "game/sites/StatusData.h"

namespace zv {

class Material;
class MonumentRegion;

class Status : public BuildStatus {
 public:
  static constexpr int STATUE_LAYER = 14;  // the statues' camera layer: the statue camera draws only this

  // --- authored links and values ---------------------------------------------------------
  Ref<Renderer> mainAnimal;                      // the statue model (its mesh y is the cut's height)
  float maxSlice = 100.f, minSlice = -1.f;       // "_Depth" of a complete and of an empty statue
  Ref<Camera> statusCamera;                      // renders the statue into the monument picture
  std::shared_ptr<const StatusData> statusData;  // the piece positions under mineGroup
  std::shared_ptr<Material> mineMat;             // the pieces' look

  // --- state -------------------------------------------------------------------------------
  float highY = 0, lowY = 0;  // y of the top layer; y of the layer the cut moves to when the next layer starts
  int lowIdx = -1;            // last piece of the layer below the top one
  int hiddenIdx = -1;         // pieces up to this index are hidden (-1: none)
  int mineCount = 0;          // pieces placed so far
  int mineTotal = 0;          // positions in the point list
  int landIdx = 0;
  std::vector<Ref<GameObject>> mineArray;  // the shown piece at each index, or empty
  std::shared_ptr<Material> fillMat;       // the statue's own material (its cut moves)
  Ref<MonumentRegion> region;

  void Awake() override;
  void OnDestroy() override;

  // Restores the statue of land `land_idx` from the saved remainder; `rg` is its site.
  void Init(int land_idx, MonumentRegion& rg);
  int GetMineTotal() const { return mineTotal; }
  int GetMineCount() const { return mineCount; }
  bool IsComplete() const { return mineTotal > 0 && mineCount >= mineTotal; }
  // The height the statue is drawn solid up to (the model's local y).
  float CutHeight() const;

  // World position of the next free spot (the last one once complete).
  Vector3 GetMinePos() const override;
  // Places the next piece; true when the statue is complete.
  bool AddMine() override;

 private:
  // What the statue sets up once, before its first Init (it may be made inactive, before Awake).
  void SetUp();
  void SetCut(float y);
  void PlaceNewMine(int i);
  // Hides pieces a..b (both included), returning their objects to the pool.
  void HideMines(int a, int b);
  void SaveRemain(int remain) const;
  void OnMonumentFinish(GameEvent e, Component* sender, const std::any& param);

  bool setUp_ = false;
  EventSubscription monumentFinish_;  // once complete: another land's statue takes the picture over
};

}  // namespace zv
