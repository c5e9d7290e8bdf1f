// Land: what the next layer holds, and the treasure schedule.
#include <any>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/core/EventManager.h"
#include "game/data/GameFormula.h"
#include "game/data/LandData.h"
#include "game/world/DigPlane.h"
#include "game/world/Land.h"
#include "game/world/WorldPawn.h"

namespace zv {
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
  layer->GenerateMine(*digMine, darkMineMat, lightMineMat, blinkMineMat);
  if (digDepth > kGemDepth) {
    SetTemplateLook(diamondStone, darkMineMat);
    if (diamondStone) layer->GenerateDiamond(*diamondStone, false);
    if (magnet) layer->GenerateMagnet(*magnet);
  }
}

int Land::getNextTreasureDepthFixed(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rd); }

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
