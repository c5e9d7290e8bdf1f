#pragma once
// PetBaseData: one pet kind of the catalogue, authored in
// "DataAssets/PetBaseDataAsset". Its buff multiplies the player's sale income
// while the pet is equipped.
#include <cstdint>
#include <string>

namespace zv {

class PetBaseData {
 public:
  enum class RarityStyle : int32_t { Low = 0, Normal = 1, High = 2 };

  // A rectangle in texture coordinates (0..1).
  struct IconRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const IconRect&) const = default;
  };

  int id = 0;        // the pet's number within its land, 0..5; also its cell in the land's pet picture
  int landidx = 0;   // the land whose eggs hatch this pet
  std::string name;  // display name; part of the pet's identity in the inventory
  float buff = 1.f;  // income multiplier (1.0: no effect)
  RarityStyle rerity = RarityStyle::Low;  // shown in the interface; tie-break of EquipBest
  int rate = 0;                           // weight in the land's egg draw, 0..100; a land's weights add up to 100
  bool active = false;                    // not used by the catalogue

  // This pet's cell in the land's pet picture (three cells a row, two rows), each
  // `w` wide and `h` high: (column w, row h, w, h).
  IconRect PetIconRect(float w, float h) const;
};

}  // namespace zv
