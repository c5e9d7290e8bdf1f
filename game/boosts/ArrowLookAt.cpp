/*
 * Stretches, turns and shifts a strip so that it runs between two points, then keeps its texture
 * moving. Callers place the arrow again whenever the points move; each placement stores the
 * points, which ArrowDistance, ArrowAngle and Orient then read. LateUpdate scrolls the scrolling
 * form only after a first placement, while the single form is animated by a tween.
 */
#include "game/boosts/ArrowLookAt.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/Renderer.h"
#include "game/data/GameFormula.h"

namespace zv {
namespace {
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

void ArrowLookAt::Awake() {
  isMove = false;
  moveDir = {0, arrowSpeed};
  resetOffset = {0, 100};
  if (auto* renderer = GetComponent<Renderer>()) material = renderer->material();
}

void ArrowLookAt::InitArrow(float speed, bool vertical, bool reverse, Transform* parent) {
  arrowSpeed = speed;
  isVertical = vertical;
  isReverse = reverse;
  moveDir = {0, arrowSpeed};
  transform()->SetParent(parent, false);
}

float ArrowLookAt::ArrowDistance() const {
  const float dx = PlayerPos.x - targetPos.x;
  const float d2 = isVertical ? PlayerPos.y - targetPos.y : PlayerPos.z - targetPos.z;
  return std::sqrt(dx * dx + d2 * d2);
}

float ArrowLookAt::ArrowAngle() const {
  const float dx = targetPos.x - PlayerPos.x, dz = targetPos.z - PlayerPos.z;
  const float len = std::sqrt(dx * dx + dz * dz);
  // Coinciding points would otherwise divide by zero below.
  if (len <= 0.f) return 0.f;  // no way to point along
  const float a = std::asin(std::fabs(dz) / len) * kRadToDeg;
  // asin gives only 0 to 90 degrees, so the signs pick the quadrant: (dx, dz) = (1, 0) gives 90,
  // (0, -1) gives 270 - 90 = 180, and (-1, -1) gives 270 - 45 = 225.
  if (dx >= 0 && dz >= 0) return 90.f - a;
  if (dx > 0 && dz < 0) return 90.f + a;
  if (dx < 0 && dz >= 0) return a - 90.f;
  return 270.f - a;
}

void ArrowLookAt::Orient() {
  Transform* t = transform();
  t->SetPosition(PlayerPos);
  t->SetEulerAngles(isVertical ? Vector3{270.f, 0.f, rotation.z} : Vector3{0.f, ArrowAngle(), rotation.z});
}

void ArrowLookAt::SetArrowPoint(const Vector3& target, const Vector3& playerPos) {
  isSingle = false;
  targetPos = target;
  PlayerPos = playerPos;
  // For points 10 apart length is 20: the z scale has size 0.05 x 20 = 1, so the 10-unit strip
  // fits exactly, and the shift below is 20 x 0.25 = 5, half the strip.
  const float length = 2.f * ArrowDistance();
  const float scaleZ = kBaseScale * length * (isReverse ? -1.f : 1.f);
  transform()->SetLocalScale({kBaseScale, kBaseScale, scaleZ});
  Orient();
  if (material) material->SetMainTextureScale({1.f, length});
  // The strip is centred on its origin: half its length forward puts its tail on the start point.
  transform()->Translate({0.f, 0.f, length * 0.25f}, Space::Self);
  isMove = true;
}

void ArrowLookAt::SetArrowPoint(const Transform* target, const Transform* player) {
  if (!target || !player) return;
  SetArrowPoint(target->position(), player->position());
}

void ArrowLookAt::SetArrowSinglePoint(const Vector3& target, const Vector3& playerPos, float line) {
  isSingle = true;
  // Placement repeats while the blink runs, so an active tween is left alone instead of being
  // restarted.
  if (gameObject()->activeInHierarchy() && newColorDO && !colorTw.IsActive() && material) {
    // Fades in and out blackMarketGuidanceArrowTime / 2 times, then hides for good
    // (until the guidance lets it blink again).
    colorTw = DOColor(material->shared_from_this(), {1, 1, 1, 1}, GameFormula::blackMarketGuidanceArrowDuration)
                  .SetEase(Ease::Linear)
                  .SetLoops(GameFormula::blackMarketGuidanceArrowTime, LoopType::Yoyo)
                  .SetLink(this)
                  .OnComplete([this] {
                    if (material) material->SetColor({1, 1, 1, 0});
                    gameObject()->SetActive(false);
                    // Without this the next placement could start another blink if the arrow were
                    // shown again.
                    newColorDO = false;
                    colorTw = Tween();
                  });
  }
  targetPos = target;
  PlayerPos = playerPos;
  if (material) material->SetMainTextureScale({1.f, -1.f});
  transform()->SetLocalScale(Vector3(kBaseScale * GameFormula::blackMarketGuidanceArrowSize));
  Orient();
  const float distance = ArrowDistance();
  if (line != 0.f) transform()->Translate({0.f, 0.f, 2.f * distance / line}, Space::Self);
  isMove = true;
}

void ArrowLookAt::SetMaterialColor() {
  if (material) material->SetColor({1, 1, 1, 0});
}

void ArrowLookAt::LateUpdate() {
  if (!isMove || isSingle || !material) return;
  Vector2 offset = material->mainTextureOffset();
  // Starts over at one second's step, not at zero. From 0 at speed 5 the limit of 100 is reached
  // after 20 seconds.
  if (std::fabs(offset.y) >= resetOffset.y) offset = moveDir;
  offset += moveDir * ((isReverse ? -1.f : 1.f) * Time::deltaTime());
  material->SetMainTextureOffset(offset);
}

void ArrowLookAt::OnDestroy() {
  // The blink's callback captures this object, so it must not outlive it.
  if (isSingle) colorTw.Kill();
}

}  // namespace zv
