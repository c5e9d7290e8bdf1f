#include "content/world/Tunnel.h"

#include "content/items/ItemTemplates.h"
#include "content/ui/UiKit.h"
#include "content/world/SceneBits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sites/TeleportationTunnel.h"
#include "game/sites/TeleportationTunnelUpdate.h"
#include "game/ui/MainScene.h"
#include "game/ui/UnlockPop.h"
#include "game/world/Land.h"

namespace zv::content {
namespace {

// The portal's anchor stands this high over the floor (TeleportationTunnel::HolePosition).
constexpr float kAnchorHeight = 2.f;
constexpr Color kViolet{0.72f, 0.42f, 1.f, 1};
constexpr Color kGlow{0.45f, 0.2f, 0.9f, 0.16f};

GameObject* Glowing(PrimitiveType type, const char* name, Transform* parent, Color color, Vector3 local, Vector3 scale,
                    ShaderKind shader) {
  GameObject* go = Shape(type, name, parent, color, local, scale);
  // Light, not lit: the portal glows in the dark of a deep hole.
  if (auto* r = go->GetComponent<MeshRenderer>()) r->SetSharedMaterial(Material::Create(shader, color));
  return go;
}

// The looks, around the anchor: the well on the floor, its rim, the beam and a halo over it.
GameObject* BuildPortal(Transform* parent) {
  GameObject* go = Child("Teleportation", parent, {0, 0, 0});
  Transform* t = go->transform();
  const float floor = -kAnchorHeight;
  Shape(PrimitiveType::Cylinder, "Well", t, {0.06f, 0.02f, 0.12f, 1}, {0, floor + 0.03f, 0}, {1.5f, 0.04f, 1.5f});
  Glowing(PrimitiveType::Ring, "Rim", t, kViolet, {0, floor + 0.07f, 0}, {1.7f, 1.7f, 1.f}, ShaderKind::Unlit)
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  Glowing(PrimitiveType::Cylinder, "Beam", t, kGlow, {0, floor + 1.3f, 0}, {1.2f, 2.6f, 1.2f}, ShaderKind::Additive);
  Glowing(PrimitiveType::Ring, "Halo", t, kViolet, {0, 0.7f, 0}, {1.2f, 1.2f, 1.f}, ShaderKind::Unlit)
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  Label(t, "PORTAL", {0, 1.1f, -0.2f}, 0.32f, {0.9f, 0.8f, 1, 1});
  go->SetActive(false);
  return go;
}

}  // namespace

TeleportationTunnel* BuildTunnel(Land& land) {
  Transform* root = land.transform();
  GameObject* go = Child("TeleportationTunnel", root, {0, 0, 0});
  auto* tunnel = go->AddComponent<TeleportationTunnel>();
  tunnel->land = &land;
  // The hole's centre at the surface, and its bottom point (moved by the tunnel).
  tunnel->holeTop = Child("HoleTop", land.digGroup.get(), {0, 0.5f, 0})->transform();
  tunnel->holeBottom = Child("HoleBottom", land.digGroup.get(), {0, 0.5f, 0})->transform();
  GameObject* portal = BuildPortal(go->transform());
  Transform* p = portal->transform();
  tunnel->teleportation = p;
  // Mines end in the well, after an arc over the middle of the hole.
  tunnel->holeCenter = Child("HoleCenter", p, {0, 0.35f - kAnchorHeight, 0})->transform();
  tunnel->holeTopCenter = Child("HoleTopCenter", p, {-1.6f, 1.2f, -0.4f})->transform();
  tunnel->textTop = Child("TextTop", p, {0, 1.6f, 0})->transform();
  // The pool stays put while the portal moves down: a flying mine or a rising
  // text keeps its own way.
  tunnel->minePool = Child("MinePool", go->transform(), {0, 0, 0})->transform();
  tunnel->minePrefab = Resources::Load<GameObject>(kMinePath);

  // Walking into the beam sells: a box over the well, from the floor up.
  GameObject* trigger =
      TriggerBox("TunnelTrigger", go->transform(), {0, 0, 0}, {1.2f, 2.f, 1.2f}, {0, -kAnchorHeight, 0});
  trigger->AddComponent<TeleportationTunnelUpdate>()->tunnel = tunnel;
  trigger->SetActive(false);
  tunnel->updateGameObject = trigger;
  return tunnel;
}

void LinkTunnelToScreen(TeleportationTunnel& tunnel) {
  GameObject* hud = GameObject::Find("HUD");
  auto* screen = hud ? hud->GetComponent<MainScene>() : nullptr;
  if (!screen) return;
  tunnel.UnlockHoleUI = screen->unlockPop;
  // The texts of all portals share one layer of the canvas, under every popup.
  GameObject* layer = GameObject::Find("HUD/TunnelTexts");
  if (!layer) {
    layer = ui::Stretch("TunnelTexts", hud->transform());
    layer->transform()->SetAsFirstSibling();
  }
  tunnel.canvas = layer->GetComponent<RectTransform>();
  GameObject* rect = ui::Rect("RewardText", layer->transform(), {0.5f, 0.5f}, {0, 0}, {600, 120});
  auto* text = rect->AddComponent<Text>();
  text->SetText("+0");
  text->SetFontSize(72);
  text->SetFontStyle(Text::FontStyle::Bold);
  text->SetColor(ui::colors::kGold);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->outlineWidth = 0.2f;
  text->raycastTarget = false;
  tunnel.rewardText = text;
  rect->SetActive(false);
}

}  // namespace zv::content
