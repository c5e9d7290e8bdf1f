#include "game/sites/Status.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandProfile.h"
#include "game/sites/MonumentRegion.h"
#include "game/world/MineManager.h"

namespace zv {
namespace {
// Points of one layer share their y exactly (they come from one grid); this
// only absorbs the rounding of the point list's text.
constexpr float kSameLayer = 1e-4f;
}  // namespace

void Status::Awake() { SetUp(); }

void Status::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  if (Renderer* animal = mainAnimal.get()) {
    animal->material();  // the statue's own copy: its cut is its own
    fillMat = animal->sharedMaterial();
  }
  mineTotal = statusData ? static_cast<int>(statusData->posList.size()) : 0;
  highY = lowY = mineTotal > 0 ? statusData->posList[0].y : 0.f;
  lowIdx = hiddenIdx = -1;
  mineArray.assign(static_cast<size_t>(mineTotal), Ref<GameObject>());
  if (Camera* cam = statusCamera.get()) {
    if (GameManager* registry = GameManager::Instance()) cam->SetTargetTexture(registry->monumentRT());
    cam->SetEnabled(false);
  }
}

void Status::OnDestroy() { monumentFinish_ = EventSubscription(); }

float Status::CutHeight() const {
  return fillMat && fillMat->HasProperty(ShaderIds::Depth()) ? fillMat->GetFloat(ShaderIds::Depth()) : minSlice;
}

void Status::SetCut(float y) {
  if (fillMat) fillMat->SetFloat(ShaderIds::Depth(), y);
}

void Status::SaveRemain(int remain) const {
  if (LandProfile* lands = LandProfile::Instance()) lands->SetMonumentRemain(landIdx, remain);
}

void Status::Init(int land_idx, MonumentRegion& rg) {
  SetUp();
  region = Ref<MonumentRegion>(&rg);
  landIdx = land_idx;
  if (mineTotal == 0) {
    // Without its point list the statue can take nothing; the saved progress
    // is left as it is for a build that has the list.
    Debug::LogError("Status: land ", land_idx + 1, "'s statue has no piece positions");
    SetCut(minSlice);
    return;
  }
  LandProfile* lands = LandProfile::Instance();
  int remain = lands ? lands->GetMonumentRemain(land_idx) : -1;
  if (remain < 0 || remain > mineTotal) {
    // Nothing built yet (or a remainder no statue of this size can have): empty.
    remain = mineTotal;
    SaveRemain(remain);
  }
  mineCount = mineTotal - remain;
  if (remain == 0) {
    SetCut(maxSlice);
    return;
  }
  if (mineCount == 0) {
    SetCut(minSlice);
    return;
  }
  // Rebuild what filling up to here left: the pieces of the top layer and of
  // the layer below it, the cut in the layer below, older pieces hidden.
  const std::vector<Vector3>& pos = statusData->posList;
  const int top = mineCount - 1;
  const float topY = pos[static_cast<size_t>(top)].y;
  int topStart = top;
  while (topStart > 0 && pos[static_cast<size_t>(topStart - 1)].y > topY - kSameLayer) --topStart;
  highY = topY;
  if (topStart == 0) {
    // Still on the first layer: nothing below it, no cut yet.
    lowY = topY;
    SetCut(minSlice);
    for (int i = 0; i <= top; ++i) PlaceNewMine(i);
    return;
  }
  const float belowY = pos[static_cast<size_t>(topStart - 1)].y;
  int belowStart = topStart - 1;
  while (belowStart > 0 && pos[static_cast<size_t>(belowStart - 1)].y > belowY - kSameLayer) --belowStart;
  lowY = topY;  // where the cut moves when the next layer starts
  lowIdx = topStart - 1;
  hiddenIdx = belowStart - 1;
  SetCut(std::max(belowY, minSlice));
  for (int i = belowStart; i <= top; ++i) PlaceNewMine(i);
}

Vector3 Status::GetMinePos() const {
  if (mineTotal == 0) return transform()->position();
  const Vector3& local = statusData->posList[static_cast<size_t>(std::min(mineCount, mineTotal - 1))];
  return mineGroup ? mineGroup->TransformPoint(local) : transform()->TransformPoint(local);
}

bool Status::AddMine() {
  if (mineTotal == 0) return true;  // takes nothing: the builder stops
  ++PlayCounters::Current().minesBuilt;
  if (mineCount >= mineTotal) {
    // A second builder delivered after completion: its mine is used up, the
    // monument stays complete.
    SaveRemain(0);
    return true;
  }
  ++mineCount;
  SaveRemain(mineTotal - mineCount);
  if (mineCount == mineTotal) {
    SetCut(maxSlice);
    HideMines(hiddenIdx + 1, mineCount - 1);
  } else {
    const int i = mineCount - 1;
    PlaceNewMine(i);
    const float y = statusData->posList[static_cast<size_t>(i)].y;
    if (y > highY + kSameLayer) {
      // A new layer: the cut rises to the layer that was the top, the layer
      // below that goes.
      SetCut(std::max(lowY, minSlice));
      HideMines(hiddenIdx + 1, lowIdx);
      highY = y;
      hiddenIdx = lowIdx;
      lowY = y;
      lowIdx = mineCount - 2;
    }
  }
  if (MonumentRegion* site = region.get()) site->ShowMineCount(mineCount);
  if (mineCount < mineTotal) return false;
  if (Camera* cam = statusCamera.get()) cam->SetEnabled(true);
  monumentFinish_ = EventSubscription(GameEvent::OnMonumentFinish, this, &Status::OnMonumentFinish);
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(GameEvent::OnMonumentFinish, this, std::any(landIdx));
  return true;
}

void Status::OnMonumentFinish(GameEvent, Component*, const std::any& param) {
  // The shared picture shows the latest finished statue.
  if (EventLandIndex(param) == landIdx) return;
  if (Camera* cam = statusCamera.get()) cam->SetEnabled(false);
}

void Status::PlaceNewMine(int i) {
  MineManager* pool = MineManager::Instance();
  GameObject* piece = pool ? pool->GetMineInPool() : nullptr;
  if (!piece) return;
  Transform* t = piece->transform();
  t->SetParent(mineGroup ? mineGroup.get() : transform(), false);
  t->SetLocalPosition(statusData->posList[static_cast<size_t>(i)]);
  t->SetLocalRotation(Quaternion(1, 0, 0, 0));
  t->SetLocalScale(Vector3(statusData->scaler));
  if (auto* r = piece->GetComponent<Renderer>(); r && mineMat) r->SetSharedMaterial(mineMat);
  piece->SetActive(true);
  mineArray[static_cast<size_t>(i)] = Ref<GameObject>(piece);
}

void Status::HideMines(int a, int b) {
  MineManager* pool = MineManager::Instance();
  for (int i = std::max(a, 0); i <= b && i < mineTotal; ++i) {
    Ref<GameObject>& slot = mineArray[static_cast<size_t>(i)];
    if (GameObject* piece = slot.get()) {
      if (pool)
        pool->ReturnMine(*piece);
      else
        piece->SetActive(false);
    }
    slot = Ref<GameObject>();
  }
}

}  // namespace zv
