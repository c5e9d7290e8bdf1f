/*
 * Turns the catalogue's JSON text into lists of pets by land, and looks a pet up by land index and
 * id. Shared loads the text and hands it to FromJson, then keeps the result for the current
 * runtime generation. FromJson returns an asset even when the document is unusable, so its callers
 * get an empty catalogue instead of null.
 */
#include "game/pets/PetBaseDataAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/core/SaveReader.h"

namespace zv {

const PetBaseData* PetBaseDataAsset::GetBasePet(int landidx, int id) const {
  // The sign is tested before the cast, since a negative index would turn into a huge size_t.
  if (landidx < 0 || static_cast<size_t>(landidx) >= petShopDatas.size()) return nullptr;
  return petShopDatas[static_cast<size_t>(landidx)].GetBasePet(id);
}

bool PetBaseDataAsset::empty() const {
  for (const PetShopData& shop : petShopDatas)
    if (!shop.petDatas.empty()) return false;
  return true;
}

std::shared_ptr<PetBaseDataAsset> PetBaseDataAsset::FromJson(std::string_view text) {
  auto asset = std::make_shared<PetBaseDataAsset>();
  const std::optional<SaveReader::Json> doc = SaveReader::Parse(text);
  const SaveReader::Json* shops = doc ? SaveReader::Member(*doc, "petShopDatas") : nullptr;
  if (!shops || !shops->is_array()) {
    Debug::LogError("PetBaseDataAsset: no list of pet shops in the catalogue");
    return asset;
  }
  SaveReader reader;
  for (const SaveReader::Json& s : *shops) {
    // A shop is appended even if its pet list turns out to be missing, because a shop's position
    // is its land index and skipping one would shift the later lands.
    PetShopData& shop = asset->petShopDatas.emplace_back();
    reader.ReadString(s, "texture", shop.texture);
    const SaveReader::Json* pets = SaveReader::Member(s, "petDatas");
    if (!pets || !pets->is_array()) continue;
    int weights = 0;
    for (const SaveReader::Json& p : *pets) {
      PetBaseData pet;
      reader.ReadInt(p, "id", pet.id, 0, 5);
      reader.ReadInt(p, "landidx", pet.landidx, 0, 7);
      reader.ReadString(p, "name", pet.name);
      reader.ReadFloat(p, "buff", pet.buff, 0.f, 100.f);
      int rarity = 0;
      reader.ReadInt(p, "rerity", rarity, 0, 2);
      // The cast checks nothing itself; the range 0 to 2 given to the reader matches Low to High.
      pet.rerity = static_cast<PetBaseData::RarityStyle>(rarity);
      reader.ReadInt(p, "rate", pet.rate, 0, 100);
      reader.ReadBool(p, "active", pet.active);
      weights += pet.rate;
      shop.petDatas.push_back(std::move(pet));
    }
    // A wrong sum is only reported and the pets stay: rates 50, 30 and 10 log 90.
    if (weights != 100)
      Debug::LogWarning("PetBaseDataAsset: the egg weights of land ", asset->petShopDatas.size() - 1, " add up to ",
                        weights, ", not 100");
  }
  reader.LogRepairs(kResourcePath);
  return asset;
}

std::shared_ptr<const PetBaseDataAsset> PetBaseDataAsset::Shared() {
  static std::shared_ptr<const PetBaseDataAsset> cached;
  static uint64_t generation = 0;
  // The static outlives a runtime, so a changed generation forces a reload. The empty result of a
  // missing file is cached too, and is not retried within the same generation.
  if (!cached || generation != Runtime::Generation()) {
    const std::optional<std::string> text = Resources::LoadText(kResourcePath);
    cached = text ? FromJson(*text) : std::make_shared<PetBaseDataAsset>();
    generation = Runtime::Generation();
  }
  return cached;
}

}  // namespace zv
