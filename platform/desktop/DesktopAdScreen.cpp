/*
 * Shows the test network's advertisements and drives its clock. Awake builds the widgets once;
 * each Update then passes the frame time to the network's Tick, and Refresh works out anew from
 * the network what is visible and what the texts say. Button taps go straight to the network, and
 * their effect on the widgets appears at the next Refresh.
 */
#include "platform/desktop/DesktopAdScreen.h"

#include <cmath>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAdNetwork.h"

namespace zv {
namespace {

namespace kit = content::ui;
using Format = DesktopAdNetwork::Format;

// The test network's captions are plain bold text, without the outline of the game's labels.
Text* Caption(GameObject* parent, float size, Color color, const char* s = "") {
  Text* t = kit::Label(parent->transform(), s, size, color);
  t->outlineWidth = 0.f;
  return t;
}

// Gives an empty rectangle for a missing object or one without a RectTransform.
DesktopAdScreen::PixelRect PixelsOf(const GameObject* go) {
  const auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rt) return {};
  Vector3 c[4];
  rt->GetWorldCorners(c);  // an overlay canvas' world space is screen pixels
  // Corners 0 and 2 are opposite, so (100, 50) and (520, 180) give a width of 420 and a height of
  // 130.
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

}  // namespace

void DesktopAdScreen::Awake() { BuildWidgets(); }

void DesktopAdScreen::BuildWidgets() {
  auto* canvas = gameObject()->AddComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  constexpr Color kInk{0.15f, 0.1f, 0.2f, 1};

  // The banner: a strip along the bottom edge, made first so that a
  // full-screen advertisement covers it, as a real one does.
  GameObject* banner = GameObject::Create("Banner", transform());
  auto* bannerRect = banner->AddComponent<RectTransform>();
  bannerRect->SetAnchors({0, 0}, {1, 0});
  bannerRect->SetPivot({0.5f, 0});
  bannerRect->SetSizeDelta({0, 170});
  bannerRect->SetAnchoredPosition({0, 0});
  kit::Fill(banner, nullptr, {0.2f, 0.55f, 0.95f, 1}, true);
  kit::MakeButton(banner, [net = network_] { net->ClickBanner(); });
  Caption(banner, 52, kit::colors::kWhite, "Test banner advertisement");

  // The advertisement: a full-screen panel that catches every tap while it is up.
  GameObject* ad = kit::Stretch("Advertisement", transform());
  kit::Fill(ad, nullptr, {0.09f, 0.1f, 0.16f, 1}, true);
  kit::MakeButton(ad, [net = network_] { net->Click(); });
  GameObject* card = kit::Rect("Card", ad->transform(), {0.5f, 0.5f}, {0, 80}, {860, 900});
  kit::Panel(card, {0.98f, 0.78f, 0.25f, 1}, 28);
  title_ = Caption(kit::Rect("Title", card->transform(), {0.5f, 1}, {0, -190}, {780, 260}), 64, kInk);
  countdown_ = Caption(kit::Rect("Countdown", card->transform(), {0.5f, 0.5f}, {0, -120}, {780, 300}), 150, kInk);

  // The close button, top right: its centre 250 x 125 units in from the corner.
  GameObject* close = kit::Rect("Close", ad->transform(), {1, 1}, {-250, -125}, {420, 130});
  kit::Panel(close, {0.95f, 0.95f, 0.97f, 1}, 28, true);
  kit::MakeButton(close, [net = network_] { net->Close(); });
  closeLabel_ = Caption(close, 46, kInk);

  advertisement_ = ad;
  closeButton_ = close;
  banner_ = banner;
  // Nothing is on screen yet, so this hides the panel and the banner before the first Update.
  Refresh();
}

void DesktopAdScreen::Update() {
  // Tick comes first, so an advertisement that starts or ends in it is shown or hidden in the same
  // frame. Unscaled time keeps it running while the game's own time is stopped.
  network_->Tick(Time::unscaledDeltaTime());
  Refresh();
}

void DesktopAdScreen::Refresh() {
  const bool showing = isShowing();
  if (advertisement_) advertisement_->SetActive(showing);
  if (banner_) banner_->SetActive(network_->bannerShown());
  // A hidden panel keeps its old texts; they are rewritten in the same Refresh that shows it
  // again.
  if (!showing) return;
  const std::string label = closeButtonLabel();
  // An empty label means it cannot be closed yet, so the button is hidden.
  if (closeButton_) closeButton_->SetActive(!label.empty());
  if (closeLabel_) closeLabel_->SetText(label);
  if (title_) title_->SetText(title());
  if (countdown_) countdown_->SetText(countdownText());
}

// The rectangle is given whether or not the button is active; an empty closeButtonLabel() tells
// that it is hidden.
DesktopAdScreen::PixelRect DesktopAdScreen::closeButtonRect() const { return PixelsOf(closeButton_.get()); }
DesktopAdScreen::PixelRect DesktopAdScreen::bannerRect() const { return PixelsOf(banner_.get()); }

bool DesktopAdScreen::isShowing() const { return network_->screen() != nullptr; }
bool DesktopAdScreen::bannerShown() const { return network_->bannerShown(); }

std::string DesktopAdScreen::title() const {
  const DesktopAdNetwork::Screen* s = network_->screen();
  if (!s) return "";
  switch (s->format) {
    case Format::AppOpen:
      return "Welcome! Test app-open advertisement";
    case Format::Interstitial:
      return "Test advertisement";
    case Format::Rewarded:
      return "Rewarded test advertisement";
    case Format::Banner:
      break;
  }
  return "";
}

std::string DesktopAdScreen::countdownText() const {
  const DesktopAdNetwork::Screen* s = network_->screen();
  if (!s) return "";
  // Rounded up, so the count never shows 0: of 5 seconds, 0.2 watched leaves 4.8 and shows "5",
  // and 4.2 watched leaves 0.8 and shows "1".
  if (s->watched < s->length) return std::to_string(static_cast<int>(std::ceil(s->length - s->watched)));
  return s->format == Format::Rewarded ? "Reward earned" : "";
}

std::string DesktopAdScreen::closeButtonLabel() const {
  const DesktopAdNetwork::Screen* s = network_->screen();
  if (!s || !network_->CanClose()) return "";
  // The comparison matches the one in Tick that pays the reward: of 10 seconds, 4 watched gives
  // "Skip (no reward)" and 10 gives "Close".
  return s->format == Format::Rewarded && s->watched < s->length ? "Skip (no reward)" : "Close";
}

}  // namespace zv
