#pragma once
// PetShopPop: the pet shop of the player's land. It lists the six pets its
// egg can hatch, each with its buff, chance and rarity and its picture from the
// land's pet stage, and sells one egg for the land's gem price or for a
// rewarded advertisement; buying hands over to the hatching popup.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/PetSlotWidgets.h"

namespace zv {

class Button;
class GameObject;
class PetEggOutcome;
class PetSystem;
class Text;
class Transform;

class PetShopPop : public Component {
 public:
  struct PetUIInfo : PetSlotWidgets {
    Ref<Text> petRate;  // "rate": the chance
  };

  // --- authored links, in this order -------------------------------------------------
  Ref<PetSystem> petSystem;
  Ref<PetEggOutcome> eggOutcome;
  Ref<GameObject> background;
  Ref<Button> closeBtn, watchAdBtn, diamondBtn;
  Ref<Text> diamonCostText;          // the egg price
  Ref<Text> loadAdsText;             // not driven by code
  Ref<GameObject> adsImage;          // on the advertisement button; shown only when one is ready
  std::vector<Ref<Transform>> pets;  // the pet slot panels
  Ref<GameObject> maskPanel;         // tutorial mask
  Ref<Transform> gesture;            // tutorial pointing hand
  std::vector<PetUIInfo> petSlots;   // one per slot panel, built when the popup is made

  int LandIdx() const;
  int diamonCost() const;

  // The first-purchase tutorial: the mask and the shaking hand, here and in the hatching popup.
  void FirstOpen();
  // Bound to the close button.
  void OnClosePetShop();
  void OnBuyPetUseDiamond();
  // Only while an advertisement was ready when the popup opened.
  void OnBuyPetWatchAd();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Hands the drawn pet `id` to the hatching popup.
  void Hatch(int id);
  Tween gestureShake_;
};

}  // namespace zv
