#include "game/sites/TeleportationTunnel.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/world/Land.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {
constexpr float kFlyingMineScale = 0.25f;  // a flying mine is as big as a carried one
constexpr int kTextCopies = 6;             // reward texts made beside the template at first
constexpr int kTextAnchors = 12;           // text anchors made at first
// The portal stands this far from the hole's centre, towards the east wall
// and the near side, and this high over the floor of the current layer.
constexpr Vector3 kFromHoleCentre{2.f, 2.f, -0.5f};
}  // namespace

int TeleportationTunnel::landIdx() const { return land ? land->landIdx : 0; }

Vector3 TeleportationTunnel::GetBezierPoint(float t, const Vector3& start, const Vector3& center, const Vector3& end) {
  const float u = 1.f - t;
  return u * u * start + 2.f * t * u * center + t * t * end;
}

Vector3 TeleportationTunnel::HolePosition() const {
  const Vector3 top = holeTop ? holeTop->position() : transform()->position();
  const Vector3 bottom = holeBottom ? holeBottom->position() : top;
  return {top.x + kFromHoleCentre.x, bottom.y + kFromHoleCentre.y, bottom.z + kFromHoleCentre.z};
}

void TeleportationTunnel::MoveToHole() {
  // The bottom point follows the land's depth itself: the floor of layer k
  // lies (1 - k) layers' height under the hole's group.
  if (holeBottom && land && land->digGroup) {
    const float floor = (1.f - static_cast<float>(land->digDepth)) * Land::LAYER_HEIGHT;
    holeBottom->SetPosition(land->digGroup->TransformPoint({0.f, floor, 0.f}));
  }
  const Vector3 at = HolePosition();
  if (teleportation) teleportation->SetPosition(at);
  if (updateGameObject) updateGameObject->transform()->SetPosition(at);
}

void TeleportationTunnel::Start() {
  depthChange_ = EventSubscription(GameEvent::OnDepthChange, this, &TeleportationTunnel::OnDigDepth);
  if (land && land->digDepth >= Depth()) Open();
}

void TeleportationTunnel::OnDigDepth(GameEvent, Component*, const std::any& param) {
  if (!land || EventLandIndex(param) != landIdx()) return;
  const int depth = land->digDepth;
  if (depth >= Depth() && !open_) {
    // Workers may dig a land the player is away from: the portal opens all the
    // same (it serves them), and only a player standing in the land hears the news.
    const WorldPawn* player = WorldPawn::ThePlayer();
    if (depth == Depth() && player && player->landIdx == landIdx() && UnlockHoleUI) {
      UnlockHoleUI->SetState(landIdx(), Depth());
      UnlockHoleUI->gameObject()->SetActive(true);
    }
    Open();
  }
  MoveToHole();
}

void TeleportationTunnel::Open() {
  open_ = true;
  MoveToHole();
  if (teleportation) teleportation->gameObject()->SetActive(true);
  if (updateGameObject) updateGameObject->SetActive(true);
  MineInit();
}

// --- pools ------------------------------------------------------------------------------

void TeleportationTunnel::MineInit() {
  if (poolsFilled_) return;
  poolsFilled_ = true;
  mines.reserve(static_cast<size_t>(mineCount));
  for (int i = 0; i < mineCount; ++i) NewMine();
  if (rewardText) {
    rewardText->gameObject()->SetActive(false);
    texts.emplace_back(rewardText.get());
    for (int i = 0; i < kTextCopies; ++i) NewText();
  }
  for (int i = 0; i < kTextAnchors; ++i) NewTextPos();
}

GameObject* TeleportationTunnel::NewMine() {
  if (!minePrefab || !minePool) return nullptr;
  GameObject* go = Instantiate(minePrefab.get(), minePool.get());
  go->SetActive(false);
  Transform* t = go->transform();
  t->SetLocalPosition(vec3::zero);
  t->SetLocalScale(vec3::one * kFlyingMineScale);
  // A flying mine is a look only: nothing to collide with, nothing to simulate.
  if (auto* c = go->GetComponent<Collider>()) Destroy(c);
  if (auto* body = go->GetComponent<RigidBody>()) Destroy(body);
  if (auto* trail = go->GetComponent<TrailRenderer>()) trail->SetEnabled(false);
  mines.emplace_back(go);
  return go;
}

Text* TeleportationTunnel::NewText() {
  if (!rewardText || !canvas) return nullptr;
  const Vector3 scale = rewardText->transform()->localScale();
  GameObject* go = Instantiate(rewardText->gameObject(), canvas->transform());
  go->transform()->SetLocalScale(scale);
  go->SetActive(false);
  auto* text = go->GetComponent<Text>();
  texts.emplace_back(text);
  return text;
}

Transform* TeleportationTunnel::NewTextPos() {
  if (!minePool) return nullptr;
  GameObject* go = GameObject::Create("textGroupfly" + std::to_string(texts.size() - 1), minePool.get());
  go->transform()->SetLocalPosition(vec3::zero);
  go->SetActive(false);
  textsGroup.emplace_back(go->transform());
  return go->transform();
}

void TeleportationTunnel::GetMines(int count, std::vector<GameObject*>& out) {
  out.clear();
  for (const Ref<GameObject>& m : mines) {
    if (static_cast<int>(out.size()) == count) break;
    if (m && !m->activeSelf()) out.push_back(m.get());
  }
  if (static_cast<int>(out.size()) == count) return;
  // Too few free: a big basket, or sales close together. The pool grows by
  // the whole count, so the next sale of this size finds them all.
  out.clear();
  for (int i = 0; i < count; ++i)
    if (GameObject* m = NewMine()) out.push_back(m);
}

Text* TeleportationTunnel::GetText() {
  Text* text = nullptr;
  for (const Ref<Text>& t : texts)
    if (t && !t->gameObject()->activeSelf()) {
      text = t.get();
      break;
    }
  if (!text) text = NewText();
  if (text && holeCenter) PlaceText(*text, holeCenter->position());
  return text;
}

Transform* TeleportationTunnel::GetTextPos() {
  for (const Ref<Transform>& t : textsGroup)
    if (t && !t->gameObject()->activeSelf()) {
      if (holeCenter) t->SetPosition(holeCenter->position());
      return t.get();
    }
  return NewTextPos();
}

void TeleportationTunnel::PlaceText(Text& text, const Vector3& world, bool keepX) const {
  const Camera* cam = Camera::main();
  auto* rect = text.gameObject()->GetComponent<RectTransform>();
  if (!cam || !rect) return;
  // Screen pixels to canvas units, from the canvas' centre (the text is anchored there).
  const Vector3 s = cam->WorldToScreenPoint(world);
  const Vector2 screen = Input::screenSize();
  const Rect area = canvas ? canvas->rect() : Rect{0, 0, screen.x, screen.y};
  const float x = keepX ? rect->anchoredPosition().x : (s.x - 0.5f * screen.x) * area.width / screen.x;
  rect->SetAnchoredPosition({x, (s.y - 0.5f * screen.y) * area.height / screen.y});
}

void TeleportationTunnel::ShowText(size_t text, size_t anchor) {
  Text* t = TextAt(text);
  Transform* a = AnchorAt(anchor);
  if (!t || !a || !holeCenter) return;
  a->SetPosition(holeCenter->position());
  a->gameObject()->SetActive(true);
  PlaceText(*t, holeCenter->position());
  t->gameObject()->SetActive(true);
}

void TeleportationTunnel::FollowAnchor(size_t text, size_t anchor) {
  Text* t = TextAt(text);
  Transform* a = AnchorAt(anchor);
  if (t && a) PlaceText(*t, a->position(), /*keepX=*/true);
}

void TeleportationTunnel::HideText(size_t text, size_t anchor) {
  if (Transform* a = AnchorAt(anchor)) a->gameObject()->SetActive(false);
  Text* t = TextAt(text);
  if (!t) return;
  t->gameObject()->SetActive(false);
  if (holeCenter) PlaceText(*t, holeCenter->position());
}

}  // namespace zv
