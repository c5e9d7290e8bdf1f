// The pet screens, on a canvas of their own above the HUD ("PetSystem/Canvas"):
// the pet shop, the hatching popup, the pet inventory and the pet-shop reward;
// the HUD's pet button that opens the inventory; and the egg pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/ui/MainScreen.h"
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "content/world/LandLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/MainScene.h"
#include "game/ui/PetEggOutcome.h"
#include "game/ui/PetEquip.h"
#include "game/ui/PetInShopAnimation.h"
#include "game/ui/PetInventoryPop.h"
#include "game/ui/PetShopPop.h"
#include "game/ui/PetSystem.h"
#include "game/ui/PetUnlockReward.h"

namespace zv::content::ui {
namespace {

// Builds the pet popups and their HUD button, and draws the egg pictures pixel by pixel.
// BuildPetSystem is the main entry: it makes an inactive root with PetSystem and PetEquip,
// collects the stages, then builds the popups and links them to each other. The order matters,
// since the shop stores the egg popup's pointer and the HUD button needs the inventory's. Popups
// look up a slot's widgets by child name, so renaming a child breaks them. The root is switched on
// last, while the popups' own roots stay hidden.
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Color kPetPink{0.93f, 0.42f, 0.62f, 1};
constexpr Color kCell{0.22f, 0.26f, 0.4f, 1};
constexpr Color kRarity[3] = {{0.55f, 0.6f, 0.68f, 1}, {0.3f, 0.6f, 1, 1}, {1, 0.68f, 0.15f, 1}};
const char* const kRarityNames[3] = {"Lv_Low", "Lv_Normal", "Lv_High"};
const char* const kRarityWords[3] = {"LOW", "NORMAL", "HIGH"};

// An egg picture: an egg shape in the land's ore colour with light speckles.
std::shared_ptr<Texture2D> EggTexture(int land) {
  // The 3 to 4 shape matches the 300 by 400 EggImage in BuildEggOutcome, so a picture of this size
  // fills it without stretching.
  constexpr int kW = 96, kH = 128;
  auto tex = Texture2D::Create(kW, kH);
  const Color shell = PaletteOf(land).mine;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float u = (float(x) + 0.5f) / kW * 2 - 1, v = (float(y) + 0.5f) / kH * 2 - 1;
      // Wider low down, narrower at the top.
      const float half = 0.92f * (1.f - 0.18f * v);
      // An ellipse whose half-width shrinks with height: about 1.00 at v = -0.5 but 0.84 at v =
      // 0.5, which makes the lower half heavier. d is 0 in the middle and 1 on the edge, and the
      // shading below uses it again.
      const float d = u * u / (half * half) + v * v;
      if (d > 1.f) {
        tex->SetPixel(x, y, {0, 0, 0, 0});
        continue;
      }
      // Cells of 12 by 14 pixels, a third of them picked along diagonals, hold a dot round their
      // centre (6, 7). Cell (4, 5) is picked because 9 % 3 is 0: pixel (54, 77) is its centre and
      // white, while (58, 77) gives 16, not under 12, and stays shell.
      const bool speck =
          ((x / 12 + y / 14) % 3 == 0) && ((x % 12) - 6) * ((x % 12) - 6) + ((y % 14) - 7) * ((y % 14) - 7) < 12;
      // Darkens towards the edge and lights the left side more: at mid height about 1.10 in the
      // centre, 0.89 at the left edge and 0.61 at the right.
      const float shade = 0.75f + 0.35f * (1.f - d) - 0.15f * u;
      Color c = speck ? Color{1, 1, 1, 1} : Color{shell.r * shade, shell.g * shade, shell.b * shade, 1};
      // The factor passes 1 near the middle, where a bright shell colour would leave the 0..1
      // range.
      c.r = std::min(c.r, 1.f), c.g = std::min(c.g, 1.f), c.b = std::min(c.b, 1.f);
      tex->SetPixel(x, y, c);
    }
  tex->Apply();
  return tex;
}

// The inner panel is inset by 8, so that much of the edge colour shows as a border. The ribbon is
// 160 narrower than the card: 840 on a card of 1000. The outer panel is returned, and callers
// place their widgets from its middle.
GameObject* Card(Transform* parent, const char* name, Vector2 size, Color ribbon, const char* title) {
  GameObject* panel = Rect(name, parent, kMiddle, {0, 0}, size);
  Panel(panel, colors::kPanelEdge, 48, true);
  Panel(Stretch("Inside", panel->transform(), 8), colors::kPanel, 42);
  GameObject* band = Rect("Ribbon", panel->transform(), {0.5f, 1}, {0, 0}, {size.x - 160, 140});
  Panel(band, ribbon, 40);
  Label(band->transform(), title, 84, colors::kWhite);
  return panel;
}

GameObject* CloseCross(Transform* parent, std::function<void()> onClick) {
  GameObject* close = Rect("CloseButton", parent, {1, 1}, {-20, -20}, {110, 110});
  Disc(close, {0.35f, 0.38f, 0.5f, 1}, true);
  Label(close->transform(), "\u00d7", 80, colors::kWhite);
  MakeButton(close, std::move(onClick));
  return close;
}

// A gem price button: a gem and the price; the price's text is returned.
Button* GemButton(const char* name, Transform* parent, Vector2 at, Text** price, std::function<void()> onClick) {
  // The button's own label stays empty, as the gem and the price stand in its place. `price` is
  // written without a test, so it must not be null.
  Button* b = TextButton(name, parent, at, {380, 150}, colors::kGreen, "", 70, std::move(onClick));
  GameObject* icon = Rect("Gem", b->transform(), kMiddle, {-100, 0}, {70, 70});
  icon->transform()->SetLocalEulerAngles({0, 0, 45});
  Panel(icon, colors::kGem, 10);
  *price = LabelAt("Price", b->transform(), {40, 0}, {200, 120}, "10", 70, colors::kWhite);
  return b;
}

// A pointing hand for the tutorials: a gold tag reading "TAP!".
GameObject* Hand(Transform* parent, Vector2 at) {
  GameObject* tap = Rect("Gesture", parent, kMiddle, at, {170, 80});
  tap->transform()->SetLocalEulerAngles({0, 0, -15});
  Panel(tap, colors::kGold, 30);
  Label(tap->transform(), "TAP!", 48, {0.35f, 0.15f, 0.02f, 1})->outlineWidth = 0.f;
  return tap;
}

// A glowing frame round a button: the tutorial's mask.
GameObject* Highlight(Transform* parent, Vector2 at, Vector2 size) {
  // The frame adds 20 on each side: 380 by 150 becomes 420 by 190. It does not follow the button,
  // so moving a button means moving its frame too.
  GameObject* ring = Rect("Mask", parent, kMiddle, at, size + Vector2{40, 40});
  Panel(ring, {1, 0.85f, 0.2f, 0.45f}, 40);
  ring->SetActive(false);
  return ring;
}

// The widgets of one pet slot: picture, name, buff, rarity badges (and the
// chance when `withRate`); direct children named as the popups look for them.
void SlotWidgets(Transform* slot, Vector2 size, bool withRate) {
  Panel(slot->gameObject(), kCell, 28, true);
  GameObject* pic = Rect("pet", slot, {0.5f, 1}, {0, -0.5f * size.x + 10}, {size.x - 30, size.x - 30});
  pic->AddComponent<RawImage>();
  // Counted from the slot's top; adding half the height makes it an offset from the middle, as
  // LabelAt needs. A slot of 290 by 430 gives -280, so the name lands at 215 - 280 - 10 = -75.
  const float below = -size.x + 10;
  LabelAt("name", slot, {0, 0.5f * size.y + below - 10}, {size.x - 10, 50}, "", 34, colors::kWhite);
  // The buff moves left to make room for the chance, and is centred when there is none.
  LabelAt("num", slot, {withRate ? -60.f : 0.f, 0.5f * size.y + below - 60}, {140, 50}, "", 40, colors::kGold);
  if (withRate) LabelAt("rate", slot, {70, 0.5f * size.y + below - 60}, {120, 50}, "", 36, colors::kSoftWhite);
  // The badges share one place and start hidden, so a filled slot needs one shown and the others
  // off.
  for (int r = 0; r < 3; ++r) {
    GameObject* badge = Rect(kRarityNames[r], slot, {0, 1}, {70, -26}, {130, 44});
    Panel(badge, kRarity[r], 20);
    Label(badge->transform(), kRarityWords[r], 26, colors::kWhite);
    badge->SetActive(false);
  }
}

// The root is hidden before PetShopPop is added and stays so on return, which lets the links be
// set before the component first wakes.
void BuildShop(PetSystem& system, PetEggOutcome& egg, Transform* canvas) {
  GameObject* root = Stretch("PetShop", canvas);
  root->SetActive(false);
  Fill(root, nullptr, colors::kDim, true);
  auto* pop = root->AddComponent<PetShopPop>();
  pop->petSystem = &system;
  pop->eggOutcome = &egg;
  GameObject* card = Card(root->transform(), "Panel", {1000, 1420}, kPetPink, "PET SHOP");
  pop->background = card;
  Transform* t = card->transform();
  LabelAt("Hint", t, {0, 560}, {900, 60}, "Hatch an egg: pets raise every sale!", 40, colors::kSoftWhite);
  const Vector2 size{290, 430};
  // Slots run left to right, top row first: i = 4 is row 1, column 1, so Slot5 stands at (0,
  // -190). Steps of 310 and 460 leave gaps of 20 and 30. `pets` keeps the same order.
  for (int i = 0; i < 6; ++i) {
    const int row = i / 3, column = i % 3;
    GameObject* slot = Rect(("Slot" + std::to_string(i + 1)).c_str(), t, kMiddle,
                            {-310.f + 310.f * float(column), 270.f - 460.f * float(row)}, size);
    SlotWidgets(slot->transform(), size, true);
    pop->pets.emplace_back(slot->transform());
  }
  Text* price = nullptr;
  pop->diamondBtn = GemButton("DiamondButton", t, {210, -580}, &price, [] {});
  pop->diamonCostText = price;
  pop->watchAdBtn = TextButton("WatchAdButton", t, {-210, -580}, {380, 150}, colors::kBlue, "    EGG", 64, [] {});
  pop->adsImage = AdBadge(pop->watchAdBtn->transform(), {-110, 0}, 64);
  pop->closeBtn = CloseCross(t, [] {})->GetComponent<Button>();
  pop->maskPanel = Highlight(t, {210, -580}, {380, 150});
  pop->gesture = Hand(pop->maskPanel->transform(), {120, 100})->transform();  // shown with the mask
}

// The caller has already hidden `root` and added the component. The result's widgets go on the
// card, but the buttons and the hatch pictures go on the root, so they can be switched separately
// from the card.
void BuildEggOutcome(PetSystem& system, PetEggOutcome& egg, Transform* root) {
  egg.petSystem = &system;
  Fill(root->gameObject(), nullptr, colors::kDim, true);
  GameObject* card = Card(root, "Panel", {960, 1180}, kPetPink, "NEW PET!");
  egg.background = card;
  Transform* t = card->transform();
  GameObject* pic = Rect("Pet", t, kMiddle, {0, 210}, {440, 440});
  egg.rawImage = pic->AddComponent<RawImage>();
  egg.petName = LabelAt("Name", t, {0, -60}, {860, 80}, "", 64, colors::kWhite);
  egg.petRarityText = LabelAt("Rarity", t, {0, -140}, {860, 60}, "", 44, colors::kSoftWhite);
  egg.petbuffText = LabelAt("Buff", t, {0, -210}, {860, 70}, "", 56, colors::kGold);
  egg.closeBtn = CloseCross(t, [] {})->GetComponent<Button>();
  // The tutorial's first hatch: the mask round the close button with its hand;
  // closing leads on to the HUD's pet button, where the next hand waits.
  egg.maskPanel = Highlight(t, {415, 515}, {110, 110});
  egg.gesture = Hand(egg.maskPanel->transform(), {-85, -95})->transform();
  // The buttons are the popup's own (hidden with the result while an egg hatches).
  Text* price = nullptr;
  egg.diamondBtn = GemButton("DiamondButton", root, {210, -420}, &price, [] {});
  egg.diamonCostText = price;
  egg.watchAdBtn = TextButton("WatchAdButton", root, {-210, -420}, {380, 150}, colors::kBlue, "", 64, [] {});
  egg.adsImage = AdBadge(egg.watchAdBtn->transform(), {-110, 0}, 64);
  // A child of the badge, so hiding the badge hides the word too and leaves the button's face to
  // the loading text. Being 200 from a badge at -110, it lands at 90 on the button.
  LabelAt("Egg", egg.adsImage->transform(), {200, 0}, {160, 100}, "EGG", 60, colors::kWhite);
  egg.loadingText =
      LabelAt("Loading", egg.watchAdBtn->transform(), {0, 0}, {360, 100}, "LOADING", 48, colors::kSoftWhite);
  // The hatch: the glow and the flash behind the egg, the egg, the pet it reveals.
  GameObject* magic = Rect("EggMagic", root, kMiddle, {0, 150}, {560, 560});
  Disc(magic, {1, 0.85f, 0.3f, 0.45f});
  egg.eggMagic = magic->GetComponent<RectTransform>();
  GameObject* flash = Rect("EggFlash", root, kMiddle, {0, 150}, {760, 760});
  Disc(flash, {1, 1, 1, 0.6f});
  egg.eggFlash = flash->GetComponent<RectTransform>();
  GameObject* revealed = Rect("EggPet", root, kMiddle, {0, 150}, {520, 520});
  egg.eggPet = revealed->AddComponent<RawImage>();
  GameObject* shell = Rect("EggImage", root, kMiddle, {0, 150}, {300, 400});
  egg.eggImage = Fill(shell, nullptr, colors::kWhite);
  for (GameObject* go : {magic, flash, revealed, shell}) go->SetActive(false);
}

// `out` hands the popup back for the HUD's pet button and must not be null.
void BuildInventory(PetSystem& system, PetEquip& equip, Transform* canvas, PetInventoryPop** out) {
  GameObject* root = Stretch("PetInventory", canvas);
  root->SetActive(false);
  Fill(root, nullptr, colors::kDim, true);
  auto* pop = root->AddComponent<PetInventoryPop>();
  pop->petSystem = &system;
  pop->petEquip = &equip;
  Transform* t = root->transform();
  GameObject* card = Card(t, "Panel", {1000, 1760}, kPetPink, "MY PETS");
  pop->buffText = LabelAt("Bonus", card->transform(), {0, 770}, {900, 70}, "TOTAL BONUS:x 1.0", 50, colors::kGold);
  Ref<PetInventoryPop> p = pop;
  CloseCross(card->transform(), [p] {
    if (p) p->ClosePetInventory();
  });
  // The three equip slots under the bonus, a line, then the page of nine in three rows.
  const Vector2 size{250, 330};
  // k 0..2 are the equip slots and k 3..11 the page, with names running on from Pet1 to Pet12. k =
  // 7 gives row 1, column 1, so Pet8 stands at (0, -155). The slots hang on the root, not the
  // card; both have the same middle.
  for (int k = 0; k < 12; ++k) {
    const bool equipSlot = k < 3;
    const int row = equipSlot ? 0 : (k - 3) / 3, column = equipSlot ? k : (k - 3) % 3;
    const float y = equipSlot ? 560.f : 190.f - 345.f * float(row);
    GameObject* slot =
        Rect(("Pet" + std::to_string(k + 1)).c_str(), t, kMiddle, {-290.f + 290.f * float(column), y}, size);
    SlotWidgets(slot->transform(), size, false);
    MakeButton(slot, [] {});
    GameObject* cover = Stretch("Equip_Empty", slot->transform(), 0);
    Panel(cover, equipSlot ? Color{0.3f, 0.34f, 0.5f, 1} : Color{0.18f, 0.2f, 0.3f, 1}, 28);
    Label(cover->transform(), equipSlot ? "EMPTY" : "", 40, colors::kSoftWhite);
    if (!equipSlot) continue;
    // Page slots have left the loop body by here. The lock has a button of its own, apart from the
    // slot's, so the two taps can be told apart.
    GameObject* lock = Stretch("Locked", slot->transform(), 0);
    Panel(lock, {0.12f, 0.12f, 0.18f, 0.95f}, 28, true);
    LabelAt("Title", lock->transform(), {0, 60}, {250, 60}, "LOCKED", 44, colors::kSoftWhite);
    GameObject* coin = Rect("Coin", lock->transform(), kMiddle, {-80, -50}, {56, 56});
    Disc(coin, colors::kGold);
    LabelAt("num", lock->transform(), {25, -50}, {170, 70}, "500", 50, colors::kGold);
    MakeButton(lock, [] {});
    lock->SetActive(false);
  }
  // Halfway between the equip slots, which end at 560 - 165 = 395, and the page, which starts at
  // 190 + 165 = 355.
  Panel(Rect("Divider", t, kMiddle, {0, 375}, {880, 6}), colors::kPanelEdge, 3);
  pop->preBtn = TextButton("PreButton", t, {-360, -745}, {150, 110}, colors::kBlue, "<", 80, [] {});
  pop->nextBtn = TextButton("NextButton", t, {360, -745}, {150, 110}, colors::kBlue, ">", 80, [] {});
  pop->pageText = LabelAt("Page", t, {-200, -745}, {140, 80}, "1/1", 52, colors::kWhite);
  pop->equipBestBtn = TextButton("EquipBestButton", t, {90, -745}, {320, 110}, colors::kGreen, "EQUIP BEST", 48, [] {});
  pop->maskPanel = Highlight(t, {90, -745}, {320, 110});
  pop->gesture = Hand(pop->maskPanel->transform(), {140, 80})->transform();
  // The inventory's tutorial ends with its lesson: equip best tapped.
  pop->equipBestBtn->onClick.AddListener([mask = Ref<GameObject>(pop->maskPanel)] {
    if (mask) mask->SetActive(false);
  });
  *out = pop;
}

// Here the link runs the other way: PetEquip is given the popup, and the popup gets no pointer to
// it.
void BuildReward(PetEquip& equip, Transform* canvas) {
  GameObject* root = Stretch("PetUnlockReward", canvas);
  root->SetActive(false);
  Fill(root, nullptr, colors::kDim, true);
  auto* pop = root->AddComponent<PetUnlockReward>();
  equip.unLockPop = pop;
  GameObject* card = Card(root->transform(), "Panel", {860, 760}, kPetPink, "PETS!");
  Transform* t = card->transform();
  pop->rewardInfoText = LabelAt("Info", t, {0, 170}, {800, 70}, "", 50, colors::kSoftWhite);
  GameObject* gem = Rect("Gem", t, kMiddle, {-90, 0}, {110, 110});
  gem->transform()->SetLocalEulerAngles({0, 0, 45});
  Panel(gem, colors::kGem, 14);
  pop->rewardText = LabelAt("Amount", t, {60, 0}, {220, 130}, "10", 110, colors::kWhite);
  Ref<PetUnlockReward> p = pop;
  TextButton("CloseButton", t, {0, -230}, {440, 150}, colors::kGreen, "OK", 76, [p] {
    if (p) p->ClosePop();
  });
}

}  // namespace

// Land 0 is egg01 and land 7 is egg08, matching the eight stages of BuildPetStages. The zero is
// part of the literal, so the naming suits single digits.
void RegisterEggSprites() {
  // `land` is captured by value because the loop variable is gone if the lambda runs later.
  for (int land = 0; land < 8; ++land)
    Resources::Register<Sprite>("UI/popup/Egg/egg0" + std::to_string(land + 1),
                                [land] { return Sprite::Create(EggTexture(land)); });
}

// BuildMainScreen calls this while the HUD is inactive, so the pet system wakes before the HUD's
// controller. `hud` receives the pet button and its hint; the popups go on the canvas made here.
void BuildPetSystem(Transform* hud, Camera* uiCamera) {
  GameObject* root = GameObject::Create("PetSystem");
  root->SetActive(false);  // wakes once every link is set
  auto* system = root->AddComponent<PetSystem>();
  for (PetInShopAnimation* stage : BuildPetStages()) system->petInShopAnimations.emplace_back(stage);
  auto* equip = root->AddComponent<PetEquip>();

  GameObject* canvasGo = GameObject::Create("Canvas", root->transform());
  canvasGo->AddComponent<RectTransform>();
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = uiCamera;
  canvas->planeDistance = 90.f;  // in front of the HUD
  canvas->SetSortingOrder(10);
  Transform* c = canvasGo->transform();
  // The HUD's news waits while a pet screen lies over it.
  if (auto* screen = hud->gameObject()->GetComponent<MainScene>()) screen->popupsAbove = canvasGo;

  // Comes before BuildShop, which stores this popup's pointer, and is hidden before its component
  // is added.
  GameObject* eggRoot = Stretch("PetEggOutcome", c);
  eggRoot->SetActive(false);
  auto* egg = eggRoot->AddComponent<PetEggOutcome>();
  BuildEggOutcome(*system, *egg, eggRoot->transform());
  BuildShop(*system, *egg, c);
  PetInventoryPop* inventory = nullptr;
  BuildInventory(*system, *equip, c, &inventory);
  BuildReward(*equip, c);

  // The HUD's pet button, and the hint that points at it after the first hatch.
  GameObject* button = Rect("PetButton", hud, {0, 1}, {100, -330}, {150, 150});
  Disc(button, kPetPink, true);
  Disc(Rect("Pad", button->transform(), kMiddle, {0, -14}, {64, 54}), colors::kWhite);
  for (float x : {-36.f, -12.f, 12.f, 36.f})
    Disc(Rect("Toe", button->transform(), kMiddle, {x, 30 - 12 * std::abs(x) / 36}, {26, 30}), colors::kWhite);
  // Sits on the HUD and not on the pet canvas, so hiding the egg popup does not hide it.
  GameObject* hint = Rect("PetHint", hud, {0, 1}, {250, -330}, {170, 80});
  Panel(hint, colors::kGold, 30);
  Label(hint->transform(), "TAP!", 48, {0.35f, 0.15f, 0.02f, 1})->outlineWidth = 0.f;
  hint->SetActive(false);
  egg->nextPet = hint;
  egg->gestureNext = hint->transform();
  Ref<PetInventoryPop> inv = inventory;
  Ref<GameObject> hintRef = hint;
  Ref<PetEggOutcome> eggRef = egg;
  // The hint's own active flag picks the way in. Without an inventory the tap does nothing;
  // without the egg popup the hint is not closed, but the inventory still opens.
  MakeButton(button, [inv, hintRef, eggRef] {
    if (!inv) return;
    // After the first hatch the inventory opens with its own hint.
    if (hintRef && hintRef->activeSelf()) {
      if (eggRef) eggRef->CloseNextHint();
      inv->OpenPetInventoryFirst();
    } else {
      inv->OpenPetInventory();
    }
  });
  system->canvas.emplace_back(button->transform());
  // Wakes PetSystem and PetEquip; the four popups sleep on under their inactive roots.
  root->SetActive(true);
}

}  // namespace zv::content::ui
