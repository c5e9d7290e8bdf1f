#pragma once
// PetInventoryData: the player's pets. Each pet kind is owned at most once;
// up to three owned pets sit in the equip slots, and their buffs add up to the
// total bonus that multiplies sale income. The inventory is part of the player's
// record (Profile), which hands it a saver: every change here saves the whole
// record through it.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/pets/PetBaseDataAsset.h"
#include "game/pets/PetNewData.h"

namespace zv {

class PetInventoryData {
 public:
  static constexpr const char* PetEmpty = "pet-empty";  // the name of an empty equip slot
  static constexpr int kSlotCount = 3;

  // A new inventory: no pets, slot 0 open, three empty slots.
  PetInventoryData();

  std::vector<std::shared_ptr<PetNewData>> petNewDatas;           // owned pets, sorted by land, then buff
  std::array<bool, kSlotCount> unLocks = {true, false, false};    // open equip slots
  std::array<std::shared_ptr<PetNewData>, kSlotCount> petActive;  // the equip slots; never null

  // The catalogue, loaded on first use (not saved).
  const zv::PetBaseDataAsset& PetBaseDataAsset();
  void SetPetBaseDataAsset(std::shared_ptr<const zv::PetBaseDataAsset> asset) { petBaseData = std::move(asset); }

  // The total bonus with this inventory's catalogue (the name the sale code uses).
  float TotlaBonus() { return GetBuffTotal(PetBaseDataAsset()); }
  // 1 plus (buff - 1) of every equipped pet, and never below 1.
  float GetBuffTotal(const zv::PetBaseDataAsset& dataAsset) const;
  // The first owned pet with `id` (of any land), or null.
  PetNewData* GetPetData(int id) const;
  // Adds a hatched pet unless that kind is owned already; saves (nothing for null).
  void AddPet(const PetNewData* pet);
  // Sorts the owned pets by land, then by buff (both ascending).
  void PetSort();
  void PetSort(const zv::PetBaseDataAsset& dataAsset);
  // Puts the owned record `pet` into the first open empty slot, unless it is
  // equipped already or no slot qualifies; saves in every case.
  void Equip(const std::shared_ptr<PetNewData>& pet);
  // Empties slot `slotIdx` (its pet turns inactive); saves in every case.
  void UnEquip(int slotIdx);
  // Fills the open slots with the strongest pets (the inventory screen's button).
  void EquipBest();

  // Saves the record holding this inventory; set by that record (none: changes stay unsaved).
  std::function<void()> saver;

  // A fresh empty-slot record.
  static std::shared_ptr<PetNewData> EmptySlot();

 private:
  void Save();
  std::shared_ptr<const zv::PetBaseDataAsset> petBaseData;
};

}  // namespace zv
