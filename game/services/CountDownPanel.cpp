#include "game/services/CountDownPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace zv {

void CountDownPanel::Show() { gameObject()->SetActive(true); }
void CountDownPanel::Hide() { gameObject()->SetActive(false); }
bool CountDownPanel::isShown() const { return gameObject()->activeSelf(); }

void CountDownPanel::SetSecondsText(const std::string& text) {
  if (text == secondsText_) return;
  secondsText_ = text;
}

void CountDownPanel::SetFill(float amount) { fill_ = std::clamp(amount, 0.f, 1.f); }

}  // namespace zv
