#pragma once
// PetBaseDataAsset: the pet catalogue, one PetShopData per land (index 0..7),
// authored in "DataAssets/PetBaseDataAsset". Read-only at run time.
#include <memory>
#include <string_view>
#include <vector>

#include "game/pets/PetShopData.h"

namespace zv {

class PetBaseDataAsset {
 public:
  static constexpr const char* kResourcePath = "DataAssets/PetBaseDataAsset";

  std::vector<PetShopData> petShopDatas;  // by land index

  // The shops by land index. The catalogue never changes while the game runs,
  // so the list itself serves where a cached copy was once kept.
  const std::vector<PetShopData>& PetShopDatas() const { return petShopDatas; }
  // The pet `id` of land `landidx`, or null when the catalogue has none.
  const PetBaseData* GetBasePet(int landidx, int id) const;
  // True when no land has any pet (the catalogue file was missing or unreadable).
  bool empty() const;

  // The catalogue of this run, loaded from its resource path on first use; an
  // empty catalogue (and an error line) when the file is missing.
  static std::shared_ptr<const PetBaseDataAsset> Shared();
  // Reads a catalogue document; entries that cannot be read are skipped with a log line.
  static std::shared_ptr<PetBaseDataAsset> FromJson(std::string_view text);
};

}  // namespace zv
