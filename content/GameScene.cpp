#include "content/GameScene.h"

#include <array>

#include "content/SoundClips.h"
#include "content/characters/PlayerContent.h"
#include "content/ui/MainScreen.h"
#include "content/world/LandScene.h"
#include "content/world/MotorPoint.h"
#include "content/world/Terrain.h"
#include "content/world/Tunnel.h"
#include "content/world/UnlockPads.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/fx/SoundManager.h"
#include "game/ui/FoundTreasure.h"
#include "game/world/WorldLayers.h"

namespace zv::content {

void BuildGameScene() {
  WorldLayers::ApplyCollisionMatrix();
  // The registry is placed in the scene: it lives and ends with the game scene.
  GameObject::Create("GameManager")->AddComponent<GameManager>();
  // The sounds and the background music, which starts with the scene.
  GameObject::Create("SoundManager")->AddComponent<SoundManager>()->musicKey = std::string(kMusicName);

  // The player's view until the camera controller takes it over: high behind
  // land 1's hole, looking down into it.
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition(kPlayerCameraOffset);
  cam->transform()->LookAt(kPlayerCameraTarget);
  auto* view = cam->AddComponent<Camera>();
  view->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  view->cullingMask &= ~(1u << FoundTreasure::TREASURE_LAYER);  // the treasure popup's model is the popup's

  // The eight lands along +x, each set up when the world wakes (all lands are
  // set up before any of them starts).
  GameObject* world = GameObject::Create("World");
  world->SetActive(false);
  Land* previous = nullptr;
  std::array<TeleportationTunnel*, 8> tunnels{};
  for (int land = 0; land < 8; ++land) {
    Land* built = BuildLand(*world->transform(), land, {kLandSpacing * static_cast<float>(land), 0, 0});
    BuildLandWalls(*built, land == 0, land == 7);
    tunnels[static_cast<size_t>(land)] = BuildTunnel(*built);
    if (land == 0) BuildMotorRidePoint(*built);
    if (previous) LinkBridge(*previous, *built);  // paying a land's bridge shows the next land
    BuildShaftEarth(*built, *world->transform());
    previous = built;
  }
  BuildTerrain(*world->transform());
  world->SetActive(true);
  // The player on land 1's surface, followed by the main camera.
  FollowWithMainCamera(*BuildPlayer(kPlayerStartLocal));

  BuildMainScreen();
  for (TeleportationTunnel* tunnel : tunnels) LinkTunnelToScreen(*tunnel);
}

}  // namespace zv::content
