#pragma once
// PetInventoryPop: the pet inventory screen. The owned pets nine to a page, the
// three equip slots (a closed one shows its coin price and opens when tapped
// with the coins), the total bonus, and a button that equips the best pets.
// Tapping an owned pet equips it in the first free open slot; tapping an
// equipped one takes it off. The pets that follow the player match the slots
// whenever the slots are redrawn.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/PetSlotWidgets.h"

namespace zv {

class Button;
class GameObject;
class PetBaseDataAsset;
class PetEquip;
class PetNewData;
class PetSystem;
class Text;
class Transform;

class PetInventoryPop : public Component {
 public:
  static constexpr int PAGE_SIZE = 9;
  static constexpr int SLOT_COUNT = 3;

  struct PetUIInfo : PetSlotWidgets {
    Ref<Button> petButton;  // the slot's own button
    Ref<Button> lockImage;  // "Locked": covers a closed slot; its child "num" shows the price
    Ref<GameObject> empty;  // "Equip_Empty": the empty cover
  };

  // --- authored links, in this order -------------------------------------------------
  Ref<PetSystem> petSystem;
  Ref<PetEquip> petEquip;  // may be absent
  Ref<Button> equipBestBtn, preBtn, nextBtn;
  Ref<Text> buffText;  // "TOTAL BONUS:x 1.7"
  Ref<Text> pageText;  // "2/3"
  Ref<GameObject> maskPanel;
  Ref<Transform> gesture;
  std::array<int, SLOT_COUNT> unLockSlots = {0, 500, 5000};  // coin price of each equip slot
  std::array<PetUIInfo, SLOT_COUNT> equipPets;               // children "Pet1".."Pet3"
  std::array<PetUIInfo, PAGE_SIZE> inventoryPets;            // children "Pet4".."Pet12"
  int page = 1;

  // Bound to the screen's buttons.
  void OpenPetInventory();
  void OpenPetInventoryFirst();
  void ClosePetInventory();
  void OnEquipBest();
  void PrePage();
  void NextPage();

  // Pages for `owned` pets: 1 for none, else owned / 9 rounded up.
  static int PageCount(size_t owned);
  // The total bonus as the screen writes it: "TOTAL BONUS:x 1.7".
  static std::string BonusText(float total);

  const zv::PetBaseDataAsset& PetBaseDataAsset() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshInventory();
  void RefreshEquip();
  void ShowBonus();
  void ShowPage();
  void OnTapPet(int pageSlot);
  void OnTapEquipped(int slot);
  void BuySlot(int slot);

  Tween gestureShake_;
  bool watching_ = false;
};

}  // namespace zv
