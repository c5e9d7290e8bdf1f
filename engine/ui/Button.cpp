/*
 * Turns pointer presses into clicks and tints a graphic to match. OnPointerDown arms the button;
 * OnPointerUp disarms it and, if the tap ended on a button that is still usable, tells the global
 * observer and then the listeners. State changes end in ShowState, which picks the colour.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace zv {
namespace {
Button::ClickObserver g_clickObserver = nullptr;
}  // namespace

void Button::SetClickObserver(ClickObserver observer) { g_clickObserver = observer; }
Button::ClickObserver Button::clickObserver() { return g_clickObserver; }

ClickEvent::Id ClickEvent::AddListener(std::function<void()> f) {
  // Ids count upwards and are not reused after a removal, so a stale id removes nothing.
  listeners_.emplace_back(next_, std::move(f));
  return next_++;
}

void ClickEvent::RemoveListener(Id id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ClickEvent::Invoke() const {
  // A listener may add or remove listeners: call the ones present at the start.
  const auto copy = listeners_;
  // A listener removed during this round still runs; one added waits for the next click.
  for (const auto& [id, f] : copy)
    if (f) f();
}

// `pressed_` is not copied: a copy made in mid-press starts released.
Button::Button(const Button& o)
    : Component(o),
      onClick(o.onClick),
      targetGraphic(o.targetGraphic),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      interactable_(o.interactable_) {}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

void Button::Awake() { ShowState(); }

void Button::OnDisable() {
  pressed_ = false;
  ShowState();
}

void Button::SetInteractable(bool value) {
  interactable_ = value;
  // Drops a press under way, so its release makes no click even if the button is enabled again
  // first.
  if (!value) pressed_ = false;
  ShowState();
}

void Button::ShowState() {
  if (Graphic* g = Target()) g->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::OnPointerDown() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  pressed_ = true;
  ShowState();
}

void Button::OnPointerUp(bool over) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  ShowState();
  if (!wasPressed || !over || !interactable_ || !isActiveAndEnabled()) return;
  if (g_clickObserver) g_clickObserver();
  onClick.Invoke();
}

}  // namespace zv
