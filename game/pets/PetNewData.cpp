/*
 * Finds a pet's catalogue entry by its land and id.
 */
#include "game/pets/PetNewData.h"

#include "game/pets/PetBaseDataAsset.h"

namespace zv {

const PetBaseData* PetNewData::GetData(const PetBaseDataAsset& asset) const { return asset.GetBasePet(landidx, id); }

}  // namespace zv
