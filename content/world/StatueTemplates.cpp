/*
 * Registers, for each land, a builder for its statue prefab and a loader for its statue data.
 * MakeStatus assembles the prefab: the animal's mesh with its palette material, an empty group for
 * the pieces, and a camera that sees only the statue's layer. It looks the data up under the same
 * StatusData path that the loader is registered with, so the two must stay in step.
 */
#include "content/world/StatueTemplates.h"

#include <memory>
#include <string>

#include "content/world/StatueModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameFormula.h"
#include "game/sites/MonumentRegion.h"
#include "game/sites/Status.h"

namespace zv::content {
namespace {

// The picture's camera: in front of the statue and a little above, framing a
// statue of up to about 3.2 units.
constexpr Vector3 kCameraAt{0, 2.1f, -6.2f};
constexpr Vector3 kCameraLooksAt{0, 1.4f, 0};

GameObject* MakeStatus(int land) {
  const std::string n = std::to_string(land + 1);
  GameObject* go = GameObject::CreateTemplate("Status" + n);
  auto* status = go->AddComponent<Status>();
  const StatueModel model = StatueModel::Load(land);

  GameObject* animal = GameObject::Create("Animal", go->transform());
  animal->SetLayer(Status::STATUE_LAYER);
  const std::shared_ptr<Mesh> mesh = model.BuildMesh();
  animal->AddComponent<MeshFilter>()->SetMesh(mesh);
  auto material = Material::Create(ShaderKind::Lit);
  material->SetMainTexture(StatueModel::Palette(land));
  auto* renderer = animal->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(material);
  status->mainAnimal = renderer;
  // Empty, the whole animal shows as a ghost; complete, all of it is solid.
  status->minSlice = mesh->bounds().min().y - 0.01f;
  // The margin puts both cuts just outside the mesh: one spanning y 0 to 2.4 gets -0.01 and 2.41.
  status->maxSlice = mesh->bounds().max().y + 0.01f;
  // Starts the cut at the bottom, so a new statue shows as not yet built.
  material->SetFloat("_Depth", status->minSlice);

  status->mineGroup = GameObject::Create("MineGroup", go->transform())->transform();
  // The shared_ptr built from an empty owner points at the data without keeping it alive; the
  // resource has to outlive the statue. The ore material below is truly shared instead.
  if (const auto* data = Resources::Load<StatusData>(StatusData::ResourcePath(land)))
    status->statusData = std::shared_ptr<const StatusData>(std::shared_ptr<const StatusData>{}, data);
  if (Material* ore = Resources::Load<Material>("Entities/Materials/Land" + n + "/MineLight"))
    status->mineMat = ore->shared_from_this();

  GameObject* camGo = GameObject::Create("StatusCamera", go->transform());
  camGo->transform()->SetLocalPosition(kCameraAt);
  camGo->transform()->LookAt(kCameraLooksAt);
  auto* cam = camGo->AddComponent<Camera>();
  // Must name the layer given to the animal above, or the picture comes out without it.
  cam->cullingMask = 1u << Status::STATUE_LAYER;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  cam->fieldOfView = 34.f;
  // The camera is about 6.2 units from the point it looks at, so the view ends nearly 8 units
  // behind that point.
  cam->farClipPlane = 14.f;  // the next land's statue stands far beyond
  status->statusCamera = cam;
  return go;
}

}  // namespace

void RegisterStatueTemplates() {
  for (int land = 0; land < GameFormula::kLandCount; ++land) {
    // The path counts from 1 while `land` counts from 0; the lambda copies `land` because it
    // outlives this pass of the loop.
    Resources::RegisterPrefab(MonumentRegion::kStatusPath + std::to_string(land + 1),
                              [land] { return MakeStatus(land); });
    const std::string path = StatusData::ResourcePath(land);
    Resources::Register<StatusData>(path, [path]() -> std::shared_ptr<StatusData> {
      // A missing file gives default data rather than a null pointer.
      const std::optional<std::string> text = Resources::LoadText(path);
      return text ? StatusData::FromJson(*text, path) : std::make_shared<StatusData>();
    });
  }
}

}  // namespace zv::content
