#include "content/transit/Transit.h"

#include "content/world/SceneBits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "game/world/Elevator.h"
#include "game/world/ElevatorBottom.h"
#include "game/world/ElevatorStage.h"
#include "game/world/EnterCaveTrigger.h"
#include "game/world/EnterLand.h"
#include "game/world/LadderEntry.h"
#include "game/world/Land.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

// Sizes in units. A character's capsule is 0.6 wide and 1.2 tall (feet at its origin).
// A ladder entry: the width of the ladder, two steps deep, so that a character
// climbing at the foot's hold point (0.3 in front of the foot) reaches the top
// entry standing 0.5 behind the foot.
constexpr Vector3 kEntrySize{0.9f, 1.2f, 1.2f};
constexpr Vector3 kStageSize{1.2f, 1.2f, 1.4f};  // an elevator stage: the platform and a step in front of it
constexpr Vector3 kPlatformSize{1.0f, 0.1f, 1.0f};
constexpr float kLadderTopBack = 0.5f;  // the top entry stands this far behind the foot, on the rim
constexpr float kHoleInner = 4.8f;      // the cave trigger: the hole's 5 units less a rim, so the rim is outside

// A flat colour shared by every land's pieces while any of them lives (a new
// run makes it again).
std::shared_ptr<Material> Shared(std::weak_ptr<Material>& cache, Color color) {
  auto m = cache.lock();
  if (!m) cache = m = Material::Create(ShaderKind::Lit, color);
  return m;
}

std::shared_ptr<Material> Wood() {
  static std::weak_ptr<Material> cache;
  return Shared(cache, {0.55f, 0.36f, 0.2f, 1});
}

std::shared_ptr<Material> Steel() {
  static std::weak_ptr<Material> cache;
  return Shared(cache, {0.62f, 0.66f, 0.72f, 1});
}

std::shared_ptr<Material> MarkYellow() {
  static std::weak_ptr<Material> cache;
  return Shared(cache, {0.95f, 0.78f, 0.18f, 1});
}

// Dark wood with one light rung across it, repeated down the ladder.
std::shared_ptr<Material> RungBoard() {
  constexpr int kW = 8, kH = 16;
  auto tex = Texture2D::Create(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool rung = y >= 5 && y <= 8;
      tex->SetPixel32(x, y, rung ? Color32{168, 112, 62, 255} : Color32{92, 58, 32, 255});
    }
  tex->wrapMode = TextureWrapMode::Repeat;
  tex->Apply();
  auto m = Material::Create(ShaderKind::Lit);
  m->SetMainTexture(tex);
  return m;
}

GameObject* Piece(const char* name, Transform* parent, const Vector3& local, const Vector3& size,
                  std::shared_ptr<Material> mat) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(local);
  go->AddComponent<MeshFilter>()->SetMesh(Primitives::MakeBox(size));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(mat));
  return go;
}

// The marking on the ground where a stage greets riders: a child of the stage,
// so it shows exactly while the stage is open.
void StageMark(GameObject& stage, float z) {
  Piece("Mark", stage.transform(), {0, 0.012f, z}, {1.0f, 0.02f, 0.45f}, MarkYellow());
}

GameObject* Platform(Transform* parent) {
  return Piece("Platform", parent, {0, kPlatformSize.y / 2, 0}, kPlatformSize, Steel());
}

}  // namespace

LadderLinks BuildLadder(Transform& parent, const Vector3& footLocal) {
  GameObject* ladder = GameObject::Create("Ladder", &parent);
  ladder->transform()->SetLocalPosition(footLocal);

  GameObject* top = TriggerBox("LadderTop", ladder->transform(), {0, 0, kLadderTopBack}, kEntrySize);
  top->AddComponent<LadderEntry>()->enterType = ClimbState::EnterTop;
  GameObject* bottom = TriggerBox("LadderBottom", ladder->transform(), {0, 0, 0}, kEntrySize);
  auto* bottomEntry = bottom->AddComponent<LadderEntry>();
  bottomEntry->enterType = ClimbState::EnterBottom;

  // Two rails and a back board hanging from the rim against the wall.
  GameObject* rails = GameObject::Create("Rails", ladder->transform());
  rails->transform()->SetLocalPosition({0, 1.f, 0.25f});
  for (float x : {-0.35f, 0.35f}) Piece("Rail", rails->transform(), {x, -0.5f, 0}, {0.08f, 1.f, 0.08f}, Wood());
  GameObject* board = Piece("Board", rails->transform(), {0, -0.5f, 0.05f}, {0.7f, 1.f, 0.03f}, RungBoard());
  bottomEntry->rails = rails->transform();
  bottomEntry->rungs = board->GetComponent<MeshRenderer>();
  bottomEntry->rungsPerUnit = 3.f;  // a rung every third of a unit: six to a character's height
  bottomEntry->SetDepth(0);
  return {top->transform(), bottom->transform()};
}

Elevator* BuildElevator(Transform& parent, const Vector3& local) {
  GameObject* go = GameObject::Create("Elevator", &parent);
  go->transform()->SetLocalPosition(local);
  auto* elevator = go->AddComponent<Elevator>();

  GameObject* stage = TriggerBox("StageTop", go->transform(), {0, 0, 0}, kStageSize, {0, 0, 0.3f});
  StageMark(*stage, 0.85f);  // on the rim behind the shaft
  auto* stageTop = stage->AddComponent<ElevatorStage>();
  stageTop->stageType = ElevatorStage::StageType::Top;
  stageTop->elevator = elevator;
  elevator->stageTop = stageTop;
  elevator->platform = Platform(go->transform());

  // The gantry over the top stop and the shaft rails running down to the stop in use.
  for (float x : {-0.6f, 0.6f}) Piece("Post", go->transform(), {x, 1.1f, 0.5f}, {0.12f, 2.2f, 0.12f}, Steel());
  Piece("Beam", go->transform(), {0, 2.2f, 0.5f}, {1.35f, 0.15f, 0.15f}, Steel());
  GameObject* shaft = GameObject::Create("Shaft", go->transform());
  for (float x : {-0.6f, 0.6f}) Piece("Guide", shaft->transform(), {x, -0.5f, 0.5f}, {0.1f, 1.f, 0.1f}, Steel());
  elevator->shaft = shaft->transform();

  go->SetActive(false);  // shown from depth 100 on
  return elevator;
}

ElevatorBottom* AddElevatorStop(GameObject& layer) {
  GameObject* go = GameObject::Create("ElevatorBottom", layer.transform());
  go->transform()->SetLocalPosition({kElevatorLocal.x, 0, kElevatorLocal.z});
  auto* stop = go->AddComponent<ElevatorBottom>();
  // The stage reaches out in front of the platform (-z, into the hole), where riders come from.
  GameObject* stage = TriggerBox("StageBottom", go->transform(), {0, 0, 0}, kStageSize, {0, 0, -0.3f});
  StageMark(*stage, -0.85f);  // on the floor in front of the platform
  auto* stageBottom = stage->AddComponent<ElevatorStage>();
  stageBottom->stageType = ElevatorStage::StageType::Bottom;
  stop->stageBottom = stageBottom;
  stop->platform = Platform(go->transform());
  go->SetActive(false);  // hidden until the elevator reaches this far
  return stop;
}

GameObject* BuildEnterCaveTrigger(Transform& digGroup) {
  // Its top lies 0.3 above layer 0's floor: a player standing on the first
  // layer is in the hole, one on the rim around it is not.
  constexpr float kLayer = Land::LAYER_HEIGHT;
  GameObject* go = GameObject::Create("EnterCaveTrigger", &digGroup);
  go->SetLayer(WorldLayers::Trigger);
  go->transform()->SetLocalPosition({0, 0.5f + 0.3f, 0});
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize({kHoleInner, kLayer, kHoleInner});
  box->SetCenter({0, -kLayer / 2, 0});
  box->SetIsTrigger(true);
  go->AddComponent<EnterCaveTrigger>();
  return go;
}

EnterLand* BuildEnterLand(Transform& parent, const Vector3& local, const Vector3& size, Land& owner) {
  GameObject* go = TriggerBox("EnterLand", &parent, local, size);
  auto* entrance = go->AddComponent<EnterLand>();
  entrance->land = &owner;
  return entrance;
}

}  // namespace zv::content
