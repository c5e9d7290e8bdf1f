/*
 * Places a pet's picture by its id, three cells to a row: id 4 gives row 1, column 1.
 */
#include "game/pets/PetBaseData.h"

namespace zv {

PetBaseData::IconRect PetBaseData::PetIconRect(float w, float h) const {
  const int row = id >= 3 ? 1 : 0;
  const int column = id - 3 * row;
  return {static_cast<float>(column) * w, static_cast<float>(row) * h, w, h};
}

}  // namespace zv
