#pragma once
// Small builders for the game screen's widgets: rectangles placed in a parent,
// rounded panels, discs, labels and buttons, in canvas units of the 1080 x 1920
// layout. Every builder returns what it made, so callers link it.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace zv {
class Button;
class Image;
class Text;
}  // namespace zv

namespace zv::content::ui {

// The palette of the screen.
namespace colors {
inline constexpr Color kPanel{0.14f, 0.17f, 0.28f, 0.97f};
inline constexpr Color kPanelEdge{0.32f, 0.4f, 0.62f, 1};
inline constexpr Color kDim{0.02f, 0.03f, 0.08f, 0.55f};
inline constexpr Color kPill{0.1f, 0.1f, 0.15f, 0.6f};
inline constexpr Color kGold{1, 0.8f, 0.2f, 1};
inline constexpr Color kGem{0.45f, 0.85f, 1, 1};
inline constexpr Color kGreen{0.3f, 0.78f, 0.35f, 1};
inline constexpr Color kBlue{0.25f, 0.55f, 0.95f, 1};
inline constexpr Color kRed{0.9f, 0.28f, 0.25f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kSoftWhite{0.85f, 0.88f, 0.95f, 1};
}  // namespace colors

// A rectangle of `size` whose centre sits `at` from the `anchor` point of its
// parent (anchor 0..1 of the parent's rectangle: {0.5, 1} is the top centre).
GameObject* Rect(const char* name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size);
// A rectangle filling its parent, `inset` canvas units in from each side.
GameObject* Stretch(const char* name, Transform* parent, float inset = 0.f);
// A rectangle over the whole screen less its safe-area insets (a phone's notch
// and rounded corners); the HUD's controls sit in one.
GameObject* SafeStretch(const char* name, Transform* canvas);

// An image on `go`: a white sprite tinted `color`; it catches taps only when asked.
Image* Fill(GameObject* go, std::shared_ptr<Sprite> sprite, Color color, bool catchesTaps = false);
// A rounded panel of any size (nine-sliced), `radius` pixels at the corners.
Image* Panel(GameObject* go, Color color, int radius = 24, bool catchesTaps = false);
// A disc filling `go`'s rectangle.
Image* Disc(GameObject* go, Color color, bool catchesTaps = false);

// A popup's card, centred in `parent`: a rounded panel ("Panel") with a
// coloured ribbon across its top holding `title` (its text into `titleOut`).
GameObject* Card(Transform* parent, Vector2 size, Color ribbon, const char* title, Text** titleOut = nullptr);

// A bold, outlined label filling `parent`'s rectangle.
Text* Label(Transform* parent, const char* s, float fontSize, Color color, TextAnchor align = TextAnchor::MiddleCenter);
// A rectangle holding a label: Rect + Label.
Text* LabelAt(const char* name, Transform* parent, Vector2 at, Vector2 size, const char* s, float fontSize,
              Color color);

// A rounded button with a caption; `onClick` runs on a tap that starts and ends on it.
Button* TextButton(const char* name, Transform* parent, Vector2 at, Vector2 size, Color color, const char* caption,
                   float fontSize, std::function<void()> onClick);
// Makes `go` (which has its image) a button.
Button* MakeButton(GameObject* go, std::function<void()> onClick);
// A small "AD" badge at `at` inside `parent`: what an offer costs.
GameObject* AdBadge(Transform* parent, Vector2 at, float height);

}  // namespace zv::content::ui
