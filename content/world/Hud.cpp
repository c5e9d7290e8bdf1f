/*
 * Assembles a canvas with two counters at the top and a title panel with a progress track below
 * them, then hands the created texts and images to the CoinLabel, GemLabel and TitleLabel on the
 * canvas root. The helpers each return the object or component they made, so BuildHud can store it
 * in a label's field. The root stays inactive until those fields are set.
 */
#include "content/world/Hud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "game/ui/CoinLabel.h"
#include "game/ui/GemLabel.h"
#include "game/ui/TitleLabel.h"

namespace zv::content {
namespace {

// A rectangle pinned to the top of the screen: `at` from the top centre, in
// canvas units of a 1080 x 1920 layout.
GameObject* TopRect(const char* name, Transform* parent, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  // The anchor is the top centre of the direct parent, so rectangles nested in the title panel are
  // measured from that panel's top edge, not the screen's.
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return go;
}

Image* Panel(GameObject* go, Color color) {
  auto* img = go->AddComponent<Image>();
  img->SetSprite(UiSprites::RoundedRect(24));
  img->type = Image::Type::Sliced;
  img->SetColor(color);
  img->raycastTarget = false;
  return img;
}

Text* Label(Transform* parent, float size, Color color, TextAnchor align = TextAnchor::MiddleCenter) {
  GameObject* go = GameObject::Create("Text", parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  // Stretched over the parent but 24 units narrower, which leaves a margin of 12 at the left and
  // right.
  rt->SetSizeDelta({-24, 0});
  auto* t = go->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetFontStyle(Text::FontStyle::Bold);
  t->SetColor(color);
  t->SetAlignment(align);
  t->outlineWidth = 0.2f;
  t->raycastTarget = false;
  return t;
}

// A counter: a dark pill with a coloured disc as its icon and the total beside it.
Text* Counter(Transform* canvas, const char* name, Vector2 at, Color icon, GameObject** iconOut) {
  GameObject* pill = TopRect(name, canvas, at, {300, 90});
  Panel(pill, {0.1f, 0.1f, 0.15f, 0.6f});
  GameObject* disc = GameObject::Create("Icon", pill->transform());
  auto* rt = disc->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  rt->SetSizeDelta({70, 70});
  rt->SetAnchoredPosition({45, 0});
  auto* img = disc->AddComponent<Image>();
  img->SetSprite(UiSprites::Circle(128));
  img->SetColor(icon);
  if (iconOut) *iconOut = disc;
  GameObject* textRect = GameObject::Create("Value", pill->transform());
  auto* trt = textRect->AddComponent<RectTransform>();
  trt->SetAnchors({0, 0}, {1, 1});
  // Leaves room for the icon: in the 300 wide pill this is 210 wide and, moved 40 to the right,
  // runs from 85 to 295, while the icon covers 10 to 80.
  trt->SetSizeDelta({-90, 0});
  trt->SetAnchoredPosition({40, 0});
  return Label(textRect->transform(), 54, {1, 1, 1, 1}, TextAnchor::MiddleLeft);
}

}  // namespace

void BuildHud() {
  GameObject* root = GameObject::Create("HUD");
  // Inactive while it is being built, so the labels wake only at the end, with their text and
  // image fields already filled in.
  root->SetActive(false);
  root->AddComponent<Canvas>();
  Transform* canvas = root->transform();

  root->AddComponent<CoinLabel>()->coinTxt = Counter(canvas, "Coins", {-340, -80}, {1, 0.8f, 0.2f, 1}, nullptr);
  GameObject* gemIcon = nullptr;
  auto* gems = root->AddComponent<GemLabel>();
  gems->gemText = Counter(canvas, "Gems", {340, -80}, {0.45f, 0.85f, 1, 1}, &gemIcon);
  gems->gemIcon = gemIcon->GetComponent<Image>();

  // Title: "HOLE #n" over the depth bar "d/next".
  GameObject* title = TopRect("Title", canvas, {0, -210}, {560, 170});
  // The title spans 125 to 295 units below the top edge, so it starts level with the bottom of the
  // counters, which are 90 high and centred at 80.
  Panel(title, {0.1f, 0.1f, 0.15f, 0.55f});
  auto* label = root->AddComponent<TitleLabel>();
  GameObject* titleRow = TopRect("TitleRow", title->transform(), {0, -45}, {540, 70});
  label->titleTxt = Label(titleRow->transform(), 58, {1, 0.85f, 0.3f, 1});
  GameObject* track = TopRect("Track", title->transform(), {0, -120}, {440, 50});
  Panel(track, {0.2f, 0.22f, 0.3f, 1});
  GameObject* fill = GameObject::Create("Bar", track->transform());
  auto* frt = fill->AddComponent<RectTransform>();
  frt->SetAnchors({0, 0}, {1, 1});
  // Keeps the bar 4 units inside the track on each side, so the track shows as a frame around it.
  frt->SetSizeDelta({-8, -8});
  auto* bar = fill->AddComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->raycastTarget = false;
  label->progressBar = bar;
  label->depthTxt = Label(track->transform(), 38, {1, 1, 1, 1});
  // The icon's left edge, at 250 - 30 = 220, meets the right end of the 440 wide track, and its
  // right edge meets the panel's at 280.
  GameObject* gift = TopRect("GiftIcon", title->transform(), {250, -120}, {60, 60});
  Panel(gift, {0.95f, 0.35f, 0.4f, 1});
  label->GiftIcon = gift;

  root->SetActive(true);
}

}  // namespace zv::content
