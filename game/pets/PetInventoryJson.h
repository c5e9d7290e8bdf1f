#pragma once
// The saved form of the pet inventory, a member of the player's document:
// {"petNewDatas":[pet...],"unLocks":[b,b,b],"petActive":[pet,pet,pet]} with each
// pet {"id":i,"landidx":i,"name":"...","active":b}.
#include <memory>

#include "game/core/SaveReader.h"
#include "game/core/SaveWriter.h"
#include "game/pets/PetInventoryData.h"

namespace zv {

class PetInventoryJson {
 public:
  // Writes the inventory object as the value of the member being written.
  static void Write(const PetInventoryData& inventory, SaveWriter& w);
  // Reads an inventory object. With a catalogue that has pets, records that name
  // none of its entries are dropped; without one they are kept as saved. Owned
  // repeats, empty-slot names in the owned list, slots beyond three, slots that
  // are closed or hold a pet not owned (or already in an earlier slot) are
  // cleared; slot 0 is always open. None when `obj` is not an object.
  static std::unique_ptr<PetInventoryData> Read(const SaveReader::Json& obj, SaveReader& reader,
                                                const PetBaseDataAsset* catalogue);
};

}  // namespace zv
