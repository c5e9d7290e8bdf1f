#include "content/world/Guidance.h"

#include <cmath>
#include <memory>

#include "content/world/SceneBits.h"
#include "content/world/UnlockPads.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/boosts/ArrowGroup.h"
#include "game/boosts/ArrowLookAt.h"
#include "game/world/Elevator.h"
#include "game/world/Land.h"

namespace zv::content {
namespace {

constexpr float kStripLength = 10.f;  // along z, centred: placed, it spans start to target
constexpr float kStripWidth = 14.f;   // 0.7 units wide at the arrows' base scale
constexpr Color kChevron{1.f, 0.82f, 0.12f, 1.f};
constexpr Color kEdge{0.55f, 0.25f, 0.f, 1.f};

// One chevron per texture repeat, pointing to +v (towards the target: the
// strip's v runs from its start to its target).
std::shared_ptr<Texture2D> ChevronTexture() {
  constexpr int kW = 32, kH = 32;
  auto t = Texture2D::Create(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kW, v = (static_cast<float>(y) + 0.5f) / kH;
      // Distance below the chevron's upper edge, which falls away from the tip.
      const float d = 0.8f - 0.7f * std::fabs(u - 0.5f) - v;
      Color c{0, 0, 0, 0};
      if (d >= 0.f && d < 0.34f && std::fabs(u - 0.5f) < 0.46f) c = (d < 0.05f || d > 0.29f) ? kEdge : kChevron;
      t->SetPixel(x, y, c);
    }
  t->wrapMode = TextureWrapMode::Repeat;
  t->Apply();
  return t;
}

// The strip: a quad lying in its x-z plane, seen from both faces (a reversed
// arrow is mirrored, and vertical ones are seen from either side).
std::shared_ptr<const Mesh> StripMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "GuideArrow";
  const float hw = 0.5f * kStripWidth, hl = 0.5f * kStripLength;
  // v = 0 at the start end (+z before the reversed arrow's mirror), 1 at the target end.
  mesh->vertices = {{{-hw, 0, -hl}, {0, 1, 0}, {0, 1}},
                    {{hw, 0, -hl}, {0, 1, 0}, {1, 1}},
                    {{hw, 0, hl}, {0, 1, 0}, {1, 0}},
                    {{-hw, 0, hl}, {0, 1, 0}, {0, 0}}};
  mesh->indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};
  mesh->MarkChanged();
  return mesh;
}

GameObject* MakeGuideArrow() {
  GameObject* go = GameObject::CreateTemplate("GuideArrow");
  auto material = Material::Create(ShaderKind::Unlit, {1, 1, 1, 1});
  material->SetMainTexture(ChevronTexture());
  material->SetRenderQueue(kTransparentQueue);
  go->AddComponent<MeshFilter>()->SetMesh(StripMesh());
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  go->AddComponent<ArrowLookAt>();
  return go;
}

ArrowGroup::TargetNameObject Point(Transform* t, bool active = true) {
  ArrowGroup::TargetNameObject p;
  p.target = t;
  p.active = active && t;
  return p;
}

Transform* PadOf(const Land& land, int type) {
  const auto k = static_cast<size_t>(type);
  return k < land.unlockRegionList.size() && land.unlockRegionList[k] ? land.unlockRegionList[k]->transform() : nullptr;
}

}  // namespace

void RegisterGuidance() { Resources::RegisterPrefab(kGuideArrowPath, MakeGuideArrow); }

ArrowGroup* BuildGuidance(Land& land, bool last) {
  Transform* t = land.transform();
  GameObject* root = Child(ArrowGroup::kObjectName, t, {0, 0, 0});
  auto* group = root->AddComponent<ArrowGroup>();
  group->land = &land;
  group->isRemove = false;
  group->arrowSpeed = 5.f;
  if (GameObject* arrow = Resources::Load<GameObject>(kGuideArrowPath))
    group->arrowLook = arrow->GetComponent<ArrowLookAt>();

  // The first tile: the middle of the hole's first layer.
  group->firstTarget = Point(Child("FirstTile", root->transform(), {0, 0.5f, 0})->transform());
  group->sellTarget = Point(land.sellRegion ? land.sellRegion->transform() : nullptr);
  group->blackTarget = Point(land.blackRegion ? land.blackRegion->transform() : nullptr);
  group->workerTarget = Point(PadOf(land, 0));
  group->petsTarget = Point(PadOf(land, 1));
  group->monumentTarget = Point(PadOf(land, 2));
  group->landTarget = Point(last ? nullptr : PadOf(land, 3), !last);
  // The shops' doorsteps, where the first worker is hired and the first pet bought.
  group->workerFirstTarget = Point(t->Find(std::string("WorkerShop/Building/") + kEmployTriggerName));
  group->fisrtPetTagrget = Point(t->Find(std::string("PetShop/Building/") + kPetShopTriggerName));
  group->monumentNumTarget = Point(land.monumentRegion ? land.monumentRegion->transform() : nullptr);
  group->ladderTopTarget = Point(land.ladderTop.get());
  group->ladderBottonTarget = Point(land.ladderBottom.get());
  group->elevatorTopTarget = Point(land.elevator ? land.elevator->transform() : nullptr);
  group->elevatorBottonTarget = Point(Child("ElevatorBottom", root->transform(), {0, 0, 0})->transform());
  // The surface waypoints of a longer road are not used on these plots.
  group->road1Target = Point(nullptr, false);
  group->road2Target = Point(nullptr, false);
  return group;
}

}  // namespace zv::content
