#pragma once
// Button: runs its click listeners when a tap starts and ends on it. While
// pressed its graphic darkens; while not interactable it is greyed out and
// taps on it do nothing (they still stop there, as on any interface element).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace zv {

// Listeners of one event, called in the order they were added.
class ClickEvent {
 public:
  using Id = int;
  Id AddListener(std::function<void()> f);
  void RemoveListener(Id id);
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke() const;
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<std::pair<Id, std::function<void()>>> listeners_;
  Id next_ = 1;
};

class Button : public Component {
 public:
  Button() = default;
  Button(const Button& o);

  ClickEvent onClick;
  // The graphic that shows the pressed and disabled looks (the button's own
  // graphic when not set).
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  // One function told of every click of every button before its listeners run
  // (the game's tap sound); null: none. Plain function: a click allocates nothing for it.
  using ClickObserver = void (*)();
  static void SetClickObserver(ClickObserver observer);
  static ClickObserver clickObserver();

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;

  // --- from the event system ------------------------------------------------------
  void OnPointerDown();
  // `over`: the tap ended on this button (a click).
  void OnPointerUp(bool over);

 private:
  void ShowState();
  Graphic* Target() const;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace zv
