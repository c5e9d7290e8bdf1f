/*
 * Writes the pet inventory into the save document and reads it back. Writing copies the fields as
 * they are; reading starts from a fresh inventory and takes over only entries that pass its
 * checks. It goes through open slots, owned pets and equipped pets in that order, since an
 * equipped pet is checked against the two lists before it. A refused entry is reported through the
 * reader and skipped, so the rest of the inventory still loads.
 */
#include "game/pets/PetInventoryJson.h"

#include <algorithm>

namespace zv {
namespace {
void WritePet(const PetNewData& pet, SaveWriter& w) {
  w.BeginObject();
  w.Key("id").Int(pet.id);
  w.Key("landidx").Int(pet.landidx);
  w.Key("name").String(pet.name);
  w.Key("active").Bool(pet.active);
  w.EndObject();
}

// Null comes back only for a value that is not an object; the results of the field reads are not
// looked at, so the caller must still judge the record.
std::shared_ptr<PetNewData> ReadPet(const SaveReader::Json& obj, SaveReader& reader) {
  if (!obj.is_object()) {
    reader.Repair("pet (not an object)");
    return nullptr;
  }
  auto pet = std::make_shared<PetNewData>();
  reader.ReadInt(obj, "id", pet->id, 0, 1 << 20);
  reader.ReadInt(obj, "landidx", pet->landidx, 0, 1 << 20);
  reader.ReadString(obj, "name", pet->name);
  reader.ReadBool(obj, "active", pet->active);
  return pet;
}
}  // namespace

void PetInventoryJson::Write(const PetInventoryData& inventory, SaveWriter& w) {
  w.BeginObject();
  w.Key("petNewDatas").BeginArray();
  // Entries are dereferenced unchecked, so neither list may hold a null; Read keeps to this by
  // skipping records it could not read.
  for (const auto& pet : inventory.petNewDatas) WritePet(*pet, w);
  w.EndArray();
  w.Key("unLocks").BeginArray();
  for (bool open : inventory.unLocks) w.Bool(open);
  w.EndArray();
  w.Key("petActive").BeginArray();
  for (const auto& slot : inventory.petActive) WritePet(*slot, w);
  w.EndArray();
  w.EndObject();
}

std::unique_ptr<PetInventoryData> PetInventoryJson::Read(const SaveReader::Json& obj, SaveReader& reader,
                                                         const PetBaseDataAsset* catalogue) {
  // A null value counts as no inventory and goes unreported; any other non-object is reported.
  if (!obj.is_object()) {
    if (!obj.is_null()) reader.Repair("petInventoryData (not an object)");
    return nullptr;
  }
  auto inv = std::make_unique<PetInventoryData>();
  // A catalogue without pets is a missing file, not a verdict on the player's pets.
  const bool checkCatalogue = catalogue && !catalogue->empty();
  // The lookup goes by land and id. The catalogue is dereferenced only once it is known to be
  // there and to have pets.
  auto known = [&](const PetNewData& pet) { return !checkCatalogue || pet.GetData(*catalogue); };

  if (const SaveReader::Json* unlocks = SaveReader::Member(obj, "unLocks")) {
    if (!unlocks->is_array())
      reader.Repair("unLocks (not a list)");
    else if (unlocks->size() != PetInventoryData::kSlotCount)
      reader.Repair("unLocks (not three slots)");
    // A list of the wrong length counts as far as it goes: of two entries both are used and slot 2
    // keeps its default, of five the last two are ignored.
    for (size_t i = 0; unlocks->is_array() && i < unlocks->size() && i < PetInventoryData::kSlotCount; ++i) {
      if ((*unlocks)[i].is_boolean())
        inv->unLocks[i] = (*unlocks)[i].get<bool>();
      else
        reader.Repair("unLocks (not true or false)");
    }
    if (!inv->unLocks[0]) {
      reader.Repair("unLocks (slot 0 closed)");
      inv->unLocks[0] = true;  // the first slot is open from the start and nothing closes it
    }
  }

  if (const SaveReader::Json* owned = SaveReader::Member(obj, "petNewDatas")) {
    if (!owned->is_array()) reader.Repair("petNewDatas (not a list)");
    for (size_t i = 0; owned->is_array() && i < owned->size(); ++i) {
      std::shared_ptr<PetNewData> pet = ReadPet((*owned)[i], reader);
      if (!pet) continue;
      // Compared with the pets accepted so far, so the first of several equal records stays, with
      // its own active flag.
      const bool repeat = std::any_of(inv->petNewDatas.begin(), inv->petNewDatas.end(),
                                      [&](const std::shared_ptr<PetNewData>& p) { return p->SameKind(*pet); });
      if (pet->name == PetInventoryData::PetEmpty || repeat || !known(*pet)) {
        reader.Repair("petNewDatas (a pet no catalogue entry names, or owned twice)");
        continue;
      }
      inv->petNewDatas.push_back(std::move(pet));
    }
  }

  if (const SaveReader::Json* slots = SaveReader::Member(obj, "petActive")) {
    if (!slots->is_array())
      reader.Repair("petActive (not a list)");
    else if (slots->size() != PetInventoryData::kSlotCount)
      reader.Repair("petActive (not three slots)");
    for (size_t i = 0; slots->is_array() && i < slots->size() && i < PetInventoryData::kSlotCount; ++i) {
      std::shared_ptr<PetNewData> pet = ReadPet((*slots)[i], reader);
      if (!pet || pet->name == PetInventoryData::PetEmpty) continue;  // stays an empty slot
      const bool isOwned = std::any_of(inv->petNewDatas.begin(), inv->petNewDatas.end(),
                                       [&](const std::shared_ptr<PetNewData>& p) { return p->SameKind(*pet); });
      // Only pets already accepted into a slot count. If slot 1 is closed and slots 1 and 2 name
      // the same pet, slot 1 is refused and slot 2 may still take it.
      const bool earlier = std::any_of(inv->petActive.begin(), inv->petActive.begin() + static_cast<long>(i),
                                       [&](const std::shared_ptr<PetNewData>& p) { return p->SameKind(*pet); });
      if (!inv->unLocks[i] || !isOwned || earlier) {
        reader.Repair("petActive (a closed slot, a pet not owned, or one equipped twice)");
        continue;
      }
      inv->petActive[i] = std::move(pet);  // a copy of the owned record, as after every load
    }
  }
  return inv;
}

}  // namespace zv
