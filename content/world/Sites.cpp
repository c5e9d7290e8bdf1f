#include "content/world/Sites.h"

#include <cmath>
#include <string>

#include "content/world/SceneBits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/sites/BlackEnterRegion.h"
#include "game/sites/BlackRegion.h"
#include "game/sites/SellRegion.h"
#include "game/world/Cutaway.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

// Boards lean back by this many degrees so that the game camera, looking
// about 50 degrees down, reads them nearly face on.
constexpr float kFaceCamera = 40.f;
// Where a site's trade trigger stands: the ground in front of the counter and
// the counter itself, from the feet up past a character's height.
constexpr float kTriggerHeight = 2.f;
// The stalls' roofs slope down towards the front by this many degrees.
constexpr float kRoofTilt = -20.f;

constexpr Color kWood{0.58f, 0.38f, 0.21f, 1};
constexpr Color kLightWood{0.8f, 0.62f, 0.4f, 1};
constexpr Color kInk{0.16f, 0.12f, 0.1f, 1};
constexpr Color kGold{1.f, 0.8f, 0.25f, 1};
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1};

GameObject* Box(const char* name, Transform* parent, Color color, Vector3 local, Vector3 size) {
  return Shape(PrimitiveType::Box, name, parent, color, local, size);
}

// What the player cannot walk through at a stall (the counter, the keeper and
// the back behind them, as one box from `lo` to `hi`, local to the site): a
// "Wall" that the player slides along, on the Prop layer that workers pass
// through. The site's trade trigger reaches out in front of it.
void Solid(Transform* parent, Vector3 lo, Vector3 hi) {
  GameObject* go = Child("Solid", parent, 0.5f * (lo + hi));
  go->SetLayer(WorldLayers::Prop);
  go->SetTag("Wall");
  go->AddComponent<BoxCollider>()->SetSize(hi - lo);
}

GameObject* Leaning(GameObject* go) {
  go->transform()->SetLocalEulerAngles({kFaceCamera, 0, 0});
  return go;
}

// A name `size` units high painted on a roof centred at `roof`: the roofs slope down towards
// the camera, which sees them nearly face on.
GameObject* RoofSign(Transform* parent, const std::string& name, Vector3 roof, float size, Color color) {
  const float tilt = glm::radians(kRoofTilt);
  const Vector3 up{0, std::cos(tilt), std::sin(tilt)};  // the roof's outer side
  TextMesh* label = Label(parent, name, roof + 0.05f * up, size, color);
  label->transform()->SetLocalEulerAngles({90.f + kRoofTilt, 0, 0});
  MarkSign(label, name, size);
  return label->gameObject();
}

// The ground behind a stall whose back stands at `backZ` (site-local): there
// the back, the roof and the boards would hide the player from the camera, so
// they are cut away while the player stands in it.
Cutaway* CutawayBehind(Transform* site, float backZ) {
  GameObject* go = TriggerBox("Cutaway", site, {0, 0, backZ}, {3.8f, kTriggerHeight, 2.6f}, {0, 0, 1.3f});
  return go->AddComponent<Cutaway>();
}

// A coin seen face on: a flat gold disc standing in the board's plane.
void Coin(Transform* parent, Vector3 local, float diameter) {
  GameObject* coin = Shape(PrimitiveType::Cylinder, "Coin", parent, kGold, local, {diameter, 0.02f, diameter});
  coin->transform()->SetLocalEulerAngles({90, 0, 0});
}

struct PriceSign {
  GameObject* go = nullptr;
  TextMesh* coinTxt = nullptr;
  SpriteRenderer* mineIcon = nullptr;
};

// The price board: the land's mine icon, the coins one mine fetches, a coin.
PriceSign BuildPriceSign(Transform* parent, Vector3 local, Color board, Color text) {
  GameObject* go = Leaning(Child("PriceSign", parent, local));
  Transform* t = go->transform();
  MarkSign(Box("Board", t, board, {0, 0, 0}, {2.1f, 0.72f, 0.08f}));
  PriceSign sign;
  sign.go = go;
  GameObject* icon = Child("MineIcon", t, {-0.62f, 0, -0.05f});
  sign.mineIcon = icon->AddComponent<SpriteRenderer>();
  sign.coinTxt = Label(t, "1", {0.08f, 0, -0.05f}, 0.52f, text);
  Coin(t, {0.72f, 0, -0.06f}, 0.4f);
  return sign;
}

struct OreCrate {
  GameObject* mineTiles = nullptr;
  Transform* dropPos = nullptr;
};

// A crate on the counter heaped with the land's ore; sold mines land in it.
OreCrate BuildOreCrate(Transform* parent, Vector3 local) {
  GameObject* go = Child("Crate", parent, local);
  Transform* t = go->transform();
  Box("Box", t, {0.42f, 0.27f, 0.15f, 1}, {0, 0.12f, 0}, {0.8f, 0.24f, 0.55f});
  OreCrate crate;
  crate.mineTiles = Child("MineTiles", t, {0, 0.26f, 0});
  const Vector3 heap[5] = {
      {-0.22f, 0, -0.1f}, {0.02f, 0, 0.08f}, {0.24f, 0, -0.08f}, {-0.08f, 0.1f, -0.02f}, {0.14f, 0.09f, 0.05f}};
  for (const Vector3& at : heap) {
    GameObject* ore = Box("Ore", crate.mineTiles->transform(), {1, 1, 1, 1}, at, {0.2f, 0.2f, 0.2f});
    ore->transform()->SetLocalEulerAngles({at.x * 90.f, at.z * 300.f, 15.f});
  }
  crate.dropPos = Child("DropPos", t, {0, 0.3f, 0})->transform();
  return crate;
}

// A figure standing behind a counter, facing the customers.
GameObject* BuildFigure(Transform* parent, Vector3 local, Color body, Color head) {
  GameObject* go = Child("Keeper", parent, local);
  Transform* t = go->transform();
  Shape(PrimitiveType::Capsule, "Body", t, body, {0, 0.65f, 0}, {0.56f, 0.65f, 0.5f});
  Shape(PrimitiveType::Sphere, "Head", t, head, {0, 1.45f, 0}, {0.44f, 0.44f, 0.44f});
  return go;
}

}  // namespace

// The words are dark on the white board.
GameObject* BuildBubble(Transform* parent, Vector3 local, TextMesh*& text) {
  GameObject* go = Leaning(Child("DialogPop", parent, local));
  Transform* t = go->transform();
  constexpr Color kPaper{0.99f, 0.98f, 0.95f, 1};
  Box("Board", t, kPaper, {0, 0, 0}, {3.6f, 0.6f, 0.05f});
  GameObject* tail = Box("Tail", t, kPaper, {0, -0.36f, 0}, {0.3f, 0.3f, 0.05f});
  tail->transform()->SetLocalEulerAngles({0, 0, 45});
  text = Label(t, "", {0, 0, -0.04f}, 0.25f, kInk);
  text->outlineWidth = 0.f;
  go->SetActive(false);
  return go;
}

GameObject* BuildNoAdsSign(Transform* parent, const Vector3& local) {
  GameObject* noAds = Leaning(Child("NoAds", parent, local));
  Transform* n = noAds->transform();
  Shape(PrimitiveType::Cylinder, "Ring", n, {0.85f, 0.12f, 0.12f, 1}, {0, 0, 0}, {0.62f, 0.02f, 0.62f})
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  Shape(PrimitiveType::Cylinder, "Face", n, {1, 1, 1, 1}, {0, 0, -0.02f}, {0.48f, 0.02f, 0.48f})
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  Label(n, "AD", {0, 0, -0.05f}, 0.24f, kInk)->outlineWidth = 0.f;
  Box("Slash", n, {0.85f, 0.12f, 0.12f, 1}, {0, 0, -0.07f}, {0.56f, 0.07f, 0.02f})
      ->transform()
      ->SetLocalEulerAngles({0, 0, 45});
  noAds->SetActive(false);
  return noAds;
}

SellRegion* BuildSellRegion(Transform& land, const Vector3& local) {
  GameObject* go = TriggerBox("SellRegion", &land, local, {2.8f, kTriggerHeight, 3.0f}, {0, 0, 0.4f});
  Transform* t = go->transform();
  auto* sell = go->AddComponent<SellRegion>();

  // The planks customers stand on, the counter with the shopkeeper behind it,
  // and the stall's striped back wall under a short roof.
  Box("Planks", t, {0.86f, 0.76f, 0.56f, 1}, {0, 0.01f, -0.05f}, {2.6f, 0.02f, 1.9f});
  Box("Counter", t, kWood, {0, 0.42f, 1.3f}, {2.6f, 0.84f, 0.7f});
  Box("CounterTop", t, kLightWood, {0, 0.88f, 1.3f}, {2.8f, 0.08f, 0.85f});
  MarkSign(Label(t, "SELL", {0, 0.46f, 0.94f}, 0.42f, {1, 0.97f, 0.85f, 1}), "SELL", 0.42f);
  BuildFigure(t, {-0.45f, 0, 1.95f}, {0.25f, 0.6f, 0.3f, 1}, kSkin);
  Cutaway* cut = CutawayBehind(t, 2.45f);
  cut->parts.emplace_back(Box("Back", t, kWood, {0, 1.1f, 2.4f}, {2.8f, 2.2f, 0.06f}));
  Solid(t, {-1.4f, 0, 0.9f}, {1.4f, 2.2f, 2.45f});
  constexpr Color kStripes[2] = {{0.25f, 0.66f, 0.32f, 1}, {0.97f, 0.94f, 0.85f, 1}};
  for (int i = 0; i < 5; ++i) {
    GameObject* stripe =
        Box("Awning", t, kStripes[i % 2], {-1.16f + 0.58f * static_cast<float>(i), 2.4f, 2.05f}, {0.58f, 0.06f, 0.9f});
    stripe->transform()->SetLocalEulerAngles({kRoofTilt, 0, 0});
    cut->parts.emplace_back(stripe);
  }
  cut->parts.emplace_back(RoofSign(t, "SELL", {0, 2.4f, 2.05f}, 0.34f, {1, 1, 1, 1}));

  const PriceSign price = BuildPriceSign(t, {0, 3.05f, 2.35f}, {0.97f, 0.94f, 0.85f, 1}, kInk);
  cut->parts.emplace_back(price.go);
  sell->coinTxt = price.coinTxt;
  sell->mineIcon = price.mineIcon;
  const OreCrate crate = BuildOreCrate(t, {0.6f, 0.92f, 1.3f});
  sell->dropPos = crate.dropPos;
  sell->mineTiles = crate.mineTiles;
  TextMesh* text = nullptr;
  sell->dialogPop = BuildBubble(t, {0, 4.65f, 2.1f}, text);
  return sell;
}

BlackRegion* BuildBlackRegion(Transform& land, const Vector3& local) {
  GameObject* go = TriggerBox("BlackRegion", &land, local, {1.8f, kTriggerHeight, 2.2f}, {0, 0, 0.3f});
  Transform* t = go->transform();
  auto* black = go->AddComponent<BlackRegion>();

  // A rug, a draped table with the dealer behind it, and a tent of dark cloth
  // behind them: its back and sides under a sloping roof, the name on a banner.
  constexpr Color kCloth{0.3f, 0.14f, 0.4f, 1};
  Box("Rug", t, {0.5f, 0.12f, 0.16f, 1}, {0, 0.01f, 0}, {2.4f, 0.02f, 1.8f});
  Box("Table", t, {0.2f, 0.16f, 0.2f, 1}, {0, 0.4f, 1.25f}, {2.0f, 0.8f, 0.7f});
  Box("Drape", t, kCloth, {0, 0.83f, 1.25f}, {2.1f, 0.06f, 0.8f});
  Cutaway* cut = CutawayBehind(t, 2.45f);
  cut->parts.emplace_back(Box("Back", t, {0.22f, 0.1f, 0.3f, 1}, {0, 1.25f, 2.4f}, {2.8f, 2.5f, 0.06f}));
  for (float x : {-1.4f, 1.4f}) cut->parts.emplace_back(Box("Side", t, kCloth, {x, 1.15f, 1.7f}, {0.06f, 2.3f, 1.4f}));
  Solid(t, {-1.45f, 0, 0.85f}, {1.45f, 2.3f, 2.45f});
  GameObject* roof = Box("Roof", t, kCloth, {0, 2.55f, 2.0f}, {3.0f, 0.06f, 1.0f});
  roof->transform()->SetLocalEulerAngles({kRoofTilt, 0, 0});
  cut->parts.emplace_back(roof);
  cut->parts.emplace_back(RoofSign(t, "BLACK MARKET", {0, 2.55f, 2.0f}, 0.3f, kGold));
  GameObject* dealer = BuildFigure(t, {0.45f, 0, 1.9f}, {0.15f, 0.13f, 0.19f, 1}, {0.1f, 0.09f, 0.12f, 1});
  for (float x : {-0.08f, 0.08f})
    Shape(PrimitiveType::Sphere, "Eye", dealer->transform(), {1, 0.9f, 0.3f, 1}, {x, 1.48f, -0.2f},
          {0.07f, 0.05f, 0.05f});

  const PriceSign price = BuildPriceSign(t, {0, 3.1f, 2.4f}, {0.12f, 0.1f, 0.14f, 1}, kGold);
  cut->parts.emplace_back(price.go);
  black->coinTxt = price.coinTxt;
  black->mineIcon = price.mineIcon;
  const OreCrate crate = BuildOreCrate(t, {-0.5f, 0.86f, 1.25f});
  black->dropPos = crate.dropPos;
  black->mineTiles = crate.mineTiles;

  // The "no ads" sign: a crossed-out advertisement beside the table.
  GameObject* noAds = BuildNoAdsSign(t, {1.05f, 1.45f, 0.75f});
  black->noAds = noAds;

  // The approach: a wider trigger around the trade spot, where the dealer speaks.
  GameObject* approach = TriggerBox("BlackEnterRegion", t, {0, 0, 0}, {4.2f, kTriggerHeight, 4.4f}, {0, 0, 0.3f});
  auto* enter = approach->AddComponent<BlackEnterRegion>();
  TextMesh* text = nullptr;
  enter->dialogPop = BuildBubble(t, {-0.6f, 4.7f, 2.2f}, text);
  enter->coinTxt = text;
  black->enterRegion = enter;
  return black;
}

}  // namespace zv::content
