// The popups of the game screen, centred: the level-up news (the basket's
// capacity before and after) over a dimmed world, the magnet offer, and the
// welcome-back reward.
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boosts/MagnetView.h"
#include "game/boosts/WelcomeBack.h"
#include "game/ui/MainScene.h"

namespace zv::content::ui {
namespace {

// Builds three popups as children of the HUD canvas and links them to the code that runs them. The
// level-up card has no component of its own, so its texts and its OK button are tied to MainScene;
// the magnet offer and the welcome-back reward each add a component that receives their taps.
// BuildMainScreen runs these functions while the HUD is inactive, so the links are set before
// those components wake. The popups' roots are not hidden here.
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kFreeButtonRest = 0.9f;  // the free button pulses from here up to full size

// A number in a rounded box, under its caption.
Text* Amount(Transform* parent, Vector2 at, Color box, const char* caption) {
  // The caption is a child of `parent`, not of the box. The box reaches 85 above its middle and
  // the caption starts at 125 - 30 = 95, which leaves a gap of 10.
  GameObject* go = Rect("Amount", parent, kMiddle, at, {250, 170});
  Panel(go, box, 32);
  LabelAt("Caption", parent, at + Vector2{0, 125}, {300, 60}, caption, 40, colors::kSoftWhite);
  return Label(go->transform(), "0", 96, colors::kWhite);
}

// A magnet drawn in the card: a red horseshoe with steel tips.
void MagnetPicture(Transform* parent, Vector2 at) {
  // The horseshoe opens upwards. The legs end at 10 - 80 = -70 and the bar's top is at -40, so
  // they overlap by 30 and no seam shows; their outer sides meet the bar's ends at 100.
  GameObject* pic = Rect("Picture", parent, kMiddle, at, {220, 220});
  struct Piece {
    Vector2 at, size;
    Color color;
  };
  const Color red = colors::kRed, steel{0.82f, 0.85f, 0.9f, 1};
  for (const Piece& p :
       {Piece{{0, -70}, {200, 60}, red}, Piece{{-70, 10}, {60, 160}, red}, Piece{{70, 10}, {60, 160}, red},
        Piece{{-70, 95}, {60, 45}, steel}, Piece{{70, 95}, {60, 45}, steel}})
    Panel(Rect("Part", pic->transform(), kMiddle, p.at, p.size), p.color, 14);
}

}  // namespace

void BuildLevelPop(MainScene& screen, Transform* canvas) {
  // The world dims behind it, and taps on it stay with the popup.
  GameObject* pop = Stretch("LevelPop", canvas);
  Fill(pop, nullptr, colors::kDim, true);
  screen.levelPop = pop;
  Text* title = nullptr;
  // Card hands its title text back through the last argument, so the level can be rewritten; the
  // other two popups keep a fixed title and pass null.
  GameObject* card = Card(pop->transform(), {860, 820}, {0.95f, 0.62f, 0.12f, 1}, "LEVEL 2", &title);
  screen.levelTxt = title;
  Transform* t = card->transform();
  LabelAt("Headline", t, {0, 220}, {760, 80}, "Your basket grows!", 56, colors::kGold);
  screen.beforeAmountTxt = Amount(t, {-220, -20}, {0.3f, 0.33f, 0.45f, 1}, "BEFORE");
  screen.afterAmountTxt = Amount(t, {220, -20}, colors::kGreen, "NOW");
  LabelAt("Arrow", t, {0, -20}, {140, 120}, "\u2192", 110, colors::kGold);
  TextButton("CloseButton", t, {0, -280}, {440, 150}, colors::kGreen, "OK", 76, [s = Ref<MainScene>(&screen)] {
    if (s) s->CloseLevelup();
  });
}

void BuildMagnetView(MainScene& screen, Transform* canvas) {
  // No dimming: the world goes on and the player keeps its finger; only the card takes taps.
  GameObject* root = Stretch("MagnetView", canvas);
  auto* view = root->AddComponent<MagnetView>();
  screen.magnetView = view;
  GameObject* card = Card(root->transform(), {860, 860}, colors::kRed, "MAGNET!", nullptr);
  Transform* t = card->transform();
  MagnetPicture(t, {0, 170});
  GameObject* text = Rect("Text", t, kMiddle, {0, -50}, {760, 150});
  // The 30 s is plain text here, not read from the view, so a change of the duration has to be
  // made here as well.
  Text* words = Label(text->transform(), "Every ore of this hole flies to you,\nand your bag has no limit for 30 s.",
                      42, colors::kSoftWhite);
  words->lineSpacing = 1.15f;

  Ref<MagnetView> v = view;
  Button* free = TextButton("FreeButton", t, {0, -290}, {460, 150}, colors::kGreen, "FREE", 80, [v] {
    if (v) v->OnFreeButtonClicked();
  });
  // Starts at the low end of the pulse, 414 wide instead of 460. The tag below is a child of the
  // button, so it scales and hides with it.
  free->transform()->SetLocalScale(Vector3(kFreeButtonRest));
  view->freeButton = free->gameObject();
  GameObject* tap = Rect("Gesture", free->transform(), kMiddle, {200, 70}, {150, 70});
  tap->transform()->SetLocalEulerAngles({0, 0, -15});
  Panel(tap, colors::kGold, 30);
  Label(tap->transform(), "TAP!", 44, {0.35f, 0.15f, 0.02f, 1})->outlineWidth = 0.f;
  view->gesture = tap;

  // Has the same place and size as the free button, so the view should show one of the two at a
  // time.
  Button* watch = TextButton("ActiveButton", t, {0, -290}, {460, 150}, colors::kBlue, "   GET IT", 68, [v] {
    if (v) v->OnActiveButtonClicked();
  });
  view->activeBadge = AdBadge(watch->transform(), {-150, 0}, 64);
  view->activeButton = watch->gameObject();
  view->activeFace = watch->GetComponent<Image>();
  GameObject* tip = Rect("NoAdTip", t, kMiddle, {0, -150}, {560, 90});
  Panel(tip, {0.08f, 0.09f, 0.14f, 0.85f}, 18);
  Label(tip->transform(), "No video yet, try again soon", 38, colors::kWhite);
  tip->SetActive(false);
  view->noAdTip = tip;

  GameObject* close = Rect("CloseButton", t, {1, 1}, {-20, -20}, {110, 110});
  Disc(close, {0.35f, 0.38f, 0.5f, 1}, true);
  Label(close->transform(), "\u00d7", 80, colors::kWhite);
  MakeButton(close, [v] {
    if (v) v->OnCloseButtonClicked();
  });
  view->closeButton = close;
}

void BuildWelcomeBack(MainScene& screen, Transform* canvas) {
  // The player is held until a claim, so the whole screen takes the taps.
  GameObject* root = Stretch("WelcomeBack", canvas);
  // This popup has no close button, so its three claims are the ways out it offers.
  Fill(root, nullptr, colors::kDim, true);
  auto* popup = root->AddComponent<WelcomeBack>();
  screen.welcomeBack = root;
  GameObject* card = Card(root->transform(), {900, 1040}, colors::kBlue, "WELCOME BACK!", nullptr);
  Transform* t = card->transform();
  LabelAt("Headline", t, {0, 300}, {800, 80}, "Your mine kept working!", 54, colors::kGold);
  // Both boxes are named "Amount", so these links tell them apart, not a search by name. The link
  // is to the object that carries the number's Text.
  popup->coins = Amount(t, {-200, 80}, {0.78f, 0.55f, 0.1f, 1}, "COINS")->gameObject();
  popup->gemmers = Amount(t, {200, 80}, {0.2f, 0.55f, 0.75f, 1}, "GEMS")->gameObject();

  Ref<WelcomeBack> w = popup;
  TextButton("CoinButton", t, {-200, -160}, {340, 140}, colors::kGold, "COINS", 64, [w] {
    if (w) w->coinButton();
  });
  TextButton("GemButton", t, {200, -160}, {340, 140}, colors::kGem, "GEMS", 64, [w] {
    if (w) w->gemmerButton();
  });
  Button* both = TextButton("BothButton", t, {0, -350}, {620, 150}, colors::kGreen, "   TAKE BOTH", 68, [w] {
    if (w) w->bothButton();
  });
  AdBadge(both->transform(), {-210, 0}, 64);
  popup->collect = both->gameObject();
  // Covers exactly the place of the TAKE BOTH button, and the popup holds both as `collect` and
  // `loading` so that one can stand in for the other.
  GameObject* wait = Rect("Loading", t, kMiddle, {0, -350}, {620, 150});
  Panel(wait, {0.3f, 0.33f, 0.45f, 1}, 40);
  Label(wait->transform(), "AD LOADING...", 56, colors::kSoftWhite);
  popup->loading = wait;
}

}  // namespace zv::content::ui
