#include "content/ui/MainScreen.h"

#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MainScene.h"
#include "game/ui/SaveNotice.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

// Canvas units per unit of the pickup group: a gem flying at its largest
// (scale 30 on a stone one unit across) is a little larger than its icon.
constexpr float kPickupUnit = 3.f;

Camera* BuildInterfaceCamera() {
  // Far from the lands; it draws only the screen canvases and the models on the UI layer.
  GameObject* go = GameObject::Create("UICamera");
  go->transform()->SetPosition({0, -500, 0});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  cam->nearClipPlane = 1;
  cam->farClipPlane = 200;
  cam->clearFlags = CameraClearFlags::Depth;  // over the world the main camera drew
  cam->cullingMask = 1u << WorldLayers::UI;
  cam->depth = 10;
  return cam;
}

// A red strip under the land title that tells the player saving has stopped.
void BuildSaveNotice(Transform* screen) {
  auto* notice = screen->gameObject()->AddComponent<SaveNotice>();
  GameObject* strip = ui::Rect("SaveNotice", screen, {0.5f, 1}, {0, -440}, {1000, 150});
  ui::Panel(strip, ui::colors::kRed, 24);
  notice->message = ui::Label(ui::Stretch("Text", strip->transform(), 20)->transform(), "", 40, ui::colors::kWhite);
  notice->panel = strip;
}

}  // namespace

void BuildMainScreen() {
  Camera* cam = BuildInterfaceCamera();
  GameObject* root = GameObject::Create("HUD");
  root->SetActive(false);  // the controller wakes once every link is set
  auto* rect = root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  auto* screen = root->AddComponent<MainScene>();
  screen->cameraUI = cam;
  screen->canvasTran = rect;
  Transform* t = root->transform();

  ui::BuildTopBar(*screen, t);
  ui::BuildBoostButtons(*screen, t);
  // Gems and gold picked up by the player fly in here, over the canvas, to their counters.
  GameObject* pickups = GameObject::Create("PickupModels", t);
  pickups->transform()->SetLocalScale(Vector3(kPickupUnit));
  screen->pickupModel = pickups;
  ui::BuildLevelPop(*screen, t);
  ui::BuildMagnetView(*screen, t);
  ui::BuildUnlockPop(*screen, t);
  ui::BuildMonumentPop(*screen, t);
  ui::BuildFoundTreasure(*screen, t);
  ui::BuildSettingPop(*screen, t);
  ui::BuildEmployMenu(*screen, t);
  BuildSaveNotice(t);
  ui::BuildPetSystem(t, cam);
  ui::BuildWelcomeBack(*screen, t);

  root->SetActive(true);
}

}  // namespace zv::content
