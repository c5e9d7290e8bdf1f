// The worker hiring menu: a dimmed screen with a wide card and four tabs side
// by side, one per worker of the land. A tab holds the name plate and the
// portraits, the description (before hiring), the speed and capacity boxes and
// the building-stone switch (once hired), and under it the buy button in its
// two looks: grey while the coins fall short, green when they cover the price.
#include <string>

#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/EmpolyMenu.h"
#include "game/ui/MainScene.h"
#include "game/ui/WorkerTabs.h"

namespace zv::content::ui {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kTabWidth = 240.f, kTabGap = 10.f;
constexpr Color kWorkerGreen{0.2f, 0.62f, 0.32f, 1};
constexpr Color kGrey{0.42f, 0.45f, 0.52f, 1};

// A face in the workers' colours: a round head under a white helmet.
void Portrait(const char* name, Transform* parent, Vector2 at, bool hired) {
  GameObject* pic = Rect(name, parent, kMiddle, at, {150, 150});
  Disc(pic, hired ? kWorkerGreen : kGrey);
  Disc(Rect("Face", pic->transform(), kMiddle, {0, -10}, {100, 100}), {0.96f, 0.78f, 0.62f, 1});
  Panel(Rect("Helmet", pic->transform(), kMiddle, {0, 45}, {110, 40}), {0.95f, 0.95f, 0.92f, 1}, 18);
  Disc(Rect("Lamp", pic->transform(), kMiddle, {0, 48}, {26, 26}), {1, 0.95f, 0.5f, 1});
}

// A value box under its caption; the value's label is named `valueName`.
void ValueBox(const char* name, const char* valueName, Transform* parent, Vector2 at, const char* caption) {
  GameObject* box = Rect(name, parent, kMiddle, at, {200, 90});
  Panel(box, {0.22f, 0.26f, 0.4f, 1}, 20);
  LabelAt("Caption", box->transform(), {0, 28}, {200, 30}, caption, 24, colors::kSoftWhite);
  LabelAt(valueName, box->transform(), {0, -12}, {200, 50}, "0", 40, colors::kWhite);
}

// The buy button in one of its looks, with its level and price lines.
void BuyButton(const char* name, const char* info, const char* cost, Transform* parent, Color color,
               std::function<void()> onClick) {
  GameObject* b = Rect(name, parent, kMiddle, {0, 0}, {220, 150});
  Panel(b, color, 30, true);
  LabelAt(info, b->transform(), {0, 30}, {200, 50}, "HIRE", 40, colors::kWhite);
  LabelAt(cost, b->transform(), {0, -30}, {200, 50}, "0", 44, colors::kGold);
  MakeButton(b, std::move(onClick));
}

void BuildTab(EmpolyMenu& menu, Transform* card, int id, Ref<GameObject>& tabOut, Ref<GameObject>& buttonsOut) {
  const float x = (static_cast<float>(id) - 1.5f) * (kTabWidth + kTabGap);
  GameObject* tab = Rect(("WorkerTab" + std::to_string(id + 1)).c_str(), card, kMiddle, {x, 40}, {kTabWidth, 700});
  Panel(tab, {0.19f, 0.23f, 0.36f, 1}, 26);
  Transform* t = tab->transform();
  Portrait("WorkerIcon_Left", t, {0, 230}, true);
  Portrait("WorkerIcon_normal", t, {0, 230}, false);
  GameObject* plate = Rect("NameGroup", t, kMiddle, {0, 120}, {220, 60});
  Panel(plate, kGrey, 20);
  LabelAt("WorkerName", t, {0, 120}, {220, 60}, "", 36, colors::kWhite);
  GameObject* instruction = Rect("Instruction", t, kMiddle, {0, -40}, {220, 220});
  Label(instruction->transform(), "", 28, colors::kSoftWhite)->lineSpacing = 1.1f;
  ValueBox("Acce_bg", "Acce_Value", t, {0, 30}, "SPEED");
  ValueBox("Cum_bg", "Cum_Value", t, {0, -80}, "CARRIES");
  // The building-stone switch: a track with its green fill and knob, or a lock.
  GameObject* group = Rect("MonumentGroup", t, kMiddle, {0, -220}, {220, 110});
  LabelAt("Caption", group->transform(), {0, 35}, {220, 40}, "BUILD STONE", 26, colors::kSoftWhite);
  GameObject* track = Rect("SwitchBackground", group->transform(), kMiddle, {0, -15}, {110, 56});
  Panel(track, {0.1f, 0.12f, 0.2f, 1}, 28, true);
  GameObject* green = Rect("GreenTab", track->transform(), kMiddle, {WorkerTabs::kGreenOff, 0}, {110, 56});
  Panel(green, colors::kGreen, 28);
  Disc(Rect("BallButton", track->transform(), kMiddle, {WorkerTabs::kKnobOff, 0}, {50, 50}), colors::kWhite);
  MakeButton(track, [m = Ref<EmpolyMenu>(&menu), id] {
    if (m) m->pressedStoneSwitch(id);
  });
  GameObject* lock = Rect("Lock", group->transform(), kMiddle, {0, -15}, {110, 56});
  Panel(lock, kGrey, 28);
  Label(lock->transform(), "LOCKED", 24, colors::kWhite);
  GameObject* hand = Rect("Hand", t, kMiddle, {60, -380}, {70, 70});
  Disc(hand, colors::kGold);
  Label(hand->transform(), "\u261d", 50, {0.35f, 0.15f, 0.02f, 1});

  GameObject* buttons = Rect(("Button" + std::to_string(id + 1)).c_str(), card, kMiddle, {x, -400}, {220, 150});
  Ref<EmpolyMenu> m(&menu);
  BuyButton("UnlockButton", "Info", "Cost", buttons->transform(), kGrey, [] {});
  BuyButton("NormalButton", "Info_normal", "Cost_normal", buttons->transform(), colors::kGreen, [m, id] {
    if (m) m->pressedButton(id);
  });
  hand->transform()->SetParent(buttons->transform(), false);  // over the buy button
  hand->transform()->SetLocalPosition({60, -40, 0});
  tab->transform()->SetParent(card, false);
  tabOut = tab;
  buttonsOut = buttons;
}

}  // namespace

void BuildEmployMenu(MainScene& screen, Transform* canvas) {
  GameObject* root = Stretch("EmployMenu", canvas);
  Fill(root, nullptr, colors::kDim, true);
  auto* menu = root->AddComponent<EmpolyMenu>();
  screen.employMenu = root;
  GameObject* card = Rect("Panel", root->transform(), kMiddle, {0, 0}, {1040, 1180});
  Panel(card, colors::kPanelEdge, 48, true);
  Panel(Stretch("Inside", card->transform(), 8), colors::kPanel, 42);
  GameObject* band = Rect("Ribbon", card->transform(), {0.5f, 1}, {0, 0}, {820, 140});
  Panel(band, kWorkerGreen, 40);
  Label(band->transform(), "WORKERS", 84, colors::kWhite);
  Transform* t = card->transform();
  BuildTab(*menu, t, 0, menu->workerTab1, menu->button1);
  BuildTab(*menu, t, 1, menu->workerTab2, menu->button2);
  BuildTab(*menu, t, 2, menu->workerTab3, menu->button3);
  BuildTab(*menu, t, 3, menu->workerTab4, menu->button4);
  Ref<EmpolyMenu> m(menu);
  // The fourth worker for an advertisement, over its tab's portrait.
  Button* ad =
      TextButton("AdsButton", t, {1.5f * (kTabWidth + kTabGap), -520}, {220, 90}, colors::kBlue, "   FREE", 40, [m] {
        if (m) m->pressedAdsButton();
      });
  AdBadge(ad->transform(), {-70, 0}, 40);
  menu->adsBtn = ad->gameObject();
  GameObject* cover = Rect("NoAds", t, kMiddle, {1.5f * (kTabWidth + kTabGap), -520}, {220, 90});
  Panel(cover, kGrey, 30, true);
  Label(cover->transform(), "NO AD", 36, colors::kSoftWhite);
  menu->noAds = cover;
  GameObject* close = Rect("CloseButton", t, {1, 1}, {-20, -20}, {110, 110});
  Disc(close, {0.35f, 0.38f, 0.5f, 1}, true);
  Label(close->transform(), "\u00d7", 80, colors::kWhite);
  MakeButton(close, [m] {
    if (m) m->OnCloseButton();
  });
  menu->closeButton = close;
  // Awake builds the tabs once the links are in place.
  root->SetActive(false);
}

}  // namespace zv::content::ui
