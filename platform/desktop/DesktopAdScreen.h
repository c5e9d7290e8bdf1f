#pragma once
// The test ad network's screen: drives the network once a frame on real time
// (the game clock stands still while an advertisement is on screen) and draws
// what it shows on an overlay canvas above everything else: the full-screen
// advertisement with its title and countdown, the close button (top right) once
// it may be closed, and the banner strip at the bottom while a banner is shown.
// Taps reach it through the interface like any other: the close button closes
// the advertisement, a tap anywhere else on it is a click on the advertisement.
// Kept across scene loads on the object "TestAdNetwork".
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class DesktopAdNetwork;
class Text;

class DesktopAdScreen : public Component {
 public:
  // A rectangle in screen pixels, origin bottom-left.
  struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
  };
  static constexpr int kSortingOrder = 30000;  // above every canvas of the game

  explicit DesktopAdScreen(std::shared_ptr<DesktopAdNetwork> network) : network_(std::move(network)) {}

  void Awake() override;
  void Update() override;

  // Where the close button is on screen now (in pixels).
  PixelRect closeButtonRect() const;
  PixelRect bannerRect() const;

  // --- what the screen shows now -----------------------------------------------------
  bool isShowing() const;
  // "Test advertisement", "Rewarded test advertisement", ...; empty when none is up.
  std::string title() const;
  // Seconds left, "Reward earned" or empty.
  std::string countdownText() const;
  // The close button's label: "Close", "Skip (no reward)", or empty while it is hidden.
  std::string closeButtonLabel() const;
  bool bannerShown() const;

 private:
  void BuildWidgets();
  void Refresh();

  std::shared_ptr<DesktopAdNetwork> network_;
  Ref<GameObject> advertisement_, closeButton_, banner_;
  Ref<Text> title_, countdown_, closeLabel_;
};

}  // namespace zv
