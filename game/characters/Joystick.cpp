#include "game/characters/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zv {

namespace {
// Canvas units per screen pixel of the canvas `go` is drawn on.
float PixelToCanvas(const GameObject& go) {
  const Canvas* c = go.GetComponentInParent<Canvas>();
  const float scale = c ? c->scaleFactor() : 1.f;
  return scale > 0.f ? 1.f / scale : 1.f;
}

void Place(Transform* t, Vector2 canvasPos) {
  if (auto* rt = t->gameObject()->GetComponent<RectTransform>())
    rt->SetAnchoredPosition(canvasPos);
  else
    t->SetLocalPosition({canvasPos.x, canvasPos.y, 0.f});
}
}  // namespace

// The joystick is anchored at its canvas' bottom-left corner, where screen
// pixels start; screen points are turned into canvas units.
void Joystick::StartStick(Vector2 p) {
  startPos = p;
  Place(transform(), p * PixelToCanvas(*gameObject()));
  if (stick) Place(stick.get(), {0.f, 0.f});
  gameObject()->SetActive(true);
}

void Joystick::MoveStick(Vector2 p) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  Vector2 o = p - startPos;
  const float len = glm::length(o);
  if (len > radius) o = o / len * radius;
  if (stick) Place(stick.get(), o * PixelToCanvas(*gameObject()));
}

void Joystick::EndStick() { gameObject()->SetActive(false); }

bool Joystick::shown() const { return gameObject()->activeSelf(); }

}  // namespace zv
