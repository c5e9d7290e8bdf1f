#pragma once
// The test ad network's full-screen advertisement: drives the network once a
// frame on real time (the game clock stands still while an advertisement is on
// screen) and takes the player's taps while one is up: the close button in the
// top-right corner closes it, a tap anywhere else is a click on the
// advertisement. Kept across scene loads on the object "TestAdNetwork".
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace zv {

class LocalAdNetwork;

class TestAdScreen : public Component {
 public:
  // A rectangle in screen pixels, origin bottom-left.
  struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
  };

  explicit TestAdScreen(std::shared_ptr<LocalAdNetwork> network) : network_(std::move(network)) {}

  void Update() override;

  // Where the close button sits on a screen of `screenSize` pixels.
  static PixelRect CloseButtonRect(Vector2 screenSize);

  // --- what the advertisement shows now (the widgets draw this) --------------------------
  bool isShowing() const;
  // "Test advertisement", "Rewarded test advertisement", ...; empty when none is up.
  std::string title() const;
  // Seconds left, "Reward earned" or empty.
  std::string countdownText() const;
  // The close button's label: "Close", "Skip (no reward)", or empty while hidden.
  std::string closeButtonLabel() const;

 private:
  std::shared_ptr<LocalAdNetwork> network_;
  bool pressedOnClose_ = false;  // the current touch went down on the close button
  bool pressedOnAd_ = false;     // ... on the advertisement itself
};

}  // namespace zv
