/*
 * Finds the interface element under a point and turns touches into button presses and clicks.
 * Registered canvases are sorted topmost first, their graphics are tested against the point, and
 * the first hit is searched upwards for a usable button. PollInput does this on touch down and
 * again on touch up, with pressed_ carrying the button between the two. The lists order_ and hits_
 * are scratch storage, refilled by later queries.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace zv {

EventSystem& EventSystem::Current() {
  Runtime* rt = Runtime::Current();
  if (EventSystem* e = rt->GetSystem<EventSystem>()) return *e;
  Input::Current();  // the input stage must come first
  return rt->AddSystem<EventSystem>();
}

// Does not create the system and accepts a missing runtime, so IsPointerOverGameObject can answer
// false without side effects.
EventSystem* EventSystem::Existing() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
  EventSystem* e = Existing();
  return e && e->Raycast(Input::touchPosition()) != nullptr;
}

void EventSystem::AddCanvas(Canvas* c) {
  // A canvas listed twice would report each of its hits twice.
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void EventSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

void EventSystem::RaycastAll(Vector2 screen, std::vector<Graphic*>& out) {
  out.clear();
  // Overlays lie over camera canvases; within each kind, higher sorting order on top.
  order_.clear();
  for (Canvas* c : canvases_)
    if (c->isRootCanvas() && c->space() != CanvasSource::Space::World) order_.push_back(c);
  std::stable_sort(order_.begin(), order_.end(), [](const Canvas* a, const Canvas* b) {
    const bool oa = a->space() == CanvasSource::Space::Overlay, ob = b->space() == CanvasSource::Space::Overlay;
    if (oa != ob) return oa;
    if (!oa && a->renderCamera()->depth != b->renderCamera()->depth)
      return a->renderCamera()->depth > b->renderCamera()->depth;
    return a->sortingOrder() > b->sortingOrder();
  });
  for (Canvas* c : order_) {
    const Camera* cam = c->space() == CanvasSource::Space::Camera ? c->renderCamera() : nullptr;
    const size_t first = out.size();
    c->UpdateLayout();
    c->ForEachGraphic([&](Graphic& g, float, bool, bool blocks) {
      if (!g.raycastTarget || !blocks) return;
      const RectTransform* rt = g.rectTransform();
      if (rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, cam)) out.push_back(&g);
    });
    // Only this canvas's part of the list is turned round: with {a2, a1} already stored, new hits
    // b1, b2 give {a2, a1, b2, b1}.
    std::reverse(out.begin() + long(first), out.end());  // drawn last = on top
  }
}

Graphic* EventSystem::Raycast(Vector2 screen) {
  RaycastAll(screen, hits_);
  return hits_.empty() ? nullptr : hits_.front();
}

Button* EventSystem::ButtonOf(Graphic* hit) {
  if (!hit) return nullptr;
  Button* b = hit->gameObject()->GetComponentInParent<Button>();
  if (!b || !b->enabled()) return nullptr;
  // A group above the button may switch its buttons off.
  for (Transform* t = b->transform(); t; t = t->parent())
    if (const auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
      return nullptr;
  return b;
}

void EventSystem::PollInput() {
  if (Input::GetTouchDown()) {
    // A press still open when a new touch goes down ends here without a click.
    if (Button* old = pressed_.get()) old->OnPointerUp(false);
    pressed_ = ButtonOf(Raycast(Input::touchPosition()));
    if (Button* b = pressed_.get()) b->OnPointerDown();
  }
  if (Input::GetTouchUp()) {
    Button* b = pressed_.get();
    // Cleared before OnPointerUp, so code run by the click already sees no pressed button.
    pressed_ = nullptr;
    if (b) b->OnPointerUp(ButtonOf(Raycast(Input::touchPosition())) == b);
  }
}

}  // namespace zv
