/*
 * Searches the records in order; the list keeps ownership of the result.
 */
#include "game/data/LandDataList.h"

namespace zv {

LandData* LandDataList::Find(int landIdx) const {
  for (const auto& land : landDatas)
    if (land->landIdx == landIdx) return land.get();
  return nullptr;
}

}  // namespace zv
