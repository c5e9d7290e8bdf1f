/*
 * Builds the player from code as a tree of objects: a capsule and rigid body, a figure made of
 * primitives, shovel, basket, motorcycle, trail and mine scanner. The overhead tag and the
 * joystick go on two canvases of their own. Each builder leaves references to its parts in the
 * fields of the Player or Pawn it is given, and BuildPlayer keeps the root inactive until all of
 * them are filled. The body, figure, shovel and basket builders know nothing of Player, so the
 * worker uses them too. The last functions wall in a land's plot and set the main camera behind a
 * player that already stands in its place.
 */
#include "content/characters/PlayerContent.h"

#include <string>

#include "content/GameScene.h"
#include "content/characters/Figure.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "game/characters/CameraController.h"
#include "game/characters/FootstepSounds.h"
#include "game/characters/Joystick.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/world/CharacterCapsule.h"
#include "game/world/Land.h"
#include "game/world/MineScanner.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

// Orange shirt, blue trousers and yellow helmet; the closing false picks the small lamp, 0.08 wide
// instead of 0.14.
constexpr FigureLook kPlayerLook{{0.95f, 0.55f, 0.15f, 1}, {0.2f, 0.3f, 0.6f, 1}, {1.0f, 0.85f, 0.1f, 1}, false};

constexpr const char* kWallTag = "Wall";
constexpr float kPlotHalf = 13.f;    // a land's plot is 26 x 26
constexpr float kBridgeHalf = 1.5f;  // the bridge is 3 wide
constexpr float kBridgeLength = 8.f;
constexpr float kWallHeight = 3.f;
constexpr float kWallThick = 0.3f;

// The scale goes on this leaf object and the joints stay unscaled, so the size of one part never
// stretches its neighbours. Each part gets a material of its own.
GameObject* Part(PrimitiveType type, const char* name, Transform* parent, Color color, Vector3 local, Vector3 scale) {
  GameObject* go = Primitives::Create(type, name, parent, Material::Create(ShaderKind::Lit, color));
  go->transform()->SetLocalPosition(local);
  go->transform()->SetLocalScale(scale);
  return go;
}

// An empty pivot. Parts hang at an offset below or above it, so turning the joint swings them
// about its origin, as an arm swings from the shoulder.
GameObject* Joint(const char* name, Transform* parent, Vector3 local) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(local);
  return go;
}

// --- the figure ----------------------------------------------------------------------

}  // namespace

// Body, head, arms and legs on the figure joints; returns the right arm.
CharacterBody AddCharacterBody(GameObject& go) {
  // A caller that needs another layer must set it after this call, as the worker does.
  go.SetLayer(WorldLayers::Character);
  CharacterCapsule::Fit(*go.AddComponent<CapsuleCollider>());
  auto* body = go.AddComponent<RigidBody>();
  // Contacts may push the capsule about but cannot tip it over.
  body->SetFreezeRotation(true);
  body->SetMass(60.f);
  auto* anim = go.AddComponent<Animator>();
  // Without the controller the character is still built, only with nothing for its animator to
  // play. The pointer below shares ownership with an empty one, so dropping it deletes nothing.
  if (auto* controller = Resources::Load<AnimatorController>("Animators/Person"))
    // Resources own the controller for the whole run: the animator only borrows it.
    anim->SetController(std::shared_ptr<const AnimatorController>(std::shared_ptr<void>(), controller));
  return {anim, body};
}

// A step of its own because the Pawn component is added after the body: the pointers wait in
// CharacterBody until there is a pawn to take them.
void CharacterBody::LinkTo(Pawn& pawn) const {
  pawn.anim = Ref<Animator>(anim);
  pawn.rigidBody = Ref<RigidBody>(body);
}

// Measured from the feet: hips at 0.62, shoulders at 0.62 + 0.46 = 1.08, neck at 1.12. The boots
// reach 0.62 - 0.58 - 0.05 = -0.01, so the soles meet the ground. Arms and head hang from the body
// joint and move with it; the legs hang from the root, so a swaying body leaves the feet where
// they are.
Transform* BuildFigure(Transform* root, const FigureLook& look) {
  const Color shirt = look.shirt, trousers = look.trousers, skin{0.96f, 0.78f, 0.62f, 1};
  Transform* body = Joint("body", root, {0, 0.62f, 0})->transform();
  Part(PrimitiveType::Box, "Torso", body, shirt, {0, 0.25f, 0}, {0.42f, 0.5f, 0.26f});
  Transform* head = Joint("head", body, {0, 0.5f, 0})->transform();
  Part(PrimitiveType::Sphere, "Face", head, skin, {0, 0.17f, 0}, {0.34f, 0.34f, 0.34f});
  Part(PrimitiveType::Cylinder, "Helmet", head, look.helmet, {0, 0.3f, 0}, {0.38f, 0.08f, 0.38f});
  const float lamp = look.bigLamp ? 0.14f : 0.08f;
  Part(PrimitiveType::Sphere, "Lamp", head, {1, 1, 0.8f, 1}, {0, 0.28f, 0.18f}, {lamp, lamp, 0.05f});
  Transform* arms[2];
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.27f : 0.27f;
    arms[side] = Joint(side == 0 ? "armL" : "armR", body, {x, 0.46f, 0})->transform();
    Part(PrimitiveType::Box, "Sleeve", arms[side], shirt, {0, -0.2f, 0}, {0.12f, 0.42f, 0.12f});
    Part(PrimitiveType::Sphere, "Hand", arms[side], skin, {0, -0.44f, 0}, {0.12f, 0.12f, 0.12f});
    // The hips are set closer than the shoulders: 0.27 * 0.45 is about 0.12 from the middle, which
    // leaves a gap of about 0.09 between trousers 0.15 wide.
    Transform* leg = Joint(side == 0 ? "legL" : "legR", root, {x * 0.45f, 0.62f, 0})->transform();
    Part(PrimitiveType::Box, "Trouser", leg, trousers, {0, -0.28f, 0}, {0.15f, 0.56f, 0.16f});
    Part(PrimitiveType::Box, "Boot", leg, {0.3f, 0.2f, 0.12f, 1}, {0, -0.58f, 0.04f}, {0.17f, 0.1f, 0.24f});
  }
  // The right arm, which is the one the shovel is hung from.
  return arms[1];
}

// The shovel in the right hand, and the pose it takes while digging.
void BuildShovel(Pawn& player, Transform* armR) {
  // The same drop of 0.44 as the hand, so the shovel sits in it. The handle's quarter turn about x
  // lays the cylinder along z, in line with the blade.
  Transform* tool = Joint("tool", armR, {0, -0.44f, 0.02f})->transform();
  Part(PrimitiveType::Cylinder, "Handle", tool, {0.55f, 0.38f, 0.2f, 1}, {0, 0, 0.25f}, {0.05f, 0.3f, 0.05f})
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  Part(PrimitiveType::Box, "Blade", tool, {0.75f, 0.78f, 0.82f, 1}, {0, 0, 0.62f}, {0.2f, 0.03f, 0.22f});
  // An empty marker at the tool's own offset: only the angle differs between the two, so the
  // shovel stays in the hand when it takes this pose.
  GameObject* pose = Joint("DigPose", armR, {0, -0.44f, 0.02f});
  pose->transform()->SetLocalEulerAngles({60, 0, 0});  // blade pointing down and forward
  player.spoon = Ref<Transform>(tool);
  player.spoonDigPos = Ref<Transform>(pose->transform());
  // Only the shovel starts hidden; the marker stays active.
  tool->gameObject()->SetActive(false);
}

// Two nested nodes: the outer one at the feet is returned, the inner one at back height goes into
// the pawn, so a caller can handle either alone. The worker has no use for the outer one and drops
// it.
GameObject* BuildBasket(Pawn& player, Transform* root) {
  GameObject* node = Joint("BasketNode", root, {0, 0, 0});
  GameObject* basket = Joint("Basket", node->transform(), {0, 0.95f, -0.3f});
  const Color wicker{0.62f, 0.45f, 0.25f, 1};
  Transform* b = basket->transform();
  // The panel named Back is the one against the figure, since +z is forward. It rises from -0.22
  // to 0.22, while the other three stop at 0.02 and leave the basket open to view from behind.
  Part(PrimitiveType::Box, "Bottom", b, wicker, {0, -0.22f, 0}, {0.62f, 0.04f, 0.44f});
  Part(PrimitiveType::Box, "Back", b, wicker, {0, 0, 0.2f}, {0.62f, 0.44f, 0.04f});
  Part(PrimitiveType::Box, "Front", b, wicker, {0, -0.1f, -0.2f}, {0.62f, 0.24f, 0.04f});
  Part(PrimitiveType::Box, "Left", b, wicker, {-0.31f, -0.1f, 0}, {0.04f, 0.24f, 0.44f});
  Part(PrimitiveType::Box, "Right", b, wicker, {0.31f, -0.1f, 0}, {0.04f, 0.24f, 0.44f});
  // Slot 0 sits at the basket's back-left floor: three across (+x), two deep (-z).
  GameObject* anchor = Joint("MinePos", b, {-0.2f, -0.12f, 0.1f});
  player.basket = Ref<GameObject>(basket);
  player.minePos = Ref<Transform>(anchor->transform());
  return node;
}

namespace {

// The basket on the back, its mine anchor, and the motorcycle with its trail (hidden).
void BuildGear(Player& player, Transform* root) {
  player.basketNode = Ref<GameObject>(BuildBasket(player, root));

  GameObject* motor = Joint("Motor", root, {0, 0, 0});
  Part(PrimitiveType::Box, "Frame", motor->transform(), {0.8f, 0.1f, 0.1f, 1}, {0, 0.45f, 0}, {0.3f, 0.25f, 1.2f});
  // A quarter turn about z lays each cylinder across the figure like an axle, so the wheels stand
  // upright and point along z. Their centre height of 0.25 is half their 0.5 scale.
  for (float z : {-0.5f, 0.5f})
    Part(PrimitiveType::Cylinder, "Wheel", motor->transform(), {0.1f, 0.1f, 0.1f, 1}, {0, 0.25f, z},
         {0.5f, 0.08f, 0.5f})
        ->transform()
        ->SetLocalEulerAngles({0, 0, 90});
  motor->SetActive(false);
  player.motor = Ref<GameObject>(motor);
  GameObject* trail = Part(PrimitiveType::Box, "Trail", root, {1, 1, 1, 0.5f}, {0, 0.3f, -1.0f}, {0.1f, 0.05f, 1.2f});
  trail->SetActive(false);
  player.trailRenderer = Ref<GameObject>(trail);
}

// --- the tag and the joystick -------------------------------------------------------------

// The tag and the stick never catch a touch (Fill's images do not).
using ui::Fill;
using ui::Rect;

// Text has to give up touches here by itself, as it does not go through Fill. The component is
// returned for callers that keep it to change the words later.
Text* Words(GameObject* go, const std::string& s, float size, Color color) {
  auto* t = go->AddComponent<Text>();
  t->SetText(s);
  t->SetFontSize(size);
  t->SetFontStyle(Text::FontStyle::Bold);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->outlineWidth = 0.2f;
  t->raycastTarget = false;
  return t;
}

// Hands back the object, not its text, for labels with fixed words that are shown and hidden as a
// whole.
GameObject* Label(const char* name, Transform* parent, Vector2 at, Vector2 size, const std::string& s, float fontSize,
                  Color color) {
  GameObject* go = Rect(name, parent, {0.5f, 0.5f}, at, size);
  Words(go, s, fontSize, color);
  return go;
}

void BuildTag(Player& player) {
  GameObject* root = GameObject::Create("PlayerCanvas");
  // Inactive until the last line, so the canvas and its children wake with their settings and
  // links in place.
  root->SetActive(false);
  auto* canvas = root->AddComponent<Canvas>();
  // Drawn by the main screen's interface camera (the player hands it over at
  // its start), under the HUD and its popups.
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->SetSortingOrder(-1);
  player.canvasRt = Ref<Transform>(root->transform());
  GameObject* tag = Rect("InfoTag", root->transform(), {0.5f, 0.5f}, {0, 0}, {300, 160});
  player.infoTag = Ref<Transform>(tag->transform());
  player.uiOffset = 230.f;        // over the figure's head at the game camera's distance
  player.uiOffsetBelow = -110.f;  // under the feet, when a sign lies over the head
  Transform* t = tag->transform();

  // Shifted 20 to the right to make room for the level badge: the pill runs from -80 to 120 and
  // the badge from -141 to -69, so they overlap by 11. Slicing keeps the round corners in shape at
  // this width.
  GameObject* pill = Rect("Load", t, {0.5f, 0.5f}, {20, 0}, {200, 64});
  auto* back = Fill(pill, UiSprites::RoundedRect(24), {0.1f, 0.1f, 0.15f, 0.65f});
  back->type = Image::Type::Sliced;
  player.mineTxt =
      Ref<Text>(Words(Rect("Count", pill->transform(), {0.5f, 0.5f}, {0, 0}, {190, 60}), "0/30", 40, {1, 1, 1, 1}));
  // Lies exactly over the count, with the same centre and size, so the two are readable only one
  // at a time.
  GameObject* full = Label("Full", pill->transform(), {0, 0}, {190, 60}, "FULL", 44, {1, 0.3f, 0.25f, 1});
  player.fullTxt = Ref<GameObject>(full);

  GameObject* badge = Rect("Level", t, {0.5f, 0.5f}, {-105, 0}, {72, 72});
  Fill(badge, UiSprites::Circle(128), {0.25f, 0.55f, 0.95f, 1});
  player.levelTxt =
      Ref<Text>(Words(Rect("Value", badge->transform(), {0.5f, 0.5f}, {0, 0}, {72, 72}), "1", 38, {1, 1, 1, 1}));
  GameObject* barBack = Rect("ExpBack", t, {0.5f, 0.5f}, {0, -50}, {260, 16});
  Fill(barBack, UiSprites::RoundedRect(8), {0.1f, 0.1f, 0.15f, 0.65f});
  GameObject* bar = Rect("Exp", barBack->transform(), {0.5f, 0.5f}, {0, 0}, {256, 12});
  Image* fill = Fill(bar, UiSprites::RoundedRect(6), {0.4f, 0.9f, 0.4f, 1});
  // The fill amount, 0 to 1, sets how much of the bar is drawn from one side; its rectangle never
  // changes. At 256 x 12 inside 260 x 16 it keeps a rim of 2 all round.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.f);
  player.expBar = Ref<Image>(fill);

  player.levelupTxt = Ref<GameObject>(Label("LevelUp", t, {0, 80}, {400, 70}, "LEVEL UP!", 52, {1, 0.85f, 0.2f, 1}));
  // Both layer tips occupy the same spot, and both start hidden.
  player.diamondPlaneTxt =
      Ref<GameObject>(Label("GemTips", t, {0, 140}, {500, 60}, "GEM LAYER!", 44, {0.4f, 0.95f, 1, 1}));
  player.goldPlaneTxt =
      Ref<GameObject>(Label("GoldTips", t, {0, 140}, {500, 60}, "GOLD LAYER!", 44, {1, 0.8f, 0.2f, 1}));
  player.diamondPlaneTxt->SetActive(false);
  player.goldPlaneTxt->SetActive(false);

  // Coins of each sold mine rise above the tag; the template starts transparent.
  GameObject* region = Rect("CoinRegion", t, {0.5f, 0.5f}, {0, 120}, {220, 80});
  // With its pivot in the lower left corner the region extends up and to the right of its
  // position, not around it.
  region->GetComponent<RectTransform>()->SetPivot({0, 0});
  player.effectRegion = Ref<Transform>(region->transform());
  GameObject* pop = Rect("CoinPop", region->transform(), {0, 0}, {0, 0}, {160, 50});
  Words(pop, "+1", 40, {1, 0.85f, 0.2f, 0});
  pop->SetActive(false);
  player.coinEffectTxt = Ref<GameObject>(pop);
  root->SetActive(true);
}

// Only the stick is switched off at the end, its canvas stays active. The Joystick component sits
// on that same hidden object, so it does nothing until the stick is activated.
void BuildJoystick(Player& player) {
  GameObject* root = GameObject::Create("JoystickCanvas");
  root->AddComponent<Canvas>()->SetSortingOrder(-1);
  GameObject* stick = Rect("Joystick", root->transform(), {0, 0}, {0, 0}, {180, 180});
  Fill(stick, UiSprites::Circle(128), {1, 1, 1, 0.25f});
  GameObject* knob = Rect("Knob", stick->transform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
  Fill(knob, UiSprites::Circle(128), {1, 1, 1, 0.6f});
  auto* joystick = stick->AddComponent<Joystick>();
  joystick->stick = Ref<Transform>(knob->transform());
  joystick->radius = 40.f;
  player.joystick = Ref<Joystick>(joystick);
  stick->SetActive(false);
}

// A collider without a renderer, so it blocks but is not seen. The size goes to the collider and
// the transform keeps a scale of one.
GameObject* Wall(Transform* parent, Vector3 local, Vector3 size) {
  GameObject* go = Joint("Wall", parent, local);
  go->SetTag(kWallTag);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

// Reaches the direct children only: neither the group itself nor anything deeper gets the tag. A
// null group is skipped.
void TagChildren(Transform* group) {
  if (!group) return;
  for (Transform* c : group->children()) c->gameObject()->SetTag(kWallTag);
}

void TagChildren(GameObject* group) {
  if (group) TagChildren(group->transform());
}

}  // namespace

// The order matters: the body comes before the Player that links to it, and every reference is set
// before the final activation wakes the components. The tag and joystick canvases are roots of
// their own, not children of the player, so they do not move or go away with it.
Player* BuildPlayer(const Vector3& feet) {
  GameObject* go = GameObject::Create("Player");
  go->SetActive(false);  // wakes once its links are in place
  go->transform()->SetPosition(feet);
  const CharacterBody body = AddCharacterBody(*go);
  auto* player = go->AddComponent<Player>();
  go->AddComponent<FootstepSounds>();
  body.LinkTo(*player);
  // The figure is built first, as the argument, and its right arm is passed on to hold the shovel.
  BuildShovel(*player, BuildFigure(go->transform(), kPlayerLook));
  BuildGear(*player, go->transform());
  GameObject* scan = Joint("MineScanner", go->transform(), {0, 0, 0});
  scan->SetLayer(WorldLayers::Character);
  auto* scanner = scan->AddComponent<MineScanner>();
  scanner->pawn = Ref<WorldPawn>(player);
  scanner->scannerRadius = kPlayerScannerRadius;
  scanner->magneticRadius = kPlayerMagneticRadius;
  BuildTag(*player);
  BuildJoystick(*player);
  go->SetActive(true);
  return player;
}

// Each land builds the railings of the bridge on its +x side only, so a bridge between two lands
// gets one pair. They are centred at 13 + 4 = 17 and are 8.6 long, from 12.7 to 21.3, which
// overlaps the end walls and leaves no slit at the corners.
void BuildLandWalls(Land& land, bool first, bool last) {
  TagChildren(land.innerCollide.get());
  TagChildren(land.dynamicInnerCollide.get());
  // Centred at 0.5 + 1.5 = 2, so the walls rise from the land's surface at 0.5 up to 3.5.
  Transform* t = Joint("PlotWalls", land.transform(), {0, 0.5f + 0.5f * kWallHeight, 0})->transform();
  // The walls stand just outside the plot: centred at 13.15 and 0.3 thick, their inner face is at
  // 13. The length of 26.6 lets the north and south walls cover the corners.
  const float edge = kPlotHalf + 0.5f * kWallThick, len = 2 * kPlotHalf + 2 * kWallThick;
  Wall(t, {0, 0, edge}, {len, kWallHeight, kWallThick});
  Wall(t, {0, 0, -edge}, {len, kWallHeight, kWallThick});
  // The east and west sides stay open where a bridge arrives.
  const float piece = kPlotHalf - kBridgeHalf, mid = kBridgeHalf + 0.5f * piece;
  // West is -1 and obeys `first`, east is +1 and obeys `last`; a land that is both is closed all
  // round. On an open side each piece is 11.5 long and centred at 7.25, so it runs from 1.5 to 13
  // and leaves the bridge's 3 units free.
  for (int side = -1; side <= 1; side += 2) {
    const float x = static_cast<float>(side) * edge;
    const bool closed = side < 0 ? first : last;
    if (closed) {
      Wall(t, {x, 0, 0}, {kWallThick, kWallHeight, 2 * kPlotHalf});
      continue;
    }
    Wall(t, {x, 0, mid}, {kWallThick, kWallHeight, piece});
    Wall(t, {x, 0, -mid}, {kWallThick, kWallHeight, piece});
  }
  // The bridge's railings, towards the next land.
  if (!last)
    for (float z : {kBridgeHalf + 0.5f * kWallThick, -kBridgeHalf - 0.5f * kWallThick})
      Wall(t, {kPlotHalf + 0.5f * kBridgeLength, 0, z}, {kBridgeLength + 2 * kWallThick, kWallHeight, kWallThick});
}

// Does nothing when no object carries the main camera tag. Each call adds another controller, so
// call it once per camera.
void FollowWithMainCamera(Player& player) {
  GameObject* cam = GameObject::FindWithTag(Tags::MainCamera);
  if (!cam) return;
  // Remembered so that a camera that was off stays off; its controller then wakes when the camera
  // is switched on.
  const bool wasActive = cam->activeSelf();
  cam->SetActive(false);  // the controller jumps to the player when it wakes
  // The scene's view of the hole, turned onto the player: high behind it,
  // looking down at it, so the player stays in the middle of the screen.
  const Vector3 offset = kPlayerCameraOffset - kPlayerCameraTarget;
  const Vector3 at = player.transform()->position();
  // Move first, then turn: LookAt aims from wherever the camera stands. The controller gets the
  // same offset, so it carries on from this very view.
  cam->transform()->SetPosition(at + offset);
  cam->transform()->LookAt(at);
  auto* follow = cam->AddComponent<CameraController>();
  follow->target = Ref<Transform>(player.transform());
  follow->targetInitOffset = offset;
  cam->SetActive(wasActive);
}

}  // namespace zv::content
