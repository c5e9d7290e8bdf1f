#pragma once
// PetNewData: one owned pet, or an empty equip slot (named "pet-empty").
// Records are shared: an equipped pet is the owned record itself, so marking it
// active shows in both the owned list and the slot.
#include <string>

namespace zv {

class PetBaseData;
class PetBaseDataAsset;

class PetNewData {
 public:
  int id = 0;           // catalogue id within the land
  int landidx = 0;      // catalogue land
  std::string name;     // catalogue name, or "pet-empty"
  bool active = false;  // true while it sits in an equip slot

  // The catalogue entry of this pet, or null when the catalogue has none.
  const PetBaseData* GetData(const PetBaseDataAsset& asset) const;
  // The same pet kind: id, land and name all equal.
  bool SameKind(const PetNewData& other) const {
    return id == other.id && landidx == other.landidx && name == other.name;
  }
};

}  // namespace zv
