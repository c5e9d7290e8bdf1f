#include "game/services/TestAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/services/LocalAdNetwork.h"

namespace zv {

TestAdScreen::PixelRect TestAdScreen::CloseButtonRect(Vector2 screenSize) {
  const float side = std::max(48.f, 0.12f * std::min(screenSize.x, screenSize.y));
  const float margin = side / 3;
  return {screenSize.x - margin - side, screenSize.y - margin - side, side, side};
}

void TestAdScreen::Update() {
  network_->Tick(Time::unscaledDeltaTime());
  if (!network_->screen()) {
    pressedOnClose_ = pressedOnAd_ = false;
    return;
  }
  const PixelRect close = CloseButtonRect(Input::screenSize());
  const Vector2 at = Input::touchPosition();
  // A button fires when the touch went down and came up on it.
  if (Input::GetTouchDown()) {
    pressedOnClose_ = network_->CanClose() && close.Contains(at);
    pressedOnAd_ = !close.Contains(at);
  }
  if (Input::GetTouchUp()) {
    if (pressedOnClose_ && close.Contains(at)) network_->Close();
    else if (pressedOnAd_ && !close.Contains(at)) network_->Click();
    pressedOnClose_ = pressedOnAd_ = false;
  }
}

bool TestAdScreen::isShowing() const { return network_->screen() != nullptr; }

std::string TestAdScreen::title() const {
  const LocalAdNetwork::Screen* s = network_->screen();
  if (!s) return "";
  switch (s->format) {
    case LocalAdNetwork::Format::AppOpen: return "Welcome! Test app-open advertisement";
    case LocalAdNetwork::Format::Interstitial: return "Test advertisement";
    case LocalAdNetwork::Format::Rewarded: return "Rewarded test advertisement";
    case LocalAdNetwork::Format::Banner: break;
  }
  return "";
}

std::string TestAdScreen::countdownText() const {
  const LocalAdNetwork::Screen* s = network_->screen();
  if (!s) return "";
  if (s->watched < s->length) return std::to_string(static_cast<int>(std::ceil(s->length - s->watched)));
  return s->format == LocalAdNetwork::Format::Rewarded ? "Reward earned" : "";
}

std::string TestAdScreen::closeButtonLabel() const {
  const LocalAdNetwork::Screen* s = network_->screen();
  if (!s || !network_->CanClose()) return "";
  return s->format == LocalAdNetwork::Format::Rewarded && s->watched < s->length ? "Skip (no reward)" : "Close";
}

}  // namespace zv
