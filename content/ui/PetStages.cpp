// The pet stages: for each land, its six pets standing in a three-by-two grid
// before a backdrop, filmed by an orthographic camera into the texture every
// pet picture is cut from (three cells of 0.26 of its width a row, two rows).
// They stand far below the world, out of every other camera's sight.
#include "content/characters/PetModels.h"
#include "content/ui/ScreenParts.h"
#include "content/world/LandLooks.h"
#include "content/world/SceneBits.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/ui/PetInShopAnimation.h"
#include "game/world/WorldLayers.h"

namespace zv::content::ui {
namespace {

constexpr float kStageHeight = 2.f;  // world units the camera sees top to bottom (its width is twice that)
constexpr float kCellWidth = 0.26f;  // of the texture's width
constexpr float kPetScale = 0.62f;
constexpr Vector3 kStagesAt{0, -1000, 0};
constexpr float kStageSpacing = 20.f;

// The centre of pet `id`'s cell in the stage's own units (y up, origin in the
// middle). The camera looks back along -z, so the picture's left is the
// stage's +x: column 0, at the picture's left, stands at the stage's right.
Vector2 CellCentre(int id) {
  const int row = id >= 3 ? 1 : 0, column = id - 3 * row;
  const float width = 2.f * kStageHeight;
  return {0.5f * width - (kCellWidth * (float(column) + 0.5f)) * width, -0.5f * kStageHeight + 0.5f + float(row)};
}

}  // namespace

std::vector<PetInShopAnimation*> BuildPetStages() {
  std::vector<PetInShopAnimation*> stages;
  GameObject* all = GameObject::Create("PetStages");
  all->transform()->SetPosition(kStagesAt);
  for (int land = 0; land < 8; ++land) {
    GameObject* holder =
        Child(("Stage" + std::to_string(land + 1)).c_str(), all->transform(), {kStageSpacing * float(land), 0, 0});
    holder->SetActive(false);  // wakes with its links in place
    auto* show = holder->AddComponent<PetInShopAnimation>();
    GameObject* stage = Child("Stage", holder->transform(), {0, 0, 0});
    show->stage = stage;
    for (int id = 0; id < 6; ++id) {
      const Vector2 c = CellCentre(id);
      GameObject* pet = BuildPetModel(land, id, stage->transform());
      if (!pet) continue;
      pet->transform()->SetLocalPosition({c.x, c.y - 0.42f, 0});
      pet->transform()->SetLocalScale(Vector3(kPetScale));
      pet->transform()->SetLocalEulerAngles({0, 35, 0});  // facing +z, the camera, three quarters on
      if (auto* capsule = pet->GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
      show->animators.emplace_back(pet->GetComponent<Animator>());
    }
    GameObject* eye = Child("StageCamera", stage->transform(), {0, 0, 6});
    eye->transform()->SetLocalEulerAngles({0, 180, 0});  // looking back along -z at the pets' faces
    auto* cam = eye->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 0.5f * kStageHeight;
    cam->nearClipPlane = 1;
    cam->farClipPlane = 12;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->cullingMask = 1u << WorldLayers::Default;
    cam->depth = -5;  // before the screen's cameras, which show its picture
    const Color ground = PaletteOf(land).ground;
    cam->backgroundColor = {0.55f + 0.4f * ground.r, 0.55f + 0.4f * ground.g, 0.55f + 0.4f * ground.b, 1};
    show->_camera = cam;
    holder->SetActive(true);
    stages.push_back(show);
  }
  return stages;
}

}  // namespace zv::content::ui
