/*
 * Each frame a released piece looks for the first of its land's active characters in reach. PickUp
 * then ends the search, starts one of two animations and calls Pay in the same call, so the
 * payment never waits for a tween to finish. Subclasses supply the look and the payment; the
 * animations only decide when the object is destroyed.
 */
#include "game/world/Pickup.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/fx/SoundManager.h"
#include "game/world/Land.h"
#include "game/world/PickupHud.h"
#include "game/world/WorldLayers.h"
#include "game/world/WorldPawn.h"

namespace zv {
namespace {

constexpr float kFlightSeconds = 0.8f;  // from the hole to the counter
constexpr float kWorkerShrinkSeconds = 0.5f;

// The whole subtree changes layer, because a child left behind would keep its world layer.
void SetLayerRecursive(GameObject& go, int layer) {
  go.SetLayer(layer);
  for (Transform* child : go.transform()->children()) SetLayerRecursive(*child->gameObject(), layer);
}

}  // namespace

void Pickup::Update() {
  if (state != State::Normal) return;
  GameManager* registry = GameManager::Instance();
  Land* land = registry ? registry->GetLand(landIdx) : nullptr;
  if (!land) return;
  land->FindActivePawns(pawns_);
  const Vector3 here = transform()->position();
  const float reach2 = pickupDistance * pickupDistance;
  for (WorldPawn* pawn : pawns_) {
    const Vector3 d = pawn->transform()->position() - here;
    // Strictly less, so a pickupDistance of 0 never triggers.
    if (glm::dot(d, d) < reach2) {
      PickUp(*pawn);  // the first in the land's order takes it; nobody else sees it again
      return;
    }
  }
}

void Pickup::PickUp(WorldPawn& by) {
  // Set before anything else, so the piece can't be taken and paid twice.
  state = State::collect;
  SetEnabled(false);
  if (by.IsPlayer()) {
    SoundManager::Play(look().sound);
    FlyToCounter();
  } else
    ShrinkAway(kWorkerShrinkSeconds);
  Pay();
}

void Pickup::FlyToCounter() {
  PickupHud* hud = PickupHud::Current();
  Camera* camera = Camera::main();
  Transform* group = hud ? hud->GetPickupModelsTran() : nullptr;
  // Physics must let go first, or it would pull against the tween.
  if (auto* body = GetComponent<RigidBody>()) body->SetIsKinematic(true);
  if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
  if (!group || !camera || Screen::width() <= 0 || Screen::height() <= 0) {
    // No main screen to fly to (headless tools, early scenes): the piece still paid.
    ShrinkAway(kWorkerShrinkSeconds);
    return;
  }
  const Look l = look();
  // Read while the piece still lies in the world; the steps below change its parent and position.
  const Vector3 screen = camera->WorldToScreenPoint(transform()->position());
  const Vector2 size = Screen::size(), canvas = hud->CanvasSize(), scale = hud->CanvasScale();
  Transform* t = transform();
  t->SetParent(group, false);
  // Pixels from the screen centre become canvas lengths. On a screen 1000 wide with a canvas of
  // 500 at scale 2, pixel 750 gives (750 - 500) * (500 * 2 / 1000) = 250, and the centre gives 0.
  t->SetLocalPosition({(screen.x - size.x / 2) * (canvas.x * scale.x / size.x),
                       (screen.y - size.y / 2) * (canvas.y * scale.y / size.y), 0});
  t->SetLocalScale(vec3::one * l.hudScale);
  SetLayerRecursive(*gameObject(), WorldLayers::UI);
  const Vector3 counter = l.toGemCounter ? hud->GetGemScreenPos() : hud->GetCoinScreenPos();
  // The counters come in unscaled canvas units, so x and y take the same scale as the start point.
  const Vector3 target{counter.x * scale.x, counter.y * scale.y, counter.z};
  // Move, scale and turn run together for 0.8 s, then the shrink follows; with a vanishTime of 0.2
  // the object goes after 1 s.
  Tweens::NewSequence()
      .Append(DOLocalMove(t, target, kFlightSeconds).SetEase(Ease::InOutSine))
      .Join(DOScale(t, l.flyScale, kFlightSeconds))
      .Join(DOLocalRotate(t, {270, 0, 0}, kFlightSeconds))
      .Append(DOScale(t, 0.f, l.vanishTime))
      .AppendCallback([go = Ref<GameObject>(gameObject())] {
        if (go) Destroy(go.get());
      })
      .SetTarget(t);
}

void Pickup::ShrinkAway(float seconds) {
  // Captures a Ref, not `this`, so an object destroyed early is simply skipped.
  DOScale(transform(), 0.f, seconds).OnComplete([go = Ref<GameObject>(gameObject())] {
    if (go) Destroy(go.get());
  });
}

}  // namespace zv
