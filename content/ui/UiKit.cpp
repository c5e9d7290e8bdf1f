/*
 * Builds UI widgets as game objects, the larger helpers made from the smaller ones. Rect and
 * Stretch create an object with its RectTransform; Fill puts an Image on an object that already
 * exists, and Panel and Disc go through it with a generated sprite; Label hangs its Text on a
 * child of its own. Card, TextButton and AdBadge combine these. No state is kept between calls.
 */
#include "content/ui/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"

namespace zv::content::ui {

GameObject* Rect(const char* name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  // Both anchors sit on one point, so the size delta is the full size and does not grow with the
  // parent.
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return go;
}

GameObject* Stretch(const char* name, Transform* parent, float inset) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  // With the anchors in opposite corners the size delta is added to the parent's size: an inset of
  // 8 gives -16, which is 8 units off each side.
  rt->SetSizeDelta({-2 * inset, -2 * inset});
  return go;
}

GameObject* SafeStretch(const char* name, Transform* canvas) {
  GameObject* go = Stretch(name, canvas);
  go->AddComponent<SafeArea>();
  return go;
}

Image* Fill(GameObject* go, std::shared_ptr<Sprite> sprite, Color color, bool catchesTaps) {
  auto* img = go->AddComponent<Image>();
  img->SetSprite(std::move(sprite));
  img->SetColor(color);
  img->raycastTarget = catchesTaps;
  return img;
}

Image* Panel(GameObject* go, Color color, int radius, bool catchesTaps) {
  Image* img = Fill(go, UiSprites::RoundedRect(radius), color, catchesTaps);
  img->type = Image::Type::Sliced;
  return img;
}

Image* Disc(GameObject* go, Color color, bool catchesTaps) {
  return Fill(go, UiSprites::Circle(128), color, catchesTaps);
}

GameObject* Card(Transform* parent, Vector2 size, Color ribbon, const char* title, Text** titleOut) {
  GameObject* panel = Rect("Panel", parent, {0.5f, 0.5f}, {0, 0}, size);
  Panel(panel, colors::kPanelEdge, 48, true);
  Panel(Stretch("Inside", panel->transform(), 8), colors::kPanel, 42);
  // Centred on the card's top edge, so half of the 150 units stands above the card; it ends 60
  // units short of each side.
  GameObject* band = Rect("Ribbon", panel->transform(), {0.5f, 1}, {0, 0}, {size.x - 120, 150});
  Panel(band, ribbon, 40);
  Text* t = Label(band->transform(), title, 92, colors::kWhite);
  if (titleOut) *titleOut = t;
  return panel;
}

Text* Label(Transform* parent, const char* s, float fontSize, Color color, TextAnchor align) {
  GameObject* go = Stretch("Text", parent);
  auto* t = go->AddComponent<Text>();
  t->SetText(s);
  t->SetFontSize(fontSize);
  t->SetFontStyle(Text::FontStyle::Bold);
  t->SetColor(color);
  t->SetAlignment(align);
  t->outlineWidth = 0.2f;
  // The text covers its whole parent, so it must let taps through to a button's image beneath it.
  t->raycastTarget = false;
  return t;
}

Text* LabelAt(const char* name, Transform* parent, Vector2 at, Vector2 size, const char* s, float fontSize,
              Color color) {
  return Label(Rect(name, parent, {0.5f, 0.5f}, at, size)->transform(), s, fontSize, color);
}

Button* MakeButton(GameObject* go, std::function<void()> onClick) {
  auto* button = go->AddComponent<Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}

Button* TextButton(const char* name, Transform* parent, Vector2 at, Vector2 size, Color color, const char* caption,
                   float fontSize, std::function<void()> onClick) {
  GameObject* go = Rect(name, parent, {0.5f, 0.5f}, at, size);
  // The image has to catch taps here, since MakeButton adds only the Button and leaves the image
  // as it is.
  Panel(go, color, 36, true);
  Label(go->transform(), caption, fontSize, colors::kWhite);
  return MakeButton(go, std::move(onClick));
}

GameObject* AdBadge(Transform* parent, Vector2 at, float height) {
  GameObject* badge = Rect("AdIcon", parent, {0.5f, 0.5f}, at, {height * 1.5f, height});
  Panel(badge, {1, 0.75f, 0.1f, 1}, 16);
  Label(badge->transform(), "AD", height * 0.62f, {0.25f, 0.12f, 0.02f, 1})->outlineWidth = 0.f;
  return badge;
}

}  // namespace zv::content::ui
