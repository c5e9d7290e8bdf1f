// What a dug tile releases, at the bottom of land 1 restored at depth 120,
// seen from just above the floor: the land's mines, two gems, two gold pieces
// and a magnet lying on the layer, the ladder with its rungs and the elevator's
// shaft guides running down the far wall to the stop of the current layer.
#include <cmath>
#include <type_traits>

#include "content/Content.h"
#include "content/items/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "examples/ExampleRunner.h"
#include "game/characters/CameraController.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/world/Diamond.h"
#include "game/world/Gold.h"
#include "game/world/Land.h"
#include "game/world/Magnet.h"
#include "game/world/Mine.h"

using namespace zv;

namespace {

constexpr int kDepth = 120;

// Drops a copy of `path` at `local` (layer group units, above the current floor) as a dug tile would.
GameObject* Drop(Land& land, const char* path, Vector3 local, float scale) {
  GameObject* go = Instantiate(Resources::Load<GameObject>(path), land.digGroup.get());
  go->transform()->SetLocalPosition(local + Vector3{0, (1.f - kDepth) * Land::LAYER_HEIGHT + 0.4f, 0});
  go->transform()->SetLocalScale(vec3::one * scale);
  return go;
}

// Frees the piece inside a copy (the holder's crust stays behind in a real dig; here it goes).
template <class Piece>
void Release(GameObject& holder, Land& land) {
  auto* piece = holder.GetComponentInChildren<Piece>(true);
  piece->transform()->SetParent(land.digGroup.get(), true);
  if constexpr (std::is_same_v<Piece, Gold>) piece->transform()->SetLocalScale(vec3::one * 0.25f);  // as a dig does
  piece->template GetComponent<SphereCollider>()->SetEnabled(true);
  piece->template GetComponent<RigidBody>()->SetIsKinematic(false);
  piece->state = Pickup::State::Normal;
  Destroy(&holder);
}

class Dropper : public Component {
 public:
  int frame = 0;
  void Update() override {
    if (++frame != 3) return;
    Land* land = GameManager::Instance()->GetLand(0);
    if (!land) return;
    for (int i = 0; i < 8; ++i) {
      const float a = float(i) * 0.8f;
      GameObject* go =
          Drop(*land, content::kMinePath, {1.2f * std::cos(a) - 0.3f, 0, 1.2f * std::sin(a) - 0.8f}, 0.25f);
      go->GetComponent<SphereCollider>()->SetEnabled(true);
      go->GetComponent<RigidBody>()->SetIsKinematic(false);
      auto* mine = go->GetComponent<Mine>();
      mine->SetMat(land->darkMineMat, land->lightMineMat, land->blinkMineMat);
      mine->InitNormal();
      mine->waiting = 1e6f;
    }
    for (float x : {-1.4f, 1.3f})
      Release<Diamond>(*Drop(*land, content::kDiamondStonePath, {x, 0, -1.5f}, 0.5f), *land);
    for (float x : {-0.2f, 1.6f}) Release<Gold>(*Drop(*land, content::kGoldStonePath, {x, 0, 0.6f}, 0.5f), *land);
    GameObject* magnet = Drop(*land, content::kMagnetPath, {0.6f, 0, -1.9f}, 0.6f);
    magnet->GetComponent<SphereCollider>()->SetEnabled(true);
    magnet->GetComponent<RigidBody>()->SetIsKinematic(false);
    magnet->GetComponent<Magnet>()->magnetState = Magnet::MagnetState::Normal;
    // Down the hole, a little above the floor, looking at the far wall's foot;
    // the camera stops following the player, who stays up on the grass.
    if (Camera* cam = Camera::main()) {
      if (auto* follow = cam->GetComponent<CameraController>()) follow->SetEnabled(false);
      const Vector3 floor = land->digGroup->TransformPoint({0, (1.f - kDepth) * Land::LAYER_HEIGHT, 0});
      cam->transform()->SetPosition(floor + Vector3{0, 5.5f, -2.2f});
      cam->transform()->LookAt(floor + Vector3{0, 0, 0.9f});
    }
  }
};

void Build() {
  PlayerPrefs::Use(std::shared_ptr<PreferenceStore>(PreferenceStore::OpenInMemory()));
  LandProfile::Instance()->FindOrAddLandData(0).SetDepth(kDepth);
  content::RegisterContent();
  SceneManager::LoadScene(content::kGameSceneIndex);
  GameObject* dropper = GameObject::Create("Dropper");
  DontDestroyOnLoad(dropper);
  dropper->AddComponent<Dropper>();
}

// Below the counters at the top (their icons are gold and cyan too).
bool Cyan(const Color& c) { return c.b > 0.6f && c.g > 0.5f && c.r < 0.45f; }
bool Golden(const Color& c) { return c.r > 0.7f && c.g > 0.5f && c.b < 0.3f; }
bool Grass(const Color& c) { return c.g > 0.7f && c.r < 0.65f && c.b < 0.5f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "items";
  ex.build = Build;
  ex.frames = 150;  // the items hop, land and settle
  ex.frameChecks = {
      {"two cyan gems lie on the floor", [](const examples::Frame& f) { return f.Count(0, 0, 540, 780, Cyan) > 150; }},
      {"the view is down the hole: no grass",
       [](const examples::Frame& f) { return f.Count(0, 0, 540, 780, Grass) < 500; }},
      // Right of the elevator's yellow stop, which lies on the far left.
      {"two gold pieces lie on the floor",
       [](const examples::Frame& f) { return f.Count(160, 380, 540, 560, Golden) > 150; }},
  };
  return examples::RunExample(argc, argv, ex);
}
