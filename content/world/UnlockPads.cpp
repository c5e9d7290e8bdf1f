#include "content/world/UnlockPads.h"

#include <string>

#include "content/world/SceneBits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "game/sites/UnlockItem.h"
#include "game/sites/UnlockLand.h"
#include "game/sites/UnlockRegion.h"
#include "game/ui/EnterPetShop.h"
#include "game/ui/OpenEmployMenu.h"
#include "game/world/Land.h"

namespace zv::content {
namespace {

constexpr float kGround = 0.5f;      // the surface characters walk on, land-local
constexpr float kPlotHalf = 13.f;    // the plot is 26 x 26
constexpr float kGap = 8.f;          // between neighbouring plots (the bridge's span)
constexpr float kBridgeHalf = 1.5f;  // the bridge is 3 wide
constexpr float kSunk = 3.f;         // how far a locked bridge waits below the ground
constexpr float kPadSize = 1.8f;     // the ring's diameter and the trigger's width
constexpr float kBarrierHeight = 3.f;

constexpr Color kWood{0.58f, 0.38f, 0.21f, 1};
constexpr Color kStone{0.72f, 0.7f, 0.66f, 1};
constexpr Color kGold{1.f, 0.8f, 0.25f, 1};
constexpr Color kRingLit{1.f, 0.78f, 0.15f, 1};
constexpr Color kRingBack{0.15f, 0.13f, 0.12f, 0.55f};

// The ring material every pad copies: lit gold over a dark back.
std::shared_ptr<Material> RingMaterial() {
  static std::weak_ptr<Material> shared;
  if (auto m = shared.lock()) return m;
  auto m = Material::Create(ShaderKind::Ring, kRingLit);
  m->SetColor("_BackColor", kRingBack);
  m->SetFloat("_InnerRadius", 0.78f);
  m->SetFloat("_Arc2", 360.f);
  m->SetRenderQueue(kTransparentQueue);
  shared = m;
  return m;
}

// A coin lying flat: a gold disc with a darker rim.
void FlatCoin(Transform* parent, Vector3 local, float diameter) {
  Shape(PrimitiveType::Cylinder, "Coin", parent, kGold, local, {diameter, 0.05f, diameter});
}

// The sparkles that burst when a facility opens (shown with its effect group).
GameObject* Sparkles(Transform* parent, Vector3 local) {
  GameObject* group = Child("Effects", parent, local);
  if (const GameObject* star = Resources::Load<GameObject>("Effects/Star_Big")) {
    GameObject* burst = Instantiate(star, group->transform());
    burst->transform()->SetLocalScale(Vector3(2.f));
    if (auto* ps = burst->GetComponent<ParticleSystem>()) ps->main.playOnAwake = true;
  }
  return group;
}

// A pad at `local` (feet level) for unlock type `type`.
UnlockRegion* BuildPad(Land& land, int type, Vector3 local) {
  GameObject* go =
      TriggerBox(("UnlockRegion" + std::to_string(type)).c_str(), land.transform(), local, {kPadSize, 2.f, kPadSize});
  Transform* t = go->transform();
  auto* pad = go->AddComponent<UnlockRegion>();
  pad->unlockType = type;
  pad->unlockCollider = go->GetComponent<BoxCollider>();
  pad->originfillMat = RingMaterial();

  // The price sign: the ring lying on the ground, the price in it, a coin beside.
  GameObject* coins = Child("CoinGroup", t, {0, 0, 0});
  pad->coinGroup = coins;
  GameObject* ring = Child("Ring", coins->transform(), {0, 0.04f, 0});
  ring->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* sprite = ring->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::Create(Texture2D::whiteTexture(), {0, 0, 4, 4}, {0.5f, 0.5f}, 4.f / kPadSize));
  pad->progressBar = sprite;
  GameObject* price = Child("Price", coins->transform(), {0, 0.06f, 0});
  price->transform()->SetLocalEulerAngles({70, 0, 0});
  pad->unlockTxt = Label(price->transform(), "0", {0, 0.12f, 0}, 0.42f, {1, 1, 1, 1});
  FlatCoin(coins->transform(), {0, 0.06f, -0.55f}, 0.36f);

  // The depth sign, for a pad that waits for the land to be dug deeper.
  GameObject* depth = Child("DepthGroup", t, {0, 0, 0});
  pad->depthGroup = depth;
  Shape(PrimitiveType::Cylinder, "Plate", depth->transform(), {0.3f, 0.3f, 0.34f, 1}, {0, 0.03f, 0},
        {kPadSize, 0.03f, kPadSize});
  GameObject* depthFace = Child("Text", depth->transform(), {0, 0.06f, 0});
  depthFace->transform()->SetLocalEulerAngles({70, 0, 0});
  pad->depthTxt = Label(depthFace->transform(), "DEPTH 50", {0, 0.1f, 0}, 0.3f, {1, 0.9f, 0.4f, 1});
  depth->SetActive(false);
  land.unlockRegionList.emplace_back(pad);
  return pad;
}

// A facility at `local` that rises when its pad is paid: a root (the item),
// its building group and sparkles. The building is `build`'s to fill.
template <class BuildFn>
UnlockItem* Facility(Land& land, const char* name, Vector3 local, BuildFn build) {
  GameObject* go = Child(name, land.transform(), local);
  auto* item = go->AddComponent<UnlockItem>();
  GameObject* building = Child("Building", go->transform(), {0, 0, 0});
  item->buildingGroup = building->transform();
  build(building->transform());
  item->effectGroup = Sparkles(go->transform(), {0, 0.5f, -1.2f});
  return item;
}

// A small house: walls, a pitched roof, a door and a name board over it.
void House(Transform* t, Color wall, Color roof, const char* name) {
  Shape(PrimitiveType::Box, "Walls", t, wall, {0, 0.9f, 0.4f}, {2.8f, 1.8f, 2.2f});
  for (float side : {-1.f, 1.f}) {
    GameObject* half = Shape(PrimitiveType::Box, "Roof", t, roof, {side * 0.75f, 2.15f, 0.4f}, {1.75f, 0.12f, 2.5f});
    half->transform()->SetLocalEulerAngles({0, 0, -side * 32.f});
  }
  Shape(PrimitiveType::Box, "Door", t, kWood, {0, 0.6f, -0.72f}, {0.7f, 1.2f, 0.06f});
  Shape(PrimitiveType::Box, "Board", t, {0.97f, 0.94f, 0.85f, 1}, {0, 1.55f, -0.74f}, {1.9f, 0.42f, 0.05f});
  Label(t, name, {0, 1.55f, -0.78f}, 0.3f, {0.2f, 0.15f, 0.1f, 1})->outlineWidth = 0.f;
}

// A doorstep trigger under a facility's building: the hook its menu attaches to.
GameObject* Doorstep(Transform* building, const char* name) {
  return TriggerBox(name, building, {0, 0, -1.5f}, {1.6f, 2.f, 1.2f});
}

}  // namespace

void BuildUnlockPads(Land& land, GameObject* monumentSite, bool last) {
  const float g = kGround;
  // Worker shop (west) and pet shop (east) with their pads in front; the
  // monument's plinth at the far end with its pad on the way to it.
  UnlockRegion* workers = BuildPad(land, 0, {-8.5f, g, 0.6f});
  workers->unlockItem = Facility(land, "WorkerShop", {-8.5f, g, 3.6f}, [](Transform* b) {
    House(b, {0.55f, 0.7f, 0.95f, 1}, {0.22f, 0.35f, 0.7f, 1}, "WORKERS");
    Doorstep(b, kEmployTriggerName)->AddComponent<OpenEmployMenu>();  // walking in opens the hiring menu
  });
  UnlockRegion* pets = BuildPad(land, 1, {8.5f, g, 0.6f});
  pets->unlockItem = Facility(land, "PetShop", {8.5f, g, 3.6f}, [](Transform* b) {
    House(b, {0.98f, 0.72f, 0.82f, 1}, {0.85f, 0.35f, 0.55f, 1}, "PETS");
    Doorstep(b, kPetShopTriggerName)->AddComponent<EnterPetShop>();  // walking in opens the shop
  });
  UnlockRegion* monument = BuildPad(land, 2, {0, g, 5.6f});
  monument->unlockItem = Facility(land, "MonumentPlinth", {0, g, 8.5f}, [monumentSite](Transform* b) {
    Shape(PrimitiveType::Cylinder, "Step", b, kStone, {0, 0.1f, 0}, {3.4f, 0.1f, 3.4f});
    Shape(PrimitiveType::Cylinder, "Plinth", b, {0.8f, 0.78f, 0.74f, 1}, {0, 0.3f, 0}, {2.4f, 0.2f, 2.4f});
    if (monumentSite) {
      monumentSite->transform()->SetParent(b, false);
      monumentSite->transform()->SetLocalPosition({0, 0.4f, 0});  // on the plinth
    }
  });
  if (last) return;

  // The bridge: its deck waits sunk in the gap; a barrier closes the plot's
  // opening until the deck is up, so nothing walks into the gap.
  UnlockRegion* bridge = BuildPad(land, 3, {10.6f, g, -3.f});
  GameObject* anchor = Child("BridgeAnchor", land.transform(), {kPlotHalf + 0.5f * kGap, g, 0});
  GameObject* way = Child("BridgeWay", anchor->transform(), {0, -kSunk, 0});
  // The deck (it takes the land's surface look) and the floor walked on, a
  // little longer than the gap so that it meets both plots' ground.
  const Vector3 deckSize{kGap + 0.6f, 0.2f, 2 * kBridgeHalf};
  Shape(PrimitiveType::Box, "Bridge", way->transform(), kWood, {0, -0.1f, 0}, deckSize);
  GameObject* floor = Child("Floor", way->transform(), {0, -0.1f, 0});
  floor->AddComponent<BoxCollider>()->SetSize(deckSize);
  for (float z : {-kBridgeHalf, kBridgeHalf})
    for (float x : {-0.5f * kGap, -0.25f * kGap, 0.f, 0.25f * kGap, 0.5f * kGap})
      Shape(PrimitiveType::Box, "Post", way->transform(), kWood, {x, 0.45f, z}, {0.15f, 0.9f, 0.15f});
  for (float z : {-kBridgeHalf, kBridgeHalf})
    Shape(PrimitiveType::Box, "Rail", way->transform(), {0.7f, 0.5f, 0.3f, 1}, {0, 0.85f, z}, {kGap, 0.1f, 0.1f});
  bridge->unlockBridge = way->transform();

  GameObject* barrier = Child("BridgeBarrier", land.transform(), {kPlotHalf + 0.15f, g, 0});
  auto* wall = barrier->AddComponent<BoxCollider>();
  wall->SetSize({0.3f, kBarrierHeight, 2 * kBridgeHalf + 0.2f});
  wall->SetCenter({0, 0.5f * kBarrierHeight, 0});
  barrier->SetTag("Wall");
  for (float y : {0.35f, 0.8f})
    Shape(PrimitiveType::Box, "Plank", barrier->transform(), {0.9f, 0.2f, 0.15f, 1}, {0, y, 0},
          {0.12f, 0.22f, 2 * kBridgeHalf + 0.2f});
  for (float z : {-kBridgeHalf, kBridgeHalf})
    Shape(PrimitiveType::Box, "Post", barrier->transform(), kWood, {0, 0.5f, z}, {0.16f, 1.f, 0.16f});
  bridge->lockedFence = barrier;
}

void LinkBridge(Land& land, Land& next) {
  if (UnlockRegion* bridge = UnlockRegion::Find(land, 3))
    bridge->unlockItem = next.gameObject()->AddComponent<UnlockLand>();
}

}  // namespace zv::content
