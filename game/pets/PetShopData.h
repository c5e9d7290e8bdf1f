#pragma once
// PetShopData: what the eggs of one land hatch, and the weighted draw.
#include <memory>
#include <string>
#include <vector>

#include "game/pets/PetBaseData.h"
#include "game/pets/PetNewData.h"

namespace zv {

class PetShopData {
 public:
  std::vector<PetBaseData> petDatas;  // in draw order
  std::string texture;                // the land's pet picture; not read by the game

  // The first pet with `id`, or null.
  const PetBaseData* GetBasePet(int id) const;
  // Draws one pet by weight: a new record of it (active false), its id in `petId`.
  // Null (and petId -1) when the land has no pets.
  std::shared_ptr<PetNewData> RewardPet(int& petId) const;
  // The same draw; only the id (-1 when the land has no pets).
  int RewardPet() const;
  // The weighted draw: r uniform in 1..total, the first index whose running sum
  // of weights exceeds r; 0 when none does.
  static int Rate(const std::vector<int>& rates, int total);
  // The same walk for a given r (the draw's deterministic half).
  static int RateFor(const std::vector<int>& rates, int r);

 private:
  int DrawIndex() const;
};

}  // namespace zv
