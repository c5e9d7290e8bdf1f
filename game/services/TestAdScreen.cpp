/*
 * Builds the test advertisement and the banner out of canvas widgets and keeps them in step with
 * the ad network. Awake creates the whole widget tree once; from then on each Update advances the
 * network and redraws from its state. Taps go straight from the button listeners to the network,
 * and their effect shows at the next Refresh. The network pointer is used unchecked, so the
 * component must be built with a real one.
 */
#include "game/services/TestAdScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "game/services/LocalAdNetwork.h"

namespace zv {
namespace {

using Format = LocalAdNetwork::Format;

// A child rectangle of `parent`, pinned by `anchor` (0..1 of the parent) at its
// own `pivot`, `at` canvas units from there and `size` units big.
RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 pivot, Vector2 at, Vector2 size) {
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Text* AddLabel(GameObject* parent, const char* name, float size, Color color) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});  // a new rectangle starts where its local position puts it
  auto* t = go->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetFontStyle(Text::FontStyle::Bold);
  t->SetColor(color);
  return t;
}

Image* AddPanel(GameObject* go, Color color) {
  auto* img = go->AddComponent<Image>();
  img->SetSprite(UiSprites::RoundedRect(28));
  img->type = Image::Type::Sliced;
  img->SetColor(color);
  return img;
}

TestAdScreen::PixelRect PixelsOf(const GameObject* go) {
  const auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rt) return {};
  Vector3 c[4];
  rt->GetWorldCorners(c);  // an overlay canvas' world space is screen pixels
  // Corner 0 is the bottom-left and corner 2 the top-right: (600, 1700) and (1000, 1850) give x
  // 600, y 1700, 400 wide and 150 high.
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

}  // namespace

void TestAdScreen::Awake() { BuildWidgets(); }

void TestAdScreen::BuildWidgets() {
  auto* canvas = gameObject()->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);

  // The banner: a strip along the bottom edge, made first so that a
  // full-screen advertisement covers it, as a real one does.
  GameObject* banner = GameObject::Create("Banner", transform());
  auto* bannerRect = banner->AddComponent<RectTransform>();
  bannerRect->SetAnchors({0, 0}, {1, 0});
  bannerRect->SetPivot({0.5f, 0});
  // The anchors span the parent's full width, so the 0 adds nothing to it; in height they
  // coincide, so 170 is the strip's whole height.
  bannerRect->SetSizeDelta({0, 170});
  bannerRect->SetAnchoredPosition({0, 0});
  banner->AddComponent<Image>()->SetColor({0.2f, 0.55f, 0.95f, 1});
  // The listener holds its own copy of the shared pointer, so the network stays alive as long as
  // the button can call it.
  banner->AddComponent<Button>()->onClick.AddListener([net = network_] { net->ClickBanner(); });
  AddLabel(banner, "Label", 52, {1, 1, 1, 1})->SetText("Test banner advertisement");

  // The advertisement: a full-screen panel that catches every tap while it is up.
  GameObject* ad = GameObject::Create("Advertisement", transform());
  auto* adRect = ad->AddComponent<RectTransform>();
  adRect->SetAnchors({0, 0}, {1, 1});
  adRect->SetSizeDelta({0, 0});
  adRect->SetAnchoredPosition({0, 0});
  ad->AddComponent<Image>()->SetColor({0.09f, 0.1f, 0.16f, 1});
  ad->AddComponent<Button>()->onClick.AddListener([net = network_] { net->Click(); });
  GameObject* card = GameObject::Create("Card", ad->transform());
  Place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {860, 900});
  // The card ignores raycasts so that a tap on it reaches the panel behind and counts as a click
  // on the advertisement.
  AddPanel(card, {0.98f, 0.78f, 0.25f, 1})->raycastTarget = false;
  GameObject* title = GameObject::Create("Title", card->transform());
  Place(title, {0.5f, 1}, {0.5f, 1}, {0, -60}, {780, 260});
  title_ = AddLabel(title, "Text", 64, {0.15f, 0.1f, 0.2f, 1});
  GameObject* countdown = GameObject::Create("Countdown", card->transform());
  Place(countdown, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {780, 300});
  countdown_ = AddLabel(countdown, "Text", 150, {0.15f, 0.1f, 0.2f, 1});

  GameObject* close = GameObject::Create("Close", ad->transform());
  // Pinned by its own top-right corner, 40 units in from the right edge and 60 down, so it spans
  // from 460 to 40 units left of that edge.
  Place(close, {1, 1}, {1, 1}, {-40, -60}, {420, 130});
  AddPanel(close, {0.95f, 0.95f, 0.97f, 1});
  close->AddComponent<Button>()->onClick.AddListener([net = network_] { net->Close(); });
  closeLabel_ = AddLabel(close, "Label", 46, {0.15f, 0.1f, 0.2f, 1});

  advertisement_ = ad;
  closeButton_ = close;
  banner_ = banner;
  // Without this the panel would stay active, with no advertisement up, until the first Update.
  Refresh();
}

void TestAdScreen::Update() {
  network_->Tick(Time::unscaledDeltaTime());
  Refresh();
}

void TestAdScreen::Refresh() {
  const bool showing = isShowing();
  if (advertisement_) advertisement_->SetActive(showing);
  if (banner_) banner_->SetActive(network_->bannerShown());
  // The texts stay as they were while the panel is hidden; the next advertisement rewrites them in
  // the same call that shows it.
  if (!showing) return;
  const std::string label = closeButtonLabel();
  // An empty label means closing is not allowed yet.
  if (closeButton_) closeButton_->SetActive(!label.empty());
  if (closeLabel_) closeLabel_->SetText(label);
  if (title_) title_->SetText(title());
  if (countdown_) countdown_->SetText(countdownText());
}

TestAdScreen::PixelRect TestAdScreen::closeButtonRect() const { return PixelsOf(closeButton_.get()); }
TestAdScreen::PixelRect TestAdScreen::bannerRect() const { return PixelsOf(banner_.get()); }

bool TestAdScreen::isShowing() const { return network_->screen() != nullptr; }
bool TestAdScreen::bannerShown() const { return network_->bannerShown(); }

std::string TestAdScreen::title() const {
  const LocalAdNetwork::Screen* s = network_->screen();
  if (!s) return "";
  switch (s->format) {
    case Format::AppOpen:
      return "Welcome! Test app-open advertisement";
    case Format::Interstitial:
      return "Test advertisement";
    case Format::Rewarded:
      return "Rewarded test advertisement";
    case Format::Banner:
      // A banner is drawn as the strip, not on this panel, so it has no title.
      break;
  }
  return "";
}

std::string TestAdScreen::countdownText() const {
  const LocalAdNetwork::Screen* s = network_->screen();
  if (!s) return "";
  // Rounded up: 5 seconds with 1.2 watched shows 4, and the last second reads 1 rather than 0.
  if (s->watched < s->length) return std::to_string(static_cast<int>(std::ceil(s->length - s->watched)));
  return s->format == Format::Rewarded ? "Reward earned" : "";
}

std::string TestAdScreen::closeButtonLabel() const {
  const LocalAdNetwork::Screen* s = network_->screen();
  if (!s || !network_->CanClose()) return "";
  // Only a rewarded advertisement closed early costs the player something: at 10 of 30 seconds it
  // reads "Skip (no reward)", at 30 "Close".
  return s->format == Format::Rewarded && s->watched < s->length ? "Skip (no reward)" : "Close";
}

}  // namespace zv
