#pragma once
// EnterPetShop: the trigger at a pet shop's door. The player walking in opens
// the shop popup (and, in land 1, for a player with no pet and the gems for an
// egg, the first-purchase tutorial). The trigger stands only while the shop is
// open: a locked shop's building, trigger and all, is not in the world.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class PetShopPop;

class EnterPetShop : public Component {
 public:
  static constexpr const char* kSystemName = "PetSystem";  // the popup is PetSystem/Canvas/PetShop
  static constexpr const char* kPopPath = "Canvas/PetShop";
  static constexpr int TUTORIAL_GEMS = 10;  // the first egg's price in land 1

  // The shop popup, found once by its scene path.
  class PetShopPop* PetShopPop();

  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<class PetShopPop> pop_;
};

}  // namespace zv
