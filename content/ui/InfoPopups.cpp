// The news and choice popups of the game screen, in the level-up popup's look
// (a card with a ribbon over a dimmed world): a feature opened at a depth
// mark, a finished monument with its picture, the sound and vibration
// switches, and a found treasure with its two ways to sell it. The treasure
// camera and the stage it looks at stand far from the lands.
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/FoundTreasure.h"
#include "game/ui/MainScene.h"
#include "game/ui/MonumentPop.h"
#include "game/ui/SettingPop.h"
#include "game/ui/UnlockPop.h"
#include "game/world/RotateItem.h"

namespace zv::content::ui {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
// Where the found treasure turns for its camera: below and away from everything.
constexpr Vector3 kTreasureStage{400, -900, 0};

// A popup root over the dimmed world that keeps taps to itself, hidden by the screen at start.
GameObject* DimmedRoot(const char* name, Transform* canvas) {
  GameObject* pop = Stretch(name, canvas);
  Fill(pop, nullptr, colors::kDim, true);
  return pop;
}

// A picture frame holding a camera's render texture.
RawImage* Picture(Transform* parent, Vector2 at, Vector2 size) {
  GameObject* frame = Rect("Frame", parent, kMiddle, at, size + Vector2{24, 24});
  Panel(frame, {0.08f, 0.1f, 0.18f, 1}, 28);
  GameObject* pic = Rect("Picture", frame->transform(), kMiddle, {0, 0}, size);
  auto* raw = pic->AddComponent<RawImage>();
  raw->raycastTarget = false;
  return raw;
}

// A loudspeaker: its box and its cone, in white.
void Speaker(Transform* icon) {
  Panel(Rect("Box", icon, kMiddle, {-22, 0}, {30, 40}), colors::kWhite, 6);
  GameObject* cone = Rect("Cone", icon, kMiddle, {4, 0}, {46, 46});
  cone->transform()->SetLocalEulerAngles({0, 0, 45});
  Panel(cone, colors::kWhite, 6);
}

// A phone shaking: its white body between two short strokes.
void Phone(Transform* icon) {
  Panel(Rect("Body", icon, kMiddle, {0, 0}, {44, 74}), colors::kWhite, 10);
  for (float x : {-40.f, 40.f}) Panel(Rect("Shake", icon, kMiddle, {x, 0}, {8, 40}), colors::kWhite, 4);
}

// One switch row: an icon disc with its slash, a caption and the "On"/"Off" button.
Text* SwitchRow(Transform* t, float y, const char* caption, void (*icon)(Transform*), const char* buttonName,
                Ref<GameObject>& slash, std::function<void()> onClick) {
  GameObject* disc = Rect("Icon", t, kMiddle, {-260, y}, {150, 150});
  Disc(disc, colors::kBlue);
  icon(disc->transform());
  GameObject* cross = Rect("Slash", disc->transform(), kMiddle, {0, 0}, {170, 22});
  cross->transform()->SetLocalEulerAngles({0, 0, 45});
  Panel(cross, colors::kRed, 10);
  slash = cross;
  LabelAt("Caption", t, {-20, y}, {300, 80}, caption, 56, colors::kSoftWhite);
  Button* button = TextButton(buttonName, t, {250, y}, {240, 130}, colors::kGreen, "On", 64, std::move(onClick));
  return button->gameObject()->GetComponentInChildren<Text>(true);
}

}  // namespace

void BuildUnlockPop(MainScene& screen, Transform* canvas) {
  GameObject* pop = DimmedRoot("UnlockPop", canvas);
  auto* view = pop->AddComponent<UnlockPop>();
  screen.unlockPop = view;
  Text* title = nullptr;
  GameObject* card = Card(pop->transform(), {860, 900}, colors::kBlue, "HOLE #1", &title);
  view->landTxt = title;
  Transform* t = card->transform();
  view->depthTxt = LabelAt("Depth", t, {0, 250}, {700, 80}, "DEPTH 10", 60, colors::kGold);
  GameObject* icon = Rect("Icon", t, kMiddle, {0, 80}, {220, 220});
  view->unlockIcon = Fill(icon, nullptr, colors::kWhite);
  view->itemTxt = LabelAt("Item", t, {0, -80}, {780, 90}, "GEMS UNLOCKED", 64, colors::kWhite);
  Text* info = LabelAt("Info", t, {0, -175}, {760, 110}, "", 42, colors::kSoftWhite);
  info->lineSpacing = 1.15f;
  view->infoTxt = info;
  TextButton("CloseButton", t, {0, -330}, {440, 140}, colors::kGreen, "OK", 76, [v = Ref<UnlockPop>(view)] {
    if (v) v->ClosePop();
  });
}

void BuildMonumentPop(MainScene& screen, Transform* canvas) {
  GameObject* pop = DimmedRoot("MonumentPop", canvas);
  auto* view = pop->AddComponent<MonumentPop>();
  screen.monumentPop = view;
  Text* title = nullptr;
  GameObject* card = Card(pop->transform(), {860, 1000}, {0.62f, 0.4f, 0.9f, 1}, "HOLE #1", &title);
  view->landTxt = title;
  Transform* t = card->transform();
  LabelAt("Headline", t, {0, 300}, {760, 80}, "Monument finished!", 56, colors::kGold);
  view->statusImage = Picture(t, {0, 60}, {380, 380});
  Text* info = LabelAt("Info", t, {0, -210}, {780, 90}, "", 46, colors::kSoftWhite);
  view->infoTxt = info;
  TextButton("CloseButton", t, {0, -370}, {440, 140}, colors::kGreen, "OK", 76, [v = Ref<MonumentPop>(view)] {
    if (v) v->ClosePop();
  });
}

void BuildSettingPop(MainScene& screen, Transform* canvas) {
  GameObject* pop = DimmedRoot("SettingPop", canvas);
  auto* view = pop->AddComponent<SettingPop>();
  screen.settingPop = pop;
  GameObject* card = Card(pop->transform(), {860, 760}, {0.35f, 0.4f, 0.55f, 1}, "SETTINGS");
  Transform* t = card->transform();
  Ref<SettingPop> v = view;
  view->SoundTxt = SwitchRow(t, 130, "SOUND", Speaker, "SoundButton", view->SoundSlash, [v] {
    if (v) v->ClickSound();
  });
  view->VibrateTxt = SwitchRow(t, -80, "VIBRATION", Phone, "VibrateButton", view->VibrateSlash, [v] {
    if (v) v->ClickVibrate();
  });
  GameObject* close = Rect("CloseButton", t, {1, 1}, {-20, -20}, {110, 110});
  Disc(close, {0.35f, 0.38f, 0.5f, 1}, true);
  Label(close->transform(), "\u00d7", 80, colors::kWhite);
  MakeButton(close, [v] {
    if (v) v->CloseSetting();
  });
}

void BuildFoundTreasure(MainScene& screen, Transform* canvas) {
  GameObject* pop = DimmedRoot("FoundTreasure", canvas);
  auto* view = pop->AddComponent<FoundTreasure>();
  screen.foundTreasure = pop;
  GameObject* card = Card(pop->transform(), {860, 1060}, colors::kGold, "TREASURE!");
  Transform* t = card->transform();
  view->Tname = LabelAt("Name", t, {0, 320}, {780, 80}, "", 56, colors::kGold);
  view->treasureImage = Picture(t, {0, 80}, {400, 376});
  Ref<FoundTreasure> v = view;

  // For an advertisement: the price with its coin, or "loading" while none is ready.
  Button* ad = TextButton("AdSellButton", t, {0, -230}, {560, 150}, colors::kBlue, "", 64, [v] {
    if (v) v->sellToLib();
  });
  Transform* a = ad->transform();
  AdBadge(a, {-190, 0}, 64);
  GameObject* coin = Rect("Coin", a, kMiddle, {-60, 0}, {70, 70});
  Disc(coin, colors::kGold);
  view->coinImage = coin;
  Text* price = LabelAt("Price", a, {90, 0}, {240, 100}, "2000", 68, colors::kWhite);
  view->prisText = price->transform()->parent()->gameObject();
  Text* loading = LabelAt("Loading", a, {60, 0}, {360, 100}, "LOADING...", 52, colors::kSoftWhite);
  view->loadText = loading->transform()->parent()->gameObject();
  // At once, for less.
  Button* now = TextButton("SellButton", t, {0, -400}, {440, 130}, colors::kGreen, "", 60, [v] {
    if (v) v->sellToPawn();
  });
  GameObject* small = Rect("Coin", now->transform(), kMiddle, {-70, 0}, {60, 60});
  Disc(small, colors::kGold);
  LabelAt("Price", now->transform(), {50, 0}, {200, 90}, "500", 60, colors::kWhite);

  // The stage the treasure camera looks at: the shown model turns on it. The
  // popup wakes both only while it is open (nothing turns or draws meanwhile).
  GameObject* stage = GameObject::Create("TreasureStage");
  stage->SetActive(false);
  stage->transform()->SetPosition(kTreasureStage);
  view->treasureStage = stage;
  GameObject* turntable = GameObject::Create("Turntable", stage->transform());
  turntable->AddComponent<RotateItem>()->rotationSpeed = 60.f;
  view->treasures = turntable->transform();
  GameObject* camGo = GameObject::Create("TreasureCamera", stage->transform());
  camGo->transform()->SetPosition(kTreasureStage + Vector3{0, 0.55f, -1.6f});
  camGo->transform()->LookAt(kTreasureStage + Vector3{0, 0.05f, 0});
  auto* cam = camGo->AddComponent<Camera>();
  cam->cullingMask = 1u << FoundTreasure::TREASURE_LAYER;
  cam->backgroundColor = {0.16f, 0.2f, 0.34f, 1};
  cam->fieldOfView = 35.f;
  screen.treasureCamera = cam;
}

}  // namespace zv::content::ui
