/*
 * Draws a pet from a land's list by weight. Both RewardPet forms test for an empty list before
 * indexing, because the draw answers 0 even when there is nothing to pick.
 */
#include "game/pets/PetShopData.h"

#include "engine/core/Random.h"

namespace zv {

const PetBaseData* PetShopData::GetBasePet(int id) const {
  for (const PetBaseData& p : petDatas)
    if (p.id == id) return &p;
  return nullptr;
}

// With weights {60, 40}, r from 1 to 59 gives 0 and 60 to 99 gives 1; r = 100 lies below no sum
// and falls back to 0, which brings index 0 to its 60 in 100.
int PetShopData::RateFor(const std::vector<int>& rates, int r) {
  int sum = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    sum += rates[i];
    if (r < sum) return static_cast<int>(i);
  }
  return 0;
}

int PetShopData::Rate(const std::vector<int>& rates, int total) { return RateFor(rates, Random::Range(1, total + 1)); }

int PetShopData::DrawIndex() const {
  std::vector<int> weights;
  weights.reserve(petDatas.size());
  for (const PetBaseData& p : petDatas) weights.push_back(p.rate);
  return Rate(weights, 100);
}

std::shared_ptr<PetNewData> PetShopData::RewardPet(int& petId) const {
  petId = -1;
  if (petDatas.empty()) return nullptr;
  const PetBaseData& drawn = petDatas[static_cast<size_t>(DrawIndex())];
  petId = drawn.id;
  auto pet = std::make_shared<PetNewData>();
  pet->id = drawn.id;
  pet->landidx = drawn.landidx;
  pet->name = drawn.name;
  return pet;
}

int PetShopData::RewardPet() const {
  if (petDatas.empty()) return -1;
  return petDatas[static_cast<size_t>(DrawIndex())].id;
}

}  // namespace zv
