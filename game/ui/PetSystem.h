#pragma once
// PetSystem: the holder of the pet popups. It knows the other canvases to hide
// while a pet popup is open and the pet stages of all lands, whose textures
// give every pet picture.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace zv {

class PetBaseData;
class PetBaseDataAsset;
class PetShopData;
class Player;
class PetInShopAnimation;
class RawImage;
class Transform;

class PetSystem : public Component {
 public:
  std::vector<Ref<Transform>> canvas;                        // the other canvases, hidden while a pet popup shows
  std::vector<Ref<PetInShopAnimation>> petInShopAnimations;  // by land index

  void HideOther();
  void DisplayOther();
  // The stage of land `landIdx`, or null.
  PetInShopAnimation* Stage(int landIdx) const;
  // Shows `pet`'s cell of its land's stage picture on `image`.
  void ShowPet(RawImage& image, const PetBaseData& pet) const;
  // Every stage starts (true) or stops (false) running for one more popup.
  void WatchStages(bool watching);

  // The player's character, or null (none yet, or the registry is gone).
  static Player* ThePlayer();
  // Switches the player's movement on or off (nothing without a player).
  static void SetPlayerMove(bool enable);
  // The player's current land (0 without a player).
  static int PlayerLand();
  // The pet catalogue (the inventory's), or null without a profile.
  static const PetBaseDataAsset* Catalogue();
  // Land `landIdx`'s eggs, or null.
  static const PetShopData* ShopData(int landIdx);
  // Shows or hides the object of `link` (an object or a component's), when there is one.
  static void SetShown(const RefBase& link, bool shown);
  // Binds a buying popup's close, advertisement and gem buttons (closeBtn,
  // watchAdBtn, diamondBtn) to its OnClosePetShop, OnBuyPetWatchAd and OnBuyPetUseDiamond.
  template <class Pop>
  static void BindBuyButtons(Pop& pop) {
    const Ref<Pop> self = &pop;
    auto bind = [self](const Ref<Button>& button, void (Pop::*action)()) {
      if (button)
        button->onClick.AddListener([self, action] {
          if (self) (self.get()->*action)();
        });
    };
    bind(pop.closeBtn, &Pop::OnClosePetShop);
    bind(pop.watchAdBtn, &Pop::OnBuyPetWatchAd);
    bind(pop.diamondBtn, &Pop::OnBuyPetUseDiamond);
  }

 private:
  void SetOthersActive(bool active);
};

}  // namespace zv
