// The four boost buttons down the right side of the screen: a round button
// with the boost's sign, the ring that fills while the boost runs, the "AD"
// badge while it is on offer, and (speed-up only) the bar that runs out while
// the offer lasts.
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boosts/CircleAdButton.h"
#include "game/ui/MainScene.h"

namespace zv::content::ui {
namespace {

using Type = CircleAdButton::CircleButtonType;

constexpr Vector2 kRight{1, 0.5f}, kMiddle{0.5f, 0.5f};
constexpr float kSize = 170;      // canvas units across
constexpr float kColumnX = -115;  // from the right edge

struct Look {
  const char* name;
  Type type;
  float y;  // from the middle of the right edge
  Color color;
  const char* sign;
  float signSize;
  const char* caption;
};

constexpr Look kLooks[] = {
    {"SpeedUpButton", Type::SpeedUp, 330, {0.25f, 0.55f, 0.95f, 1}, "\u00bb", 96, "SPEED"},
    {"CapacityButton", Type::Capacity, 120, {0.3f, 0.75f, 0.35f, 1}, "\u221e", 96, "BAG"},
    {"MagnetButton", Type::Magnet, -90, {0.9f, 0.28f, 0.25f, 1}, "U", 80, "MAGNET"},
    {"MotorButton", Type::Motor, -300, {0.95f, 0.55f, 0.15f, 1}, "\u2192", 80, "MOTOR"},
};

CircleAdButton* Build(const Look& look, Transform* column) {
  GameObject* go = Rect(look.name, column, kRight, {kColumnX, look.y}, {kSize, kSize});
  Disc(go, {0.08f, 0.09f, 0.14f, 0.75f}, true);  // the track of the ring, and what catches taps
  auto* button = go->AddComponent<CircleAdButton>();
  button->type = look.type;

  Image* ring = Disc(Stretch("Ring", go->transform()), {1, 0.9f, 0.35f, 1});
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillOrigin = 2;  // from the top, clockwise
  ring->SetFillAmount(0.f);
  button->circleBar = ring;

  GameObject* face = Stretch("Face", go->transform(), 14);
  button->face = Disc(face, look.color);
  LabelAt("Sign", face->transform(), {0, 14}, {130, 90}, look.sign, look.signSize, colors::kWhite);
  LabelAt("Caption", face->transform(), {0, -38}, {130, 36}, look.caption, 28, colors::kWhite);

  button->adIcon = AdBadge(go->transform(), {62, 62}, 44)->GetComponent<Image>();
  // Left of the button, where the finger does not cover it.
  GameObject* tip = Rect("NoAdTip", go->transform(), kMiddle, {-230, 0}, {280, 90});
  Panel(tip, {0.08f, 0.09f, 0.14f, 0.85f}, 18);
  Label(tip->transform(), "No video yet,\ntry again soon", 30, colors::kWhite);
  button->noAdTip = tip;
  if (look.type == Type::SpeedUp) {
    // The offer's time running out, under the button.
    GameObject* bar = Rect("ExpiryBar", go->transform(), kMiddle, {0, -kSize / 2 - 22}, {150, 20});
    Panel(bar, {0.08f, 0.09f, 0.14f, 0.8f}, 10);
    Image* fill = Panel(bar, {1, 0.75f, 0.1f, 1}, 10);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.f);
    button->colddownBar = fill;
  }
  return button;
}

}  // namespace

void BuildBoostButtons(MainScene& screen, Transform* canvas) {
  Transform* column = SafeStretch("Boosts", canvas)->transform();
  CircleAdButton* buttons[4] = {};
  for (size_t i = 0; i < 4; ++i) buttons[i] = Build(kLooks[i], column);
  screen.speedUpButton = buttons[0];
  screen.capacityButton = buttons[1];
  screen.magnetButton = buttons[2];
  screen.motorButton = buttons[3];
  // Only the offers take taps as clicks; the magnet and motorcycle buttons just show their time.
  MakeButton(buttons[0]->gameObject(), [b = Ref<CircleAdButton>(buttons[0])] {
    if (b) b->OnSpeedUpButtonClicked();
  });
  MakeButton(buttons[1]->gameObject(), [b = Ref<CircleAdButton>(buttons[1])] {
    if (b) b->OnCapacityButtonClicked();
  });
}

}  // namespace zv::content::ui
