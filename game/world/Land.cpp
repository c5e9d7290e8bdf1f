#include "game/world/Land.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/WorkerData.h"
#include "game/world/DepthShow.h"
#include "game/world/DigBlock.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Elevator.h"
#include "game/world/ElevatorBottom.h"
#include "game/world/LadderEntry.h"
#include "game/world/LandWorker.h"
#include "game/world/LayerStock.h"
#include "game/world/Mine.h"
#include "game/world/Pickup.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
std::shared_ptr<Material> LoadMaterial(const std::string& path) {
  Material* m = Resources::Load<Material>(path);
  return m ? m->shared_from_this() : nullptr;
}

void MoveDown(Transform* t, float units) {
  if (t) t->SetLocalPosition(t->localPosition() - Vector3{0, units, 0});
}
}  // namespace

// The treasure generator takes its seed from the engine's generator, which is
// seeded from the clock unless the run gives a seed: seeded runs repeat.
Land::Land() : rd(Random::NextU32()) {}

void Land::Awake() {
  landData = &LandProfile::Instance()->FindOrAddLandData(landIdx);
  GameManager::Instance()->AddLand(landIdx, this);
  // A saved depth no player could have dug is clamped when the record is read.
  digDepth = std::clamp(landData->Depth(), 0, LandData::kMaxDepth);
  LoadMaterials();
  if (DigPlane* first = firstDigPlane.get()) first->Init(*this, 0, false);
  if (DigPlane* surface = digSurface.get()) surface->SetMat(surfaceBlockMat, surfaceTileMat, false);
  if (digDepthTxt) depthTxtPos = digDepthTxt->transform()->localPosition();
  if (ladderBottom) ladderBottomPos = ladderBottom->localPosition();
  if (depthInfo) depthInfo->SetLand(landIdx);
  if (LandSite* sell = sellRegion.get()) sell->SetLand(landIdx, lightMineMat);
  CreateWorkers();
  if (LandSite* black = blackRegion.get()) black->SetLand(landIdx, lightMineMat);
  if (GameObject* site = monumentRegion.get())
    if (auto* monument = site->GetComponent<LandSite>()) monument->SetLand(landIdx, lightMineMat);
  ShowBlack(false);
  if (Elevator* e = elevator.get()) {
    e->gameObject()->SetActive(false);
    e->Init(*this);
  }
  treasure = createTreasure(landData->TreasureDepth(), true);
  spareBlocks_.reserve(kKeptBlocks);
  spareEffectGroups_.reserve(kKeptEffectGroups);
  spareMines_.reserve(kKeptMines);
  layerStock_ = gameObject()->AddComponent<LayerStock>();
  layerStock_->land = this;
  layerStock_->SetEnabled(false);
  GameObject* spares = GameObject::Create("SpareEffects", transform());
  spares->SetActive(false);
  spareEffects_ = spares->transform();
}

void Land::OnDestroy() {
  // Kept blocks are out of the scene: they go with their land.
  for (std::vector<Ref<GameObject>>* spares : {&spareBlocks_, &spareMines_}) {
    for (const Ref<GameObject>& go : *spares)
      if (go) Destroy(go.get());
    spares->clear();
  }
}

void Land::LoadMaterials() {
  const std::string land = "Entities/Materials/Land" + std::to_string(landIdx + 1) + "/";
  lightBlockMat = LoadMaterial(land + "PlaneLight");
  darkBlockMat = LoadMaterial(land + "PlaneDark");
  planeMat = LoadMaterial(land + "Plane");
  lightTileMat = LoadMaterial(land + "TileLight");
  darkTileMat = LoadMaterial(land + "TileDark");
  lightMineMat = LoadMaterial(land + "MineLight");
  darkMineMat = LoadMaterial(land + "MineDark");
  blinkMineMat = LoadMaterial(land + "MineBlink");
  surfaceBlockMat = LoadMaterial(land + "MainLand");
  surfaceTileMat = LoadMaterial(land + "TileSurface");
  diamondTileMat = LoadMaterial("Entities/Materials/Diamond");
  goldTileMat = LoadMaterial("Entities/Materials/Gold");
}

void Land::Start() {
  if (DigPlane* first = firstDigPlane.get(); first && digDepth > 0) first->HideDigBlock();
  // Finished layers: only the last kKeptDugLayers are made; the wall pieces
  // stand for the rest, so a deep land starts as fast as a new one.
  digPlaneList.reserve(static_cast<size_t>(digDepth + maxRemainDepth));
  const int firstKept = std::max(1, digDepth - kKeptDugLayers);
  for (int p = 1; p < digDepth; ++p) {
    if (p < firstKept)
      skipPlane();
    else
      creatPlane(true);
  }
  createDigMesh(digDepth);
  updateCurrentPlane(false);
  if (digDepth > 0) ActivateBlock(digDepth);
  // The layer being dug when the game stopped was given its items then, and
  // they went with that run: its tiles not dug yet get new ones, as a fresh
  // layer would (the surface layer has none).
  if (DigPlane* current = digDepth > 0 ? CurrentPlane() : nullptr) createMines(*current, digDepth);
  ActivateBlock(digDepth + 1);
  if (innerCollide) innerCollide->SetActive(digDepth > 0);
  ShowLadder(digDepth > 0);
  MoveDown(dynamicCollide.get(), LAYER_HEIGHT * static_cast<float>(digDepth));
  if (digDepth > 3) MoveDown(dynamicInnerCollide.get(), LAYER_HEIGHT * static_cast<float>(digDepth - 3));
  // Hired workers start one after another, half a second apart.
  for (size_t i = 0; i < landWorkers_.size(); ++i) {
    const WorkerData* record = landWorkers_[i]->Record();
    if (record && record->Hired()) landWorkers_[i]->Work(0.5f * static_cast<float>(i));
  }
  const GameObject* tree = PlantTrees();
  for (const Ref<LandPad>& pad : unlockRegionList)
    if (pad) pad->SetInit(landIdx, surfaceBlockMat, tree);
  // A layer whose last tile was saved as dug, the game stopped before the layer
  // change was: it is finished now, as that tile would have finished it.
  if (landData->IsTilesAllDiged()) {
    if (DigPlane* current = CurrentPlane()) current->HideDigBlock();
    FinishPlane();
  }
  // Land n+1 stays hidden while land n's bridge still owes coins.
  if (landIdx > 0 && LandProfile::Instance()->GetUnlockRemain(landIdx - 1, 3) > 0) gameObject()->SetActive(false);
}

// A land not dug at all has no hole, so no ladder: its entries would start a
// climb down with nowhere to end. They wake with the hole.
void Land::ShowLadder(bool shown) {
  for (const Ref<Transform>& entry : {ladderTop, ladderBottom})
    if (entry) entry->gameObject()->SetActive(shown);
}

const GameObject* Land::PlantTrees() {
  const GameObject* tree = Resources::Load<GameObject>("Prefabs/Common/Trees/Tree" + std::to_string(landIdx + 1));
  if (!tree) return nullptr;
  for (const Ref<Transform>& spot : treePosArray)
    if (spot) Instantiate(tree, spot.get());
  return tree;
}

DigPlane* Land::GetPlane(int p) const {
  if (p == 0) return firstDigPlane.get();
  if (p < 1 || p > PlaneCount()) return nullptr;
  return digPlaneList[static_cast<size_t>(p - 1)].get();
}

void Land::skipPlane() { digPlaneList.emplace_back(nullptr); }

void Land::creatPlane(bool isEmpty) {
  const int p = PlaneCount() + 1;
  const GameObject* layerTemplate = (isEmpty ? digEmptyPlane : digPlane).get();
  if (!layerTemplate || !digGroup) {
    skipPlane();
    return;
  }
  GameObject* go = Instantiate(layerTemplate, digGroup.get());
  go->SetName("DigPlane" + std::to_string(p));
  DigPlane* layer = go->GetComponent<DigPlane>();
  digPlaneList.emplace_back(layer);
  if (!layer) return;
  layer->Init(*this, p, isEmpty);
  if (Elevator* e = elevator.get()) e->AddElevatorRoads(layer->elevatorBottom.get(), p);
  const float y = (1.f - static_cast<float>(p)) * LAYER_HEIGHT;
  go->transform()->SetLocalPosition({0, y, 0});
  if (showDepthPerMeter > 0 && p % showDepthPerMeter == 0 && depthShow) {
    GameObject* label = Instantiate(depthShow.get(), digGroup.get());
    if (auto* show = label->GetComponent<DepthShow>(); show && show->depth) show->depth->SetText(std::to_string(p));
    label->transform()->SetLocalPosition({0, y, 0});
    depthLabels_.push_back({p, label});
  }
  const bool odd = p % 2 == 1;
  layer->SetMat(odd ? lightBlockMat : darkBlockMat, odd ? lightTileMat : darkTileMat, isEmpty);
  StretchCave(p);
}

// The cave trigger reaches down to the newest layer, or at once to the last of
// those owed: a trigger made again for every layer made a frame would leave
// and rejoin the physics world each time.
void Land::StretchCave(int layers) {
  if (!enterCaveTrigger) return;
  Transform* cave = enterCaveTrigger->transform();
  const Vector3 s = cave->localScale();
  const float y = static_cast<float>(std::max(layers, wantedPlanes_));
  if (s.y != y) cave->SetLocalScale({s.x, y, s.z});
}

void Land::createDigMesh(int layer) {
  if (!digMesh || !meshGroup) return;
  const int n = layer / meshDepthUnit + 1;
  const float unit = static_cast<float>(meshDepthUnit);
  for (int i = 0; i < n; ++i) {
    GameObject* piece = Instantiate(digMesh.get(), meshGroup.get());
    piece->SetName("digMesh" + std::to_string(meshGroup->childCount()));
    piece->transform()->SetLocalPosition(
        {0, -0.5f * unit * static_cast<float>(i) - (0.25f * unit - 0.25f) - 0.5f * static_cast<float>(meshDepth), 0});
    if (auto* r = piece->GetComponent<Renderer>()) r->SetSharedMaterial(planeMat);
  }
  meshDepth += n * meshDepthUnit;
}

void Land::ActivateBlock(int p) {
  if (DigPlane* layer = GetPlane(p)) layer->ActivateDigBlock();
}

void Land::updateCurrentPlane(bool inGame) {
  if (std::max(PlaneCount(), wantedPlanes_) - digDepth < minRemainDepth) {
    wantedPlanes_ = digDepth + maxRemainDepth;
    StretchCave(wantedPlanes_);
  }
  // At start-up the whole stock is made now. In play only what this layer
  // change needs (the layer whose tiles come out below) is made at once; the
  // rest comes a few layers a frame (LayerStock), so no frame stalls.
  MakeLayersUpTo(inGame ? digDepth + 2 : wantedPlanes_);
  if (PlaneCount() < wantedPlanes_ && layerStock_) layerStock_->SetEnabled(true);
  ActivateBlock(digDepth + 2);
  if (digDepthTxt) digDepthTxt->SetText("Depth " + std::to_string(digDepth));
  if (depthInfo) depthInfo->SetDepth(digDepth, inGame);
  if (digDepthTxt)
    digDepthTxt->transform()->SetLocalPosition(depthTxtPos -
                                               Vector3{0, LAYER_HEIGHT * static_cast<float>(digDepth - 1), 0});
  if (ladderBottom)
    ladderBottom->SetLocalPosition(ladderBottomPos - Vector3{0, LAYER_HEIGHT * static_cast<float>(digDepth), 0});
  for (const Ref<Transform>& end : {ladderBottom, ladderTop})
    if (end)
      if (auto* entry = end->gameObject()->GetComponent<LadderEntry>()) entry->SetDepth(digDepth);
  createItems();
  setElevator();
}

void Land::MakeLayersUpTo(int count) {
  while (PlaneCount() < count) creatPlane(false);
  if (meshDepth < PlaneCount()) createDigMesh(PlaneCount() - meshDepth);
}

bool Land::MakeOwedLayers(int budget) {
  MakeLayersUpTo(std::min(wantedPlanes_, PlaneCount() + budget));
  return PlaneCount() < wantedPlanes_;
}

void Land::RetireBlock(DigBlock& block) {
  if (Runtime* rt = Runtime::Current()) rt->Recycle(block.gameObject(), *this);
}

void Land::RetireMine(GameObject& mine) {
  if (Runtime* rt = Runtime::Current()) rt->Recycle(&mine, *this);
}

GameObject* Land::ReuseMine(Transform& anchor) {
  const Mine* model = digMine ? digMine->GetComponent<Mine>() : nullptr;
  if (!model) return nullptr;
  while (!spareMines_.empty()) {
    GameObject* go = spareMines_.back().get();
    spareMines_.pop_back();
    Mine* mine = go ? go->GetComponent<Mine>() : nullptr;
    if (!mine) continue;
    mine->ResetForReuse(*model);
    go->SetActive(digMine->activeSelf());
    return Reinstate(go, &anchor);
  }
  return nullptr;
}

// A mine is kept whole (the portal's flying copies, stripped of their body, are
// not this land's mines); anything else that comes back is a block.
bool Land::TakeBack(GameObject& go) {
  if (go.GetComponent<Mine>()) {
    if (spareMines_.size() >= kKeptMines || !go.GetComponent<RigidBody>() || !go.GetComponent<SphereCollider>())
      return false;
    spareMines_.emplace_back(&go);
    return true;
  }
  // Only finished blocks come back; one whose tiles still hide items (a test
  // or a cheat finished it) is not worth sorting out: it goes.
  bool hidesItems = false;
  go.ForEachComponentInChildren<DigTile>(true,
                                         [&](const DigTile& tile) { hidesItems = hidesItems || tile.HidesItems(); });
  if (hidesItems || spareBlocks_.size() >= kKeptBlocks || !go.GetComponent<DigBlock>()) return false;
  spareBlocks_.emplace_back(&go);
  return true;
}

DigBlock* Land::ReuseBlock(DigPlane& layer) {
  while (!spareBlocks_.empty()) {
    GameObject* go = spareBlocks_.back().get();
    spareBlocks_.pop_back();
    DigBlock* block = go ? go->GetComponent<DigBlock>() : nullptr;
    if (!block) continue;
    block->ResetForReuse();
    // In as a new copy comes: inactive, the layer shows it when reached.
    go->SetActive(false);
    Reinstate(go, layer.transform());
    // A finished layer's effect group, with the pooled effects under it, or a new one.
    Transform* effects = nullptr;
    while (!effects && !spareEffectGroups_.empty()) {
      effects = spareEffectGroups_.back().get();
      spareEffectGroups_.pop_back();
    }
    if (effects)
      effects->SetParent(go->transform(), false);
    else
      effects = GameObject::Create("EffectGroup", go->transform())->transform();
    effects->SetLocalPositionAndRotation({0, 0, 0}, Quaternion(1, 0, 0, 0));
    effects->SetLocalScale({1, 1, 1});
    block->effectGroup = effects;
    return block;
  }
  return nullptr;
}

void Land::setElevator() {
  if (!IsElevatorUnlock()) return;
  Elevator* e = elevator.get();
  DigPlane* current = CurrentPlane();
  if (e && current && current->elevatorBottom) e->UpdateDepth(current->elevatorBottom.get());
}

bool Land::IsElevatorUnlock() const { return digDepth >= GameFormula::depthMarkList[1]; }

Elevator* Land::GetElevator() const { return elevator.get(); }

void Land::ShowBlack(bool show) {
  if (blackRegion) blackRegion->gameObject()->SetActive(show);
}

void Land::RecordDugTile(int tileId) {
  landData->AddTileId(tileId);
  if (!landData->IsTilesAllDiged()) return;
  if (DigPlane* current = CurrentPlane()) current->HideDigBlock();
  FinishPlane();
}

void Land::FinishPlane() {
  digDepth += 1;
  // Saves, then posts OnDepthChange with the land index (the record still
  // holds the finished layer's tile ids while its listeners run).
  landData->FinishLayer(digDepth);
  updateCurrentPlane(true);
  if (innerCollide) innerCollide->SetActive(true);
  ShowLadder(true);
  MoveDown(dynamicCollide.get(), LAYER_HEIGHT);
  if (digDepth > 3) MoveDown(dynamicInnerCollide.get(), LAYER_HEIGHT);
  RetireLayersAbove();
  treasureStep();
}

void Land::RetireLayersAbove() {
  // Finished layers far above are destroyed, as a land loaded at this depth
  // never makes them (the hole's wall pieces stand for them): a week of play
  // must not keep thousands of layers' objects alive.
  const int retired = digDepth - kKeptDugLayers - 1;
  if (DigPlane* old = GetPlane(retired); old && old->planeIdx > 0) {
    KeepLooseItems(*old->transform());
    // Its dig effects (pooled, long finished) serve a block to come.
    if (Transform* effects = spareEffectGroups_.size() < kKeptEffectGroups ? old->TakeFinishedEffects() : nullptr;
        effects && spareEffects_) {
      effects->SetParent(spareEffects_.get(), false);
      spareEffectGroups_.emplace_back(effects);
    }
    Destroy(old->gameObject());
    digPlaneList[static_cast<size_t>(retired - 1)] = nullptr;
  }
  for (; firstShownLabel_ < depthLabels_.size() && depthLabels_[firstShownLabel_].layer <= retired; ++firstShownLabel_)
    if (GameObject* label = depthLabels_[firstShownLabel_].label.get()) Destroy(label);
}

// Released mines, gems, gold and magnets lie under the layer they came from.
// Left lying there (a worker's basket was full), they would be switched off
// with it: a magnet so hidden keeps the land's magnet state Normal, and the
// land would never get another. They move to the layer group, where they stay
// live until taken or timed out.
void Land::KeepLooseItems(Transform& layer) {
  if (!digGroup) return;
  for (int i = layer.childCount() - 1; i >= 0; --i) {
    Transform* child = layer.GetChild(i);
    const GameObject* go = child->gameObject();
    if (go->GetComponent<Mine>() || go->GetComponent<Pickup>() || go->GetComponent<Magnet>())
      child->SetParent(digGroup.get(), true);
  }
}

bool Land::IsTileDigged(int planeIdx, int tileId) const {
  if (planeIdx < digDepth) return true;
  if (planeIdx > digDepth) return false;
  return landData && landData->IsTileIdExist(tileId);
}

void Land::FindDigTiles(std::vector<zv::DigTile*>& out) const {
  out.clear();
  const DigPlane* current = CurrentPlane();
  if (const DigBlock* block = current ? current->digBlock.get() : nullptr) block->GetUndigTile(out);
}

void Land::AddWorker(WorldPawn& worker) { workers.emplace_back(&worker); }

void Land::CreateWorkers() {
  if (!baseWorker) return;
  landWorkers_.reserve(landData->workerDatas.size());
  for (WorkerData& data : landData->workerDatas) {
    GameObject* go = Instantiate(baseWorker.get(), transform());
    auto* pawn = go->GetComponent<WorldPawn>();
    auto* worker = dynamic_cast<LandWorker*>(pawn);
    if (!worker) {
      Destroy(go);
      continue;
    }
    worker->Init(data, *this);
    if (workerBornPos) go->transform()->SetPosition(workerBornPos->position());
    go->SetActive(false);
    landWorkers_.push_back(worker);
    AddWorker(*pawn);
  }
}

void Land::OnEnable() { hireWorker_ = EventSubscription(GameEvent::OnHireWorker, this, &Land::OnHireWorker); }

void Land::OnDisable() { hireWorker_.Reset(); }

// The payload is the hired worker's name; every land looks among its own workers.
void Land::OnHireWorker(GameEvent, Component*, const std::any& param) {
  const auto* name = std::any_cast<std::string>(&param);
  if (!name) return;
  for (LandWorker* w : landWorkers_) {
    const WorkerData* record = w->Record();
    if (record && record->Hired() && record->name == *name) {
      w->Work(0);
      return;
    }
  }
}

void Land::FindActivePawns(std::vector<WorldPawn*>& out) const {
  out.clear();
  for (const Ref<WorldPawn>& w : workers)
    if (w && w->isActiveAndEnabled()) out.push_back(w.get());
  if (WorldPawn* player = WorldPawn::ThePlayer(); player && player->landIdx == landIdx) out.push_back(player);
}

void Land::RecordMine(Mine& m) {
  m.land = this;
  mines.emplace_back(&m);
}

void Land::RemoveMine(Mine& m) {
  std::erase_if(mines, [&](const Ref<Mine>& r) { return !r || r.get() == &m; });
}

void Land::FindMines(std::vector<Ref<Mine>>& out) const { out.assign(mines.begin(), mines.end()); }

// --- layer items and treasure --------------------------------------------------------
// What the next layer holds, and the treasure schedule.

namespace {
// Gem and gold layers, and scattered gems and magnets, come only below this depth.
constexpr int kGemDepth = GameFormula::depthMarkList[0];

void SetTemplateLook(const Ref<GameObject>& itemTemplate, const std::shared_ptr<Material>& mat) {
  if (itemTemplate)
    if (auto* r = itemTemplate->GetComponent<Renderer>()) r->SetSharedMaterial(mat);
}
}  // namespace

void Land::createItems() {
  const int p = digDepth + 1;
  DigPlane* layer = GetPlane(p);
  if (!layer || !digMine) return;
  WorldPawn* player = WorldPawn::ThePlayer();
  if (player && player->IsInCave() && player->landIdx == landIdx) {
    if (p > kGemDepth && Random::value() < GameFormula::diamondPlaneGenerateRate) {
      layer->SetTileMat(diamondTileMat);
      SetTemplateLook(diamondStone, diamondTileMat);
      if (diamondStone) layer->GenerateDiamond(*diamondStone, true);
      if (magnet) layer->GenerateMagnet(*magnet);
      player->ShowDiamondPlaneTips();
      return;
    }
    if (goldPlaneCount == 0 && p > kGemDepth && Random::value() < GameFormula::goldPlaneGenerateRate) {
      goldPlaneCount = 2;
      player->ShowGoldPlaneTips();
    }
    if (goldPlaneCount > 0) {
      goldPlaneCount -= 1;
      layer->SetTileMat(goldTileMat);
      if (goldStone) layer->GenerateGold(*goldStone);
      if (magnet) layer->GenerateMagnet(*magnet);
      return;
    }
  }
  createMines(*layer, p);
}

// Layer `p`'s mines, and below the gem depth its scattered gems and a magnet,
// in the tiles not dug yet.
void Land::createMines(DigPlane& layer, int p) {
  if (!digMine) return;
  layer.GenerateMine(*digMine, darkMineMat, lightMineMat, blinkMineMat);
  if (p - 1 > kGemDepth) {
    SetTemplateLook(diamondStone, darkMineMat);
    if (diamondStone) layer.GenerateDiamond(*diamondStone, false);
    if (magnet) layer.GenerateMagnet(*magnet);
  }
}

// Both ends included; the engine's range, so every phone places treasures alike.
int Land::getNextTreasureDepthFixed(int min, int max) { return max <= min ? min : rd.Range(min, max + 1); }

GameObject* Land::createTreasure(int depth, bool load) {
  if (treasureObjs.empty() || !digGroup) return nullptr;
  const int count = static_cast<int>(treasureObjs.size());
  idx = landData->TreasureIdx();
  // A saved index beyond the templates (content changed) draws a new one.
  if (idx < 0 || idx >= count || !load) {
    idx = getNextTreasureDepthFixed(0, count - 1);
    landData->SetTreasureIdx(idx);
  }
  const GameObject* tmpl = treasureObjs[static_cast<size_t>(idx)].get();
  if (!tmpl) return nullptr;
  GameObject* copy = Instantiate(tmpl, digGroup.get());
  if (depth == -1) {
    depth = getNextTreasureDepthFixed(firstTreasureMIN, firstTreasureMAX);
    landData->SetTreasureDepth(depth);
  }
  const Vector3 t = tmpl->transform()->localPosition();
  copy->transform()->SetLocalPosition({t.x, (1.f - static_cast<float>(depth)) * LAYER_HEIGHT + t.y, t.z});
  return copy;
}

Ref<GameObject> Land::TreasureTemplate(int index) const {
  if (index < 0 || index >= static_cast<int>(treasureObjs.size())) return {};
  return treasureObjs[static_cast<size_t>(index)];
}

void Land::OfferFoundTreasure(int index) {
  EventManager::Instance()->PostNotification(GameEvent::OnFoundTreasure, this, TreasureTemplate(index));
}

void Land::updateTreasure(int depth) {
  if (!treasure) return;
  const GameObject* tmpl = treasureObjs[static_cast<size_t>(idx)].get();
  const float ty = tmpl ? tmpl->transform()->localPosition().y : 0.f;
  treasure->transform()->SetLocalPosition({0, (1.f - static_cast<float>(depth)) * LAYER_HEIGHT + ty, 0});
}

void Land::treasureStep() {
  WorldPawn* player = WorldPawn::ThePlayer();
  const float layerHeight = (1.f - static_cast<float>(digDepth)) * LAYER_HEIGHT;
  // A little slack: deep down, a player standing on the new floor can be a few
  // millionths of a unit above it, and would count as somewhere else.
  constexpr float kOnTheFloor = 0.01f;
  if (player && player->landIdx == landIdx && player->transform()->position().y <= layerHeight + kOnTheFloor) {
    if (digDepth < landData->TreasureDepth() + 1) return;
    // The find waits in the record until it is sold, saved with the next
    // treasure's depth: a game stopped now offers it again.
    const int found = idx;
    landData->foundTreasureIdx = found;
    landData->SetTreasureDepth(landData->TreasureDepth() +
                               getNextTreasureDepthFixed(levelBetweenTreasureMIN, levelBetweenTreasureMAX));
    if (treasure) treasure->SetActive(false);
    OfferFoundTreasure(found);
    treasure = createTreasure(landData->TreasureDepth(), false);
    if (treasure) treasure->SetActive(true);
    return;
  }
  landData->SetTreasureDepth(landData->TreasureDepth() + 1);
  updateTreasure(landData->TreasureDepth());
}

}  // namespace zv
