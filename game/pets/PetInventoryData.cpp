/*
 * Keeps the pets a player owns and the ones equipped, and works out the income multiplier from the
 * equipped slots. A slot shares its record with whoever passed it in, so the active flag set
 * through a slot shows in the owned list when both hold the same record. A free slot holds a
 * placeholder named PetEmpty, never null, which lets the loops here dereference slots unchecked.
 * EquipBest depends on the order PetSort leaves, as it takes the last owned record first.
 */
#include "game/pets/PetInventoryData.h"

#include <algorithm>

namespace zv {
namespace {
// Buff and rarity of an owned record; a record the catalogue does not know
// counts as no effect.
float BuffOf(const PetNewData& pet, const PetBaseDataAsset& asset) {
  const PetBaseData* base = pet.GetData(asset);
  return base ? base->buff : 1.f;
}
int RarityOf(const PetNewData& pet, const PetBaseDataAsset& asset) {
  const PetBaseData* base = pet.GetData(asset);
  return base ? static_cast<int>(base->rerity) : 0;
}
}  // namespace

PetInventoryData::PetInventoryData() {
  for (auto& slot : petActive) slot = EmptySlot();
}

std::shared_ptr<PetNewData> PetInventoryData::EmptySlot() {
  auto empty = std::make_shared<PetNewData>();
  empty->name = PetEmpty;
  return empty;
}

// Fetched once and then held by this inventory, which keeps the returned reference valid. Inside
// the class this method's name hides the type, hence the zv:: in the other signatures.
const PetBaseDataAsset& PetInventoryData::PetBaseDataAsset() {
  if (!petBaseData) petBaseData = PetBaseDataAsset::Shared();
  return *petBaseData;
}

void PetInventoryData::Save() {
  if (saver) saver();
}

float PetInventoryData::GetBuffTotal(const zv::PetBaseDataAsset& dataAsset) const {
  float total = 1.f;
  for (const auto& slot : petActive) {
    if (slot->name == PetEmpty) continue;
    // Bonuses add up instead of multiplying: buffs 1.5 and 1.2 give 1 + 0.5 + 0.2 = 1.7, not 1.8.
    if (const PetBaseData* base = slot->GetData(dataAsset)) total += base->buff - 1.f;
  }
  return std::max(total, 1.f);  // a set of pets never lowers income
}

PetNewData* PetInventoryData::GetPetData(int id) const {
  for (const auto& pet : petNewDatas)
    if (pet->id == id) return pet.get();
  return nullptr;
}

void PetInventoryData::AddPet(const PetNewData* pet) {
  if (!pet) return;
  const bool owned = std::any_of(petNewDatas.begin(), petNewDatas.end(),
                                 [&](const std::shared_ptr<PetNewData>& p) { return p->SameKind(*pet); });
  if (!owned) {
    // Only the identity is copied into a record of its own, so the caller's object is not kept. A
    // kind already owned adds nothing, though the save below still happens.
    auto record = std::make_shared<PetNewData>();
    record->id = pet->id;
    record->name = pet->name;
    record->landidx = pet->landidx;
    petNewDatas.push_back(std::move(record));
    if (petNewDatas.size() > 1) PetSort(PetBaseDataAsset());
  }
  Save();
}

void PetInventoryData::PetSort() { PetSort(PetBaseDataAsset()); }

void PetInventoryData::PetSort(const zv::PetBaseDataAsset& dataAsset) {
  // Stable, so that pets of equal buff keep the order they were hatched in.
  std::stable_sort(petNewDatas.begin(), petNewDatas.end(),
                   [&](const std::shared_ptr<PetNewData>& a, const std::shared_ptr<PetNewData>& b) {
                     // Land outranks buff: a pet of land 0 with buff 3 comes before one of land 1
                     // with buff 1.2.
                     if (a->landidx != b->landidx) return a->landidx < b->landidx;
                     return BuffOf(*a, dataAsset) < BuffOf(*b, dataAsset);
                   });
}

void PetInventoryData::Equip(const std::shared_ptr<PetNewData>& pet) {
  // A null pet counts as equipped, so it falls through to the save without touching a slot.
  const bool equipped =
      !pet || std::any_of(petActive.begin(), petActive.end(),
                          [&](const std::shared_ptr<PetNewData>& slot) { return slot->SameKind(*pet); });
  if (!equipped) {
    for (int i = 0; i < kSlotCount; ++i) {
      // The first slot that is both free and unlocked takes the pet; with none, the slots stay as
      // they are.
      if (petActive[i]->name == PetEmpty && unLocks[i]) {
        pet->active = true;
        petActive[i] = pet;
        break;
      }
    }
  }
  Save();
}

void PetInventoryData::UnEquip(int slotIdx) {
  if (slotIdx >= 0 && slotIdx < kSlotCount) {
    // The flag is cleared while the slot still points at the record; afterwards the slot holds
    // only a fresh placeholder.
    petActive[slotIdx]->active = false;
    petActive[slotIdx] = EmptySlot();
  }
  Save();
}

void PetInventoryData::EquipBest() {
  if (petNewDatas.empty()) return;
  const zv::PetBaseDataAsset& asset = PetBaseDataAsset();
  const size_t last = petNewDatas.size() - 1;
  // The strongest record before the last one, and the one it took over from.
  size_t best = 0, prev = 0;
  for (size_t i = 0; i < last; ++i) {
    const float buff = BuffOf(*petNewDatas[i], asset), bestBuff = BuffOf(*petNewDatas[best], asset);
    // On equal buff and rarity the later record wins.
    const bool beats = buff > bestBuff ||
                       (buff == bestBuff && RarityOf(*petNewDatas[i], asset) >= RarityOf(*petNewDatas[best], asset));
    if (beats) {
      if (i != 0) prev = best;
      best = i;
    }
  }
  // The last record leads, then the best of the rest, then the one that best displaced. For one
  // land with sorted buffs 1.1, 1.2, 1.3 and 1.5 this picks 1.5, 1.3 and 1.2.
  std::vector<std::shared_ptr<PetNewData>> candidates{petNewDatas[last]};
  if (petNewDatas.size() >= 2) candidates.push_back(petNewDatas[best]);
  if (prev != best) candidates.push_back(petNewDatas[prev]);

  for (size_t i = 0; i < kSlotCount; ++i) {
    // A slot one past the candidates repeats the last of them, and the duplicate pass below then
    // empties it: with two records and all slots open, slot 2 ends up free.
    if (!unLocks[i] || i > candidates.size()) continue;
    const auto& pet = i < candidates.size() ? candidates[i] : candidates.back();
    pet->active = true;
    petActive[i] = pet;
  }
  // The same record in two slots keeps only the first.
  for (size_t j = 0; j < kSlotCount; ++j)
    for (size_t k = kSlotCount - 1; k > j; --k)
      if (petActive[j] == petActive[k] && petActive[j]->name != PetEmpty) petActive[k] = EmptySlot();
  Save();
}

}  // namespace zv
