#include "content/world/MonumentSite.h"

#include "content/world/SceneBits.h"
#include "content/world/Sites.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/sites/MonumentRegion.h"

namespace zv::content {
namespace {

// The board leans back so that the game camera, about 50 degrees down, reads it face on.
constexpr float kFaceCamera = 40.f;
constexpr Color kBoard{0.97f, 0.94f, 0.85f, 1};
constexpr Color kInk{0.16f, 0.12f, 0.1f, 1};
constexpr Color kGold{1.f, 0.8f, 0.25f, 1};

// A padlock: a gold body under a grey shackle.
GameObject* Padlock(Transform* parent, Vector3 local) {
  GameObject* go = Child("LockIcon", parent, local);
  Transform* t = go->transform();
  Shape(PrimitiveType::Box, "Body", t, kGold, {0, -0.06f, 0}, {0.26f, 0.2f, 0.06f});
  for (float x : {-0.08f, 0.08f})
    Shape(PrimitiveType::Box, "Shackle", t, {0.55f, 0.55f, 0.6f, 1}, {x, 0.08f, 0.01f}, {0.04f, 0.14f, 0.04f});
  Shape(PrimitiveType::Box, "ShackleTop", t, {0.55f, 0.55f, 0.6f, 1}, {0, 0.15f, 0.01f}, {0.2f, 0.04f, 0.04f});
  return go;
}

}  // namespace

MonumentRegion* BuildMonumentRegion(Transform& parent, const Vector3& local) {
  // The trigger covers the plinth and the step in front of it, up past a character's height.
  GameObject* go = TriggerBox("MonumentRegion", &parent, local, {3.4f, 2.2f, 3.4f});
  Transform* t = go->transform();
  auto* site = go->AddComponent<MonumentRegion>();
  site->statusPos = Child("StatusPos", t, {0, 0, 0})->transform();

  // The board at the plinth's front edge: the count with its padlock, then
  // the land's ore, an arrow and the coins a mine fetches once complete.
  GameObject* board = Child("Board", t, {0, 0.05f, -1.75f});
  board->transform()->SetLocalEulerAngles({kFaceCamera, 0, 0});
  Transform* b = board->transform();
  MarkSign(Shape(PrimitiveType::Box, "Plate", b, kBoard, {0, 0, 0.02f}, {2.2f, 0.78f, 0.05f}));
  site->mineTxt = Label(b, "0/0", {0.12f, 0.17f, -0.03f}, 0.3f, kInk);
  site->mineTxt->outlineWidth = 0.f;
  site->lockIcon = Padlock(b, {-0.85f, 0.17f, -0.03f});
  GameObject* ore = Child("MineTiles", b, {-0.45f, -0.19f, -0.03f});
  site->mineTiles = ore;
  Shape(PrimitiveType::Box, "Ore", ore->transform(), {1, 1, 1, 1}, {0, 0, 0}, {0.16f, 0.16f, 0.05f})
      ->transform()
      ->SetLocalEulerAngles({0, 0, 45});
  Label(b, "x10 =", {0.25f, -0.19f, -0.03f}, 0.22f, kInk)->outlineWidth = 0.f;
  site->coinTxt = Label(b, "10", {0.72f, -0.19f, -0.03f}, 0.26f, kGold);

  TextMesh* text = nullptr;
  GameObject* bubble = BuildBubble(t, {0, 3.9f, 0.2f}, text);
  site->dialogPop = bubble;
  return site;
}

}  // namespace zv::content
