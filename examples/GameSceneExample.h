#pragma once
// Examples that show the real game scene: it is started on a fresh in-memory
// save, and a `SetupT` component on an object kept across the load arranges
// the scene once it has woken (places the player, fills a basket...).
#include <functional>
#include <memory>

#include "content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/world/Land.h"

namespace zv::examples {

// `prepare` may change the save before the scene loads (a land's depth, say).
template <class SetupT>
SetupT* StartGameSceneWith(const std::function<void()>& prepare = {}) {
  PlayerPrefs::Use(std::shared_ptr<PreferenceStore>(PreferenceStore::OpenInMemory()));
  if (prepare) prepare();
  content::RegisterContent();
  SceneManager::LoadScene(content::kGameSceneIndex);
  GameObject* setup = GameObject::Create("Setup");
  DontDestroyOnLoad(setup);
  return setup->AddComponent<SetupT>();
}

// A spot in land 1's own frame, worked out once the land stands: a fixed
// point, or one beside something the land builds (a pad, the hole's floor).
using LandSpot = std::function<Vector3(const Land&)>;

// The spot `offset` away from `t` (a pad, a site), in the land's frame.
inline Vector3 Beside(const Land& land, const Transform& t, const Vector3& offset) {
  return land.transform()->InverseTransformPoint(t.position() + offset);
}

// The spot on the floor of the hole `depth` layers deep, `x` and `z` from its
// middle, in the land's frame.
inline Vector3 OnHoleFloor(const Land& land, int depth, float x, float z) {
  const Vector3 floor{x, (1.f - float(depth)) * Land::LAYER_HEIGHT, z};
  return land.transform()->InverseTransformPoint(land.digGroup->TransformPoint(floor));
}

// Puts the player at a spot of land 1 on the scene's second frame, once the
// scene has woken, facing `heading` degrees about the vertical; `then` goes
// on from there (fills the basket, starts digging...).
class PlacePlayerOnSecondFrame : public Component {
 public:
  LandSpot spot;
  float heading = 0;
  std::function<void(Player&)> then;
  int frame = 0;
  void Update() override {
    if (++frame != 2) return;
    zv::Player* player = GameManager::Instance()->Player();
    Land* land = GameManager::Instance()->GetLand(0);
    if (!player || !land) return;
    player->transform()->SetPosition(land->transform()->TransformPoint(spot(*land)));
    player->transform()->SetEulerAngles({0, heading, 0});
    if (then) then(*player);
  }
};
inline void StartGameSceneWithPlayerAt(LandSpot spot, float heading, const std::function<void()>& prepare = {},
                                       std::function<void(Player&)> then = {}) {
  auto* place = StartGameSceneWith<PlacePlayerOnSecondFrame>(prepare);
  place->spot = std::move(spot);
  place->heading = heading;
  place->then = std::move(then);
}

// Starts the game scene (after `prepare`) and calls `show` on its second
// frame, once the scene has woken: a popup opened by its event, say.
class ShowOnSecondFrame : public Component {
 public:
  static inline void (*show)() = nullptr;
  int frame = 0;
  void Update() override {
    if (++frame == 2 && show) show();
  }
};
inline void StartGameSceneAndShow(void (*show)(), const std::function<void()>& prepare = {}) {
  ShowOnSecondFrame::show = show;
  StartGameSceneWith<ShowOnSecondFrame>(prepare);
}

}  // namespace zv::examples
