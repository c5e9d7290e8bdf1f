/*
 * Passes the fill and the seconds text to two linked widgets and remembers the last values, which
 * stay readable even when a widget is missing.
 */
#include "game/services/CountDownPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void CountDownPanel::Awake() {
  if (!TimerText)
    if (Transform* t = transform()->Find("Image/CountDown")) TimerText = t->gameObject()->GetComponent<Text>();
  if (!ImageFill)
    if (Transform* t = transform()->Find("Filled")) ImageFill = t->gameObject()->GetComponent<Image>();
}

void CountDownPanel::Show() { gameObject()->SetActive(true); }
void CountDownPanel::Hide() { gameObject()->SetActive(false); }
bool CountDownPanel::isShown() const { return gameObject()->activeSelf(); }

void CountDownPanel::SetSecondsText(const std::string& text) {
  // The countdown sends the same second for many frames; only a change reaches the Text.
  if (text == secondsText_) return;
  secondsText_ = text;
  if (TimerText) TimerText->SetText(text);
}

void CountDownPanel::SetFill(float amount) {
  // The countdown sends -0.125 at 5.5 s and 1.25 at 0 s; they become 0 and 1.
  fill_ = std::clamp(amount, 0.f, 1.f);
  if (ImageFill) ImageFill->SetFillAmount(fill_);
}

}  // namespace zv
