#include "content/world/LandTemplates.h"

#include <array>
#include <cstdint>
#include <string>

#include "content/transit/Transit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "game/world/DepthShow.h"
#include "game/world/DigBlock.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/DigTrigger.h"
#include "game/world/ElevatorBottom.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

constexpr float kLayerHeight = 0.5f;
constexpr float kTileGap = 0.04f;  // a thin seam between tiles so the 5 x 5 grid reads from above

void AppendBox(Mesh& into, Vector3 size, Vector3 at) {
  const auto box = Primitives::MakeBox(size);
  const auto base = static_cast<uint32_t>(into.vertices.size());
  for (MeshVertex v : box->vertices) {
    v.position += at;
    into.vertices.push_back(v);
  }
  for (uint32_t i : box->indices) into.indices.push_back(base + i);
}

GameObject* MeshObject(const char* name, Transform* parent, std::shared_ptr<const Mesh> mesh) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
  go->AddComponent<MeshRenderer>();
  return go;
}

std::shared_ptr<const Mesh> TileMesh() {
  static const std::shared_ptr<const Mesh> mesh = Primitives::MakeBox({1 - kTileGap, kLayerHeight, 1 - kTileGap});
  return mesh;
}

// The walls of one layer, seen from inside the hole.
std::shared_ptr<const Mesh> LayerWallMesh() {
  static const std::shared_ptr<const Mesh> mesh = MakeHoleLining(kHoleHalf, kLayerHeight);
  return mesh;
}

// 25 tiles, ids 0..24 row by row from the near left corner (x and z -2..2),
// each a solid box with its item anchor (first child) and its dig trigger.
void BuildTiles(Transform* block) {
  for (int id = 0; id < 25; ++id) {
    const float x = static_cast<float>(id % 5) - 2.f, z = static_cast<float>(id / 5) - 2.f;
    GameObject* tile = MeshObject(("Tile" + std::to_string(id)).c_str(), block, TileMesh());
    // The tile's centre half a layer below the layer's top.
    tile->transform()->SetLocalPosition({x, -0.5f * kLayerHeight, z});
    tile->AddComponent<BoxCollider>()->SetSize({1, kLayerHeight, 1});
    tile->AddComponent<DigTile>();
    GameObject::Create("Items", tile->transform());
    GameObject* trigger = GameObject::Create("DigTrigger", tile->transform());
    trigger->SetLayer(WorldLayers::Trigger);
    // Just above the tile's top: feet walking onto the tile enter it.
    trigger->transform()->SetLocalPosition({0, 0.45f, 0});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetSize({0.9f, 0.4f, 0.9f});
    box->SetIsTrigger(true);
    trigger->AddComponent<DigTrigger>()->tile = tile->GetComponent<DigTile>();
  }
}

GameObject* BuildBlock(Transform* parent) {
  GameObject* go = parent ? GameObject::Create("DigBlock", parent) : GameObject::CreateTemplate("DigBlock");
  auto* block = go->AddComponent<DigBlock>();
  block->effectGroup = GameObject::Create("EffectGroup", go->transform())->transform();
  BuildTiles(go->transform());
  return go;
}

// A layer: side walls, the front slab standing in for the tiles, the elevator
// stop; the tiles come from the block template when the land needs them.
GameObject* BuildLayer(const char* name, bool empty) {
  GameObject* go = GameObject::CreateTemplate(name);
  auto* plane = go->AddComponent<DigPlane>();
  GameObject* walls = MeshObject("PlaneBlock", go->transform(), LayerWallMesh());
  walls->transform()->SetLocalPosition({0, 0, 0});
  plane->planeBlock = walls->GetComponent<MeshRenderer>();
  if (!empty) {
    static const std::shared_ptr<const Mesh> slabMesh = Primitives::MakeBox({5, kLayerHeight, 5});
    GameObject* slab = MeshObject("FrontBlock", go->transform(), slabMesh);
    slab->transform()->SetLocalPosition({0, -0.5f * kLayerHeight, 0});
    slab->SetActive(false);
    plane->frontBlock = slab;
  }
  plane->elevatorBottom = AddElevatorStop(*go);
  return go;
}

GameObject* BuildDepthShow() {
  GameObject* go = GameObject::CreateTemplate("DepthShow");
  auto* show = go->AddComponent<DepthShow>();
  // On the far wall of the hole, facing the camera above the near edge.
  GameObject* label = GameObject::Create("Depth", go->transform());
  label->transform()->SetLocalPosition({0, -0.25f, kHoleHalf - 0.02f});
  auto* text = label->AddComponent<TextMesh>();
  text->SetFontSize(0.45f);
  text->color = {1, 0.95f, 0.7f, 1};
  text->outlineWidth = 0.2f;
  show->depth = text;
  return go;
}

// A wall piece: the hole's walls for meshDepthUnit (200) layers, 100 units tall,
// so that finished layers far up cost one renderer per 200 of them.
GameObject* BuildDigMesh() {
  GameObject* go = GameObject::CreateTemplate("DigMesh");
  static const std::shared_ptr<const Mesh> mesh = [] {
    // Flush with the layers' own walls, so made and unmade finished layers meet without a step.
    auto m = MakeHoleLining(kHoleHalf, 100.f);
    for (MeshVertex& v : m->vertices) {
      // Centred on the object (the land places it by its centre).
      v.position.y += 50.f;
      // The land puts piece centres at -49.75 - 100 i: so this v makes each
      // unit of world height one repeat of the stripes, light over dark,
      // matching odd and even layers.
      if (v.normal.y == 0.f) v.uv.y = v.position.y + 0.25f;
    }
    m->RecalculateBounds();
    return m;
  }();
  go->AddComponent<MeshFilter>()->SetMesh(mesh);
  go->AddComponent<MeshRenderer>();
  return go;
}

// A low-poly tree in the land's colours: trunk and two or three crowns.
GameObject* BuildTree(int land) {
  GameObject* go = GameObject::CreateTemplate("Tree" + std::to_string(land + 1));
  static const auto trunkMat = Material::Create(ShaderKind::Lit, {0.45f, 0.30f, 0.18f, 1});
  GameObject* trunk = Primitives::Create(PrimitiveType::Cylinder, "Trunk", go->transform(), trunkMat);
  trunk->transform()->SetLocalScale({0.25f, 0.5f, 0.25f});
  trunk->transform()->SetLocalPosition({0, 0.5f, 0});
  constexpr std::array<Color, 8> leaves = {{{0.30f, 0.65f, 0.25f, 1},
                                            {0.45f, 0.70f, 0.20f, 1},
                                            {0.55f, 0.65f, 0.25f, 1},
                                            {0.20f, 0.50f, 0.30f, 1},
                                            {0.75f, 0.85f, 0.90f, 1},
                                            {0.85f, 0.45f, 0.20f, 1},
                                            {0.55f, 0.35f, 0.65f, 1},
                                            {0.35f, 0.35f, 0.40f, 1}}};
  const auto leafMat = Material::Create(ShaderKind::Lit, leaves[static_cast<size_t>(land)]);
  const int crowns = 2 + land % 2;
  for (int i = 0; i < crowns; ++i) {
    const PrimitiveType shape = land % 3 == 2 ? PrimitiveType::Box : PrimitiveType::Sphere;
    GameObject* crown = Primitives::Create(shape, "Crown", go->transform(), leafMat);
    const float s = 1.1f - 0.25f * static_cast<float>(i);
    crown->transform()->SetLocalScale({s, s, s});
    crown->transform()->SetLocalPosition({0, 1.2f + 0.55f * static_cast<float>(i), 0});
  }
  return go;
}

// Treasures: a chest, a crowned idol and a big crystal, tinted per land, each
// lying at the middle of its layer (their local position is the offset from
// the layer's top).
// A treasure's name is what the treasure popup shows the player.
GameObject* BuildTreasure(int land, int k) {
  static const char* const kNames[] = {"TREASURE CHEST", "GOLDEN IDOL", "GIANT CRYSTAL"};
  GameObject* go = GameObject::CreateTemplate(kNames[k % 3]);
  go->transform()->SetLocalPosition({0, -0.25f, 0});
  static const auto gold = Material::Create(ShaderKind::Lit, {1.0f, 0.78f, 0.2f, 1});
  static const auto wood = Material::Create(ShaderKind::Lit, {0.55f, 0.32f, 0.15f, 1});
  const float hue = static_cast<float>(land) / 8.f;
  const auto gem = Material::Create(ShaderKind::Lit, {0.4f + 0.6f * hue, 0.9f - 0.6f * hue, 1.0f - 0.3f * hue, 1});
  auto part = [&](PrimitiveType type, const std::shared_ptr<Material>& mat, Vector3 scale, Vector3 at) {
    GameObject* p = Primitives::Create(type, "Part", go->transform(), mat);
    p->transform()->SetLocalScale(scale);
    p->transform()->SetLocalPosition(at);
  };
  switch (k) {
    case 0:  // chest
      part(PrimitiveType::Box, wood, {0.8f, 0.4f, 0.5f}, {0, 0, 0});
      part(PrimitiveType::Box, gold, {0.84f, 0.08f, 0.54f}, {0, 0.12f, 0});
      part(PrimitiveType::Sphere, gem, {0.12f, 0.12f, 0.12f}, {0, 0.05f, -0.27f});
      break;
    case 1:  // idol
      part(PrimitiveType::Capsule, gold, {0.3f, 0.3f, 0.3f}, {0, 0, 0});
      part(PrimitiveType::Sphere, gem, {0.18f, 0.18f, 0.18f}, {0, 0.35f, 0});
      break;
    default:  // crystal
      part(PrimitiveType::Box, gem, {0.3f, 0.6f, 0.3f}, {0, 0.05f, 0});
      part(PrimitiveType::Box, gem, {0.2f, 0.4f, 0.2f}, {0.2f, -0.05f, 0.1f});
      break;
  }
  return go;
}

}  // namespace

std::shared_ptr<Mesh> MakeHoleFrame(float half, float thick, float height) {
  auto m = std::make_shared<Mesh>();
  const float len = 2 * (half + thick);
  const float y = -0.5f * height;
  AppendBox(*m, {len, height, thick}, {0, y, half + 0.5f * thick});
  AppendBox(*m, {len, height, thick}, {0, y, -half - 0.5f * thick});
  AppendBox(*m, {thick, height, 2 * half}, {half + 0.5f * thick, y, 0});
  AppendBox(*m, {thick, height, 2 * half}, {-half - 0.5f * thick, y, 0});
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<Mesh> MakeHoleLining(float half, float height) {
  // A box's four sides, turned inside out: normals reversed, triangles wound
  // the other way, so each is drawn from inside the box only.
  const auto box = Primitives::MakeBox({2 * half, height, 2 * half});
  auto m = std::make_shared<Mesh>();
  std::vector<uint32_t> kept(box->vertices.size(), UINT32_MAX);
  for (size_t i = 0; i < box->vertices.size(); ++i) {
    MeshVertex v = box->vertices[i];
    if (v.normal.y != 0.f) continue;  // no top, no bottom
    v.position.y -= 0.5f * height;
    v.normal = -v.normal;
    kept[i] = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back(v);
  }
  for (size_t t = 0; t + 2 < box->indices.size(); t += 3) {
    const uint32_t a = kept[box->indices[t]], b = kept[box->indices[t + 1]], c = kept[box->indices[t + 2]];
    if (a == UINT32_MAX || b == UINT32_MAX || c == UINT32_MAX) continue;
    m->indices.insert(m->indices.end(), {a, c, b});
  }
  m->RecalculateBounds();
  return m;
}

const char* TreasurePath(int landIdx, int k) {
  static const auto paths = [] {
    std::array<std::array<std::string, kTreasuresPerLand>, 8> p;
    for (int l = 0; l < 8; ++l)
      for (int i = 0; i < kTreasuresPerLand; ++i)
        p[static_cast<size_t>(l)][static_cast<size_t>(i)] =
            "Prefabs/Land/Treasure" + std::to_string(l + 1) + "_" + std::to_string(i + 1);
    return p;
  }();
  return paths[static_cast<size_t>(landIdx & 7)][static_cast<size_t>(k % kTreasuresPerLand)].c_str();
}

GameObject* BuildFirstLayer() {
  GameObject* go = GameObject::Create("DigPlane0");
  auto* plane = go->AddComponent<DigPlane>();
  plane->digBlock = BuildBlock(go->transform())->GetComponent<DigBlock>();
  plane->elevatorBottom = AddElevatorStop(*go);
  return go;
}

void RegisterLandTemplates() {
  Resources::RegisterPrefab(kDigPlanePath, [] { return BuildLayer("DigPlane", false); });
  Resources::RegisterPrefab(kDigEmptyPlanePath, [] { return BuildLayer("DigEmptyPlane", true); });
  Resources::RegisterPrefab(DigPlane::kBlockPath, [] {
    GameObject* go = BuildBlock(nullptr);
    // Copies start switched off: the layer shows them when they are reached.
    go->SetActive(false);
    return go;
  });
  Resources::RegisterPrefab(kDepthShowPath, BuildDepthShow);
  Resources::RegisterPrefab(kDigMeshPath, BuildDigMesh);
  for (int land = 0; land < 8; ++land) {
    Resources::RegisterPrefab("Prefabs/Common/Trees/Tree" + std::to_string(land + 1),
                              [land] { return BuildTree(land); });
    for (int k = 0; k < kTreasuresPerLand; ++k)
      Resources::RegisterPrefab(TreasurePath(land, k), [land, k] { return BuildTreasure(land, k); });
  }
}

}  // namespace zv::content
