/*
 * Shows the reward popup and pays its gems for land index 0, holding the player still until
 * ClosePop.
 */
#include "game/ui/PetUnlockReward.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/Profile.h"
#include "game/ui/PetSystem.h"

namespace zv {

void PetUnlockReward::SetPetReward(int land_idx) {
  if (land_idx != 0) return;
  gameObject()->SetActive(true);
  if (rewardInfoText) rewardInfoText->SetText("PET UNLOCKED REWARD");
  if (rewardText) rewardText->SetText(std::to_string(gemsReward));
  // Nothing here records the payment: each call for land index 0 adds gemsReward again.
  if (Profile* profile = Profile::Instance()) profile->SetGem(profile->Gem() + gemsReward);
}

void PetUnlockReward::OnEnable() { PetSystem::SetPlayerMove(false); }

void PetUnlockReward::ClosePop() {
  gameObject()->SetActive(false);
  PetSystem::SetPlayerMove(true);
}

}  // namespace zv
