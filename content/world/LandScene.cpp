#include "content/world/LandScene.h"

#include <string>

#include "content/characters/WorkerContent.h"
#include "content/items/ItemTemplates.h"
#include "content/transit/Transit.h"
#include "content/world/Guidance.h"
#include "content/world/LandLooks.h"
#include "content/world/LandTemplates.h"
#include "content/world/MonumentSite.h"
#include "content/world/SceneBits.h"
#include "content/world/Sites.h"
#include "content/world/UnlockPads.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "game/sites/BlackRegion.h"
#include "game/sites/MonumentRegion.h"
#include "game/sites/SellRegion.h"
#include "game/ui/DepthInfo.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Elevator.h"
#include "game/world/EnterLand.h"
#include "game/world/Land.h"
#include "game/world/LayerFinishShow.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

constexpr float kGroundTop = 0.5f;   // layer 0's floor: the surface characters walk on
constexpr float kGroundHalf = 13.f;  // the land's plot is 26 x 26
constexpr float kRim = 0.3f;         // wall thickness of the hole's colliders

GameObject* Solid(const char* name, Transform* parent, Vector3 local, Vector3 size) {
  GameObject* go = Child(name, parent, local);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

// Four walls lining the hole from `top` down `height` units (colliders only).
GameObject* HoleWalls(const char* name, Transform* parent, float top, float height) {
  GameObject* go = Child(name, parent, {0, top - 0.5f * height, 0});
  const float h = kHoleHalf + 0.5f * kRim, len = 2 * (kHoleHalf + kRim);
  Solid("N", go->transform(), {0, 0, h}, {len, height, kRim});
  Solid("S", go->transform(), {0, 0, -h}, {len, height, kRim});
  Solid("E", go->transform(), {h, 0, 0}, {kRim, height, 2 * kHoleHalf});
  Solid("W", go->transform(), {-h, 0, 0}, {kRim, height, 2 * kHoleHalf});
  return go;
}

// A low fence round the rim of a dug hole, open where the ladder comes up:
// the way in and out once the hole is dug. `rim` is the ground's height in
// `parent`'s space; the fence stands on the wall line.
void RimFence(Transform* parent, float rim, float ladderX) {
  constexpr Color kWood{0.58f, 0.38f, 0.21f, 1};
  constexpr float kGap = 0.55f;  // half the opening at the ladder
  constexpr float kRail = 0.1f, kHeight = 0.7f;
  GameObject* fence = Child("RimFence", parent, {0, rim, 0});
  Transform* f = fence->transform();
  const float e = kHoleHalf + 0.5f * kRim, len = 2 * (kHoleHalf + kRim);
  // The far side in two pieces either side of the ladder.
  const float left = ladderX - kGap + 0.5f * len, right = 0.5f * len - ladderX - kGap;
  const float y = kHeight - 0.5f * kRail;
  Shape(PrimitiveType::Box, "Rail", f, kWood, {-0.5f * len + 0.5f * left, y, e}, {left, kRail, kRail});
  Shape(PrimitiveType::Box, "Rail", f, kWood, {0.5f * len - 0.5f * right, y, e}, {right, kRail, kRail});
  Shape(PrimitiveType::Box, "Rail", f, kWood, {0, y, -e}, {len, kRail, kRail});
  for (float x : {-e, e}) Shape(PrimitiveType::Box, "Rail", f, kWood, {x, y, 0}, {kRail, kRail, len});
  // Posts at the corners, every unit along the sides and at the opening's edges.
  const float postAt[] = {-e, -1.5f, -0.5f, 0.5f, e};
  for (float a : postAt)
    for (const Vector3& at : {Vector3{a, 0, -e}, Vector3{-e, 0, a}, Vector3{e, 0, a}})
      Shape(PrimitiveType::Box, "Post", f, kWood, at + Vector3{0, 0.5f * kHeight, 0}, {0.14f, kHeight, 0.14f});
  for (float x : {-e, -1.5f, ladderX - kGap, ladderX + kGap, e})
    Shape(PrimitiveType::Box, "Post", f, kWood, {x, 0.5f * kHeight, e}, {0.14f, kHeight, 0.14f});
}

// The ground around the hole: one framed slab (its look is the land's surface
// material, set by the land) and four solid boxes to walk on.
DigPlane* BuildGround(Transform* land) {
  GameObject* go = Child("DigSurface", land, {0, kGroundTop, 0});
  auto* surface = go->AddComponent<DigPlane>();
  GameObject* slab = GameObject::Create("Ground", go->transform());
  slab->AddComponent<MeshFilter>()->SetMesh(MakeHoleFrame(kHoleHalf, kGroundHalf - kHoleHalf, kGroundTop));
  surface->planeBlock = slab->AddComponent<MeshRenderer>();
  const float mid = 0.5f * (kGroundHalf + kHoleHalf), width = kGroundHalf - kHoleHalf;
  Solid("GroundN", go->transform(), {0, -0.5f, mid}, {2 * kGroundHalf, 1, width});
  Solid("GroundS", go->transform(), {0, -0.5f, -mid}, {2 * kGroundHalf, 1, width});
  Solid("GroundE", go->transform(), {mid, -0.5f, 0}, {width, 1, 2 * kHoleHalf});
  Solid("GroundW", go->transform(), {-mid, -0.5f, 0}, {width, 1, 2 * kHoleHalf});
  return surface;
}

// The depth sign: "DEPTH n" and one line per depth mark with its lock icons.
DepthInfo* BuildDepthSign(Transform* land, Vector3 local) {
  GameObject* go = Child("DepthInfo", land, local);
  Shape(PrimitiveType::Box, "Post", go->transform(), {0.45f, 0.32f, 0.2f, 1}, {0, 0.8f, 0.05f}, {0.15f, 1.6f, 0.1f});
  MarkSign(
      Shape(PrimitiveType::Box, "Board", go->transform(), {0.25f, 0.22f, 0.3f, 1}, {0, 1.9f, 0}, {2.6f, 1.7f, 0.08f}));
  auto* info = go->AddComponent<DepthInfo>();
  info->depthTxt = Label(go->transform(), "DEPTH 0", {0, 2.45f, -0.06f}, 0.36f, {1, 0.9f, 0.4f, 1});
  for (size_t i = 0; i < 3; ++i) {
    const float y = 2.0f - 0.45f * static_cast<float>(i);
    info->unlockTxtList[i] = Label(go->transform(), "", {0.2f, y, -0.06f}, 0.26f);
    info->unlockIconList[i] = Shape(PrimitiveType::Sphere, "Unlocked", go->transform(), {0.3f, 0.9f, 0.35f, 1},
                                    {-1.05f, y, -0.08f}, {0.22f, 0.22f, 0.05f});
    info->lockedIconList[i] = Shape(PrimitiveType::Box, "Locked", go->transform(), {0.55f, 0.55f, 0.6f, 1},
                                    {-1.05f, y, -0.08f}, {0.2f, 0.2f, 0.05f});
  }
  return info;
}

}  // namespace

Land* BuildLand(Transform& parent, int landIdx, const Vector3& origin) {
  const std::string n = std::to_string(landIdx + 1);
  GameObject* root = Child(("Land" + n).c_str(), &parent, origin);
  Transform* t = root->transform();
  auto* land = root->AddComponent<Land>();
  land->landIdx = landIdx;
  root->AddComponent<LayerFinishShow>();

  // The hole: layer group with layer 0 (the surface layer, its tiles at the ground's height).
  GameObject* group = Child("DigGroup", t, {0, 0, 0});
  land->digGroup = group->transform();
  GameObject* first = BuildFirstLayer();
  first->transform()->SetParent(group->transform(), false);
  first->transform()->SetLocalPosition({0, kGroundTop, 0});
  land->firstDigPlane = first->GetComponent<DigPlane>();
  // Layer 0 is authored: its tiles wear the land's light tile look (the land
  // colours only the layers it makes).
  if (Material* tileLook = Resources::Load<Material>("Entities/Materials/Land" + n + "/TileLight"))
    for (DigTile* tile : first->GetComponentsInChildren<DigTile>(true)) tile->SetMat(tileLook->shared_from_this());
  land->digPlane = Resources::Load<GameObject>(kDigPlanePath);
  land->digEmptyPlane = Resources::Load<GameObject>(kDigEmptyPlanePath);
  land->depthShow = Resources::Load<GameObject>(kDepthShowPath);
  land->digSurface = BuildGround(t);
  land->meshGroup = Child("MeshGroup", t, {0, 0, 0})->transform();
  land->digMesh = Resources::Load<GameObject>(kDigMeshPath);

  // Colliders. Once the land is dug its rim stands 1.5 above the ground (so
  // walkers keep out of the hole; the ladder and the elevator take them in)
  // and 2 below it. The walls that follow the current layer stand from half a
  // layer under its floor to 1.5 above it (the land lowers them from depth 3
  // on); until then they lie under the ground, so that a new land's first
  // layer, level with the ground, can be walked onto from any side.
  land->innerCollide = HoleWalls("InnerCollide", t, kGroundTop + 1.5f, 3.5f);
  // Shown with the rim's walls, once the land is dug.
  RimFence(land->innerCollide->transform(), kGroundTop - land->innerCollide->transform()->localPosition().y,
           kLadderFootLocal.x);
  land->dynamicInnerCollide = HoleWalls("DynamicInnerCollide", t, kGroundTop - 0.05f, 1.95f)->transform();
  // Under the three layers whose tiles are out (current and two below).
  land->dynamicCollide = Solid("DynamicCollide", t, {0, kGroundTop - 1.5f - 0.15f, 0}, {5, 0.3f, 5})->transform();

  // "Depth n" on the far wall just above the current layer.
  land->digDepthTxt = Label(group->transform(), "Depth 0", {0, 0.85f, kHoleHalf - 0.05f}, 0.35f);
  MarkSign(land->digDepthTxt.get(), "Depth 0000", 0.35f);

  // Ways in and out (the transit builders keep their own positions).
  const LadderLinks ladder = BuildLadder(*group->transform());
  land->ladderTop = ladder.ladderTop;
  land->ladderBottom = ladder.ladderBottom;
  land->elevator = BuildElevator(*group->transform());
  land->enterCaveTrigger = BuildEnterCaveTrigger(*group->transform());
  // The entrance spans the plot's near edge, where the path from the previous land arrives.
  BuildEnterLand(*t, {0, kGroundTop + 1.f, 0}, {2 * kGroundHalf, 2.f, 2 * kGroundHalf}, *land);

  // Items and treasures.
  land->digMine = Resources::Load<GameObject>(kMinePath);
  land->diamondStone = Resources::Load<GameObject>(kDiamondStonePath);
  land->goldStone = Resources::Load<GameObject>(kGoldStonePath);
  land->magnet = Resources::Load<GameObject>(kMagnetPath);
  for (int k = 0; k < kTreasuresPerLand; ++k)
    land->treasureObjs.emplace_back(Resources::Load<GameObject>(TreasurePath(landIdx, k)));

  // The trading sites either side of the hole's near half (the workers' first
  // drop point stands in the sell region), the other sites as scenery, the
  // depth sign and the trees. The following camera stops at its near limit
  // while the player is on the near side of the plot, so the sites stand no
  // nearer than this, where a player selling there is still well in view.
  const float g = kGroundTop;
  const Vector3 sellAt{-6.5f, g, -3.5f}, blackAt{6.5f, g, -3.5f};
  land->sellRegion = BuildSellRegion(*t, sellAt);
  land->blackRegion = BuildBlackRegion(*t, blackAt);
  land->monumentRegion = BuildMonumentRegion(*t, {0, g + 0.4f, 8.5f})->gameObject();
  // The pads and what they open: worker shop, pet shop, the monument's plinth
  // (the monument site stands on it) and the bridge to the next land.
  BuildUnlockPads(*land, land->monumentRegion.get(), landIdx == 7);
  // Far enough in from the plot's left side that the first screen shows it whole.
  land->depthInfo = BuildDepthSign(t, {-2.9f, g, 4.4f});
  const Vector3 treeAt[6] = {{-11, g, -11}, {11, g, -11}, {-11, g, 11}, {11, g, 11}, {-11.5f, g, -1}, {4, g, 11.5f}};
  for (const Vector3& at : treeAt) land->treePosArray.emplace_back(Child("TreePos", t, at)->transform());

  land->baseWorker = Resources::Load<GameObject>(kWorkerPath);
  land->workerBornPos = Child("WorkerBornPos", t, {-3.5f, g, -4})->transform();
  // The first trip leads round the hole's left side to its far side, where the ladder stands.
  land->workerTarget1 = Child("WorkerTarget1", t, {-3.8f, g, 3.6f})->transform();
  land->workerTarget2 = Child("WorkerTarget2", t, {0, g, 3.8f})->transform();
  land->workerDrop1 = Child("WorkerDrop1", t, sellAt)->transform();
  land->workerDrop2 = Child("WorkerDrop2", t, {0, g, 8.5f})->transform();
  land->streetCenter = Child("StreetCenter", t, {0, g, -8})->transform();
  // Last: the guidance points at what was built above.
  BuildGuidance(*land, landIdx == 7);
  return land;
}

}  // namespace zv::content
