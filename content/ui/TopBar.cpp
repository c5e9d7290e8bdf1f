// The top of the game screen: the coin and gem counters on the left, the
// settings button in the right corner, the land title with its depth bar below.
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/CoinLabel.h"
#include "game/ui/GemLabel.h"
#include "game/ui/MainScene.h"
#include "game/ui/TitleLabel.h"

namespace zv::content::ui {
namespace {

constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kMiddle{0.5f, 0.5f};
constexpr Vector2 kPillSize{300, 90};
constexpr float kBarY = -85;  // the counters' row, from the top edge
// The bar's panels are all but opaque: a depth marker or a sign of the world
// passing behind them must not read through as if it lay over the HUD.
constexpr Color kBarPanel{0.1f, 0.1f, 0.15f, 0.94f};

// A counter: a dark pill with its icon at the left and the total beside it.
Text* Counter(Transform* bar, const char* name, float x, GameObject** iconOut) {
  GameObject* pill = Rect(name, bar, kTopLeft, {x, kBarY}, kPillSize);
  Panel(pill, kBarPanel, 45);
  GameObject* icon = Rect("Icon", pill->transform(), {0, 0.5f}, {45, 0}, {76, 76});
  *iconOut = icon;
  GameObject* value = Rect("Value", pill->transform(), kMiddle, {40, 0}, {kPillSize.x - 110, kPillSize.y});
  return Label(value->transform(), "0", 54, colors::kWhite, TextAnchor::MiddleLeft);
}

// A coin: a gold disc with a darker rim.
void CoinIcon(GameObject* icon) {
  Disc(icon, {0.8f, 0.55f, 0.1f, 1});
  Disc(Stretch("Face", icon->transform(), 8), colors::kGold);
}

// A gem: a cut stone, a square stood on its corner.
Image* GemIcon(GameObject* icon) {
  GameObject* stone = Rect("Stone", icon->transform(), kMiddle, {0, 0}, {54, 54});
  stone->transform()->SetLocalEulerAngles({0, 0, 45});
  Image* face = Panel(stone, colors::kGem, 10);
  Panel(Rect("Shine", stone->transform(), kMiddle, {-8, 8}, {20, 20}), {1, 1, 1, 0.7f}, 6);
  return face;
}

void SettingButton(MainScene& screen, Transform* bar) {
  GameObject* go = Rect("SettingButton", bar, kTopRight, {-95, kBarY}, {120, 120});
  Disc(go, kBarPanel, true);
  for (float y : {-22.f, 0.f, 22.f}) Panel(Rect("Line", go->transform(), kMiddle, {0, y}, {60, 12}), colors::kWhite, 6);
  MakeButton(go, [s = Ref<MainScene>(&screen)] {
    if (s) s->OpenSetting();
  });
}

// "HOLE #n" over the depth bar "d/next" with the gift of the next mark at its end.
void Title(GameObject* root, Transform* bar) {
  GameObject* title = Rect("Title", bar, kTop, {0, -245}, {560, 170});
  Panel(title, kBarPanel);
  auto* label = root->AddComponent<TitleLabel>();
  label->titleTxt = Label(Rect("TitleRow", title->transform(), kTop, {0, -45}, {540, 70})->transform(), "HOLE #1", 58,
                          {1, 0.85f, 0.3f, 1});
  GameObject* track = Rect("Track", title->transform(), kTop, {-20, -120}, {440, 50});
  Panel(track, {0.2f, 0.22f, 0.3f, 1});
  auto* fill = Fill(Stretch("Bar", track->transform(), 4), nullptr, colors::kWhite);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  label->progressBar = fill;
  label->depthTxt = Label(track->transform(), "0/10", 38, colors::kWhite);
  GameObject* gift = Rect("GiftIcon", title->transform(), kTop, {245, -120}, {60, 60});
  Panel(gift, {0.95f, 0.35f, 0.4f, 1}, 12);
  Panel(Rect("Ribbon", gift->transform(), kMiddle, {0, 0}, {14, 60}), colors::kGold, 4);
  Panel(Rect("Ribbon", gift->transform(), kMiddle, {0, 0}, {60, 14}), colors::kGold, 4);
  label->GiftIcon = gift;
}

}  // namespace

void BuildTopBar(MainScene& screen, Transform* canvas) {
  GameObject* root = canvas->gameObject();
  Transform* bar = SafeStretch("TopBar", canvas)->transform();

  GameObject* coinIcon = nullptr;
  root->AddComponent<CoinLabel>()->coinTxt = Counter(bar, "Coins", 40 + kPillSize.x / 2, &coinIcon);
  CoinIcon(coinIcon);
  GameObject* gemIcon = nullptr;
  auto* gems = root->AddComponent<GemLabel>();
  gems->gemText = Counter(bar, "Gems", 70 + kPillSize.x * 1.5f, &gemIcon);
  gems->gemIcon = GemIcon(gemIcon);
  screen.coinTran = coinIcon->GetComponent<RectTransform>();
  screen.gemTran = gemIcon->GetComponent<RectTransform>();

  SettingButton(screen, bar);
  Title(root, bar);
}

}  // namespace zv::content::ui
