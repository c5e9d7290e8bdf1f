/*
 * Tests the player's pets from hatching to equipping, the weighted draw that decides which pet
 * comes out, and the catalogues the game ships. The inventory tests work on the profile's own
 * inventory over a small test catalogue, and several read the saved text back to show that a
 * change reached the store. Owned pets and slots share the same records, so equipping a pet also
 * changes the record in the owned list.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserDataJson.h"
#include "game/pets/PetInventoryData.h"
#include "support/Catalogues.h"
#include "support/SaveTestSupport.h"

namespace zv {
namespace {
using test::ScopedMemoryPrefs;

// An inventory of the player's profile with the test catalogue.
class PetInventory : public testing::Test {
 protected:
  // The profile owns the inventory, so the fixture keeps a plain pointer to it. Without the
  // catalogue there would be no buffs to add up or sort by.
  void SetUp() override {
    inv = Profile::Instance()->PetInInventory();
    inv->SetPetBaseDataAsset(pets);
  }
  // Hatches land/id of the test catalogue; returns the owned record.
  std::shared_ptr<PetNewData> Hatch(int land, int id) {
    // Used without a null check: the land and id must exist in the test catalogue.
    const PetBaseData* base = pets->GetBasePet(land, id);
    // The egg is a local, so the owned record has to be looked up by kind afterwards. For a pet
    // already owned this finds the record that was there before.
    PetNewData egg{base->id, base->landidx, base->name, false};
    inv->AddPet(&egg);
    for (const auto& p : inv->petNewDatas)
      if (p->SameKind(egg)) return p;
    return nullptr;
  }
  std::vector<std::string> Owned() const {
    std::vector<std::string> names;
    for (const auto& p : inv->petNewDatas) names.push_back(p->name);
    return names;
  }
  std::vector<std::string> Slots() const {
    std::vector<std::string> names;
    for (const auto& p : inv->petActive) names.push_back(p->name);
    return names;
  }
  std::string Saved() const { return PlayerPrefs::GetString("user.dat"); }

  // Built before the runtime and destroyed after it, so the replaced store is in place for the
  // whole run.
  ScopedMemoryPrefs prefs;
  Runtime runtime;
  std::shared_ptr<PetBaseDataAsset> pets = test::TestPets();
  PetInventoryData* inv = nullptr;
};

TEST_F(PetInventory, ANewInventoryHasOneOpenEmptySlot) {
  EXPECT_TRUE(inv->petNewDatas.empty());
  EXPECT_EQ(inv->unLocks, (std::array<bool, 3>{true, false, false}));
  // Empty and closed slots hold a marker record, not null, which is why Slots can read a name from
  // each of them.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"pet-empty", "pet-empty", "pet-empty"}));
  EXPECT_EQ(inv->petActive[1]->id, 0);
  EXPECT_FALSE(inv->petActive[1]->active);
  EXPECT_FLOAT_EQ(inv->TotlaBonus(), 1.f);
}

TEST_F(PetInventory, EquippedBuffsAddUpAndNeverLowerIncome) {
  inv->unLocks = {true, true, true};
  auto mole = Hatch(0, 0), bun = Hatch(0, 1), shrew = Hatch(0, 2);
  inv->Equip(mole);
  inv->Equip(bun);
  // The gains add up and do not multiply: 1 + 0.2 + 0.5 is 1.7, while the product would be 1.8.
  EXPECT_FLOAT_EQ(inv->TotlaBonus(), 1.7f);  // 1.2 and 1.5
  EXPECT_TRUE(mole->active);
  // Takes a slot index, whereas Equip takes the pet and finds the slot itself.
  inv->UnEquip(0);
  inv->UnEquip(1);
  EXPECT_FALSE(mole->active);
  inv->Equip(shrew);
  EXPECT_FLOAT_EQ(inv->TotlaBonus(), 1.f);  // 0.8 alone gives 1
}

TEST_F(PetInventory, HatchingKeepsOnePetOfAKindSortedByLandThenBuff) {
  Hatch(1, 0);
  Hatch(0, 1);
  Hatch(0, 2);
  Hatch(0, 0);
  // The hatching order differs from this one on purpose: within land 0 the buffs rise from 0.8 to
  // 1.2 to 1.5, and land 1 follows.
  EXPECT_EQ(Owned(), (std::vector<std::string>{"Shrew", "Mole", "Bun", "Skink"}));
  // Cuts the saved text down to the inventory, so the comparison ignores the members before it.
  // Within this test the name hides the fixture's catalogue.
  auto pets = [&] { return Saved().substr(Saved().find("petInventoryData")); };
  const std::string saved = pets();
  // With the old text gone, whatever Saved returns next must come from a new save.
  PlayerPrefs::DeleteKey("user.dat");
  Hatch(0, 2);  // already owned: nothing changes, but the profile is still saved
  EXPECT_EQ(Owned(), (std::vector<std::string>{"Shrew", "Mole", "Bun", "Skink"}));
  EXPECT_EQ(pets(), saved);
  inv->AddPet(nullptr);
  EXPECT_EQ(inv->GetPetData(0)->name, "Mole");  // the first owned with id 0, of any land
  EXPECT_EQ(inv->GetPetData(5), nullptr);
  // The saved document holds the sorted list.
  EXPECT_NE(Saved().find(R"("petNewDatas":[{"id":2,"landidx":0,"name":"Shrew")"), std::string::npos);
}

TEST_F(PetInventory, EquipFillsTheFirstOpenEmptySlotOnly) {
  inv->unLocks = {true, false, true};
  auto mole = Hatch(0, 0), bun = Hatch(0, 1), skink = Hatch(1, 0);
  inv->Equip(mole);
  inv->Equip(mole);  // already equipped: no change
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Mole", "pet-empty", "pet-empty"}));
  inv->Equip(bun);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Mole", "pet-empty", "Bun"}));  // slot 1 is closed
  EXPECT_EQ(inv->petActive[2], bun);                                           // the owned record itself
  inv->Equip(skink);                                                           // every open slot taken: no change
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Mole", "pet-empty", "Bun"}));
  EXPECT_FALSE(skink->active);
  // The slot index is checked at both ends, so an index out of range leaves the slots as they are.
  inv->UnEquip(7);  // no such slot: only saves
  inv->UnEquip(-1);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Mole", "pet-empty", "Bun"}));
  EXPECT_NE(Saved().find(R"("petActive":[{"id":0,"landidx":0,"name":"Mole","active":true})"), std::string::npos);
}

TEST_F(PetInventory, EquipBestWithOnePet) {
  inv->unLocks = {true, true, false};
  inv->EquipBest();  // nothing owned: nothing happens
  EXPECT_EQ(Slots(), (std::vector<std::string>{"pet-empty", "pet-empty", "pet-empty"}));
  Hatch(0, 1);
  inv->EquipBest();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Bun", "pet-empty", "pet-empty"}));
}

// EquipBest does not sort by buff. It puts the last owned pet in the first slot, then walks the
// rest in order with the strongest so far; that one takes the second slot, and the pet it last
// displaced takes the third.
TEST_F(PetInventory, EquipBestPlacesTheLastThenTheStrongestOfTheRest) {
  inv->unLocks = {true, true, true};
  Hatch(0, 0);  // Mole 1.2
  Hatch(0, 2);  // Shrew 0.8
  Hatch(0, 1);  // Bun 1.5
  Hatch(1, 1);  // Hopper 1.1
  Hatch(1, 0);  // Skink 1.5
  ASSERT_EQ(Owned(), (std::vector<std::string>{"Shrew", "Mole", "Bun", "Hopper", "Skink"}));
  inv->EquipBest();
  // Skink is last; Bun beat Mole, which had beaten Shrew.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Skink", "Bun", "Mole"}));
  for (const auto& slot : inv->petActive) EXPECT_TRUE(slot->active);
  // 1 + 0.5 + 0.5 + 0.2, from Skink, Bun and Mole.
  EXPECT_FLOAT_EQ(inv->TotlaBonus(), 2.2f);
}

TEST_F(PetInventory, EquipBestLeavesAClosedSlotUntouched) {
  inv->unLocks = {true, true, false};
  auto shrew = Hatch(0, 2);
  Hatch(0, 0);  // Mole
  Hatch(1, 0);  // Skink
  // Written straight into the closed slot, as Equip would skip it. It must still be there after
  // EquipBest, which fills only the open ones.
  inv->petActive[2] = shrew;
  inv->EquipBest();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Skink", "Mole", "Shrew"}));
}

TEST_F(PetInventory, EquipBestEndsEmptyWhenTheFirstPetStaysStrongest) {
  inv->unLocks = {true, true, true};
  Hatch(0, 1);  // Bun 1.5
  Hatch(1, 1);  // Hopper 1.1
  Hatch(1, 0);  // Skink 1.5
  inv->EquipBest();
  // Bun comes first among the rest and Hopper does not beat it, so no pet was displaced and the
  // third slot stays empty although Hopper is free.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Skink", "Bun", "pet-empty"}));
}

TEST(PetShopData, TheDrawFollowsTheWeights) {
  const std::vector<int> weights = {50, 30, 20};
  for (int r = 1; r <= 100; ++r) {
    // The running sums are 50, 80 and 100, and a roll must be below a sum to match it: 1 to 49
    // give 0, 50 to 79 give 1, 80 to 99 give 2. A roll of 100 matches none and falls back to 0,
    // which makes the shares exactly 50, 30 and 20 of 100.
    const int expected = r <= 49 || r == 100 ? 0 : r <= 79 ? 1 : 2;
    EXPECT_EQ(PetShopData::RateFor(weights, r), expected) << "r = " << r;
  }
  EXPECT_EQ(PetShopData::RateFor({10, 10}, 60), 0);  // weights short of 100 fall to the first
  // A fixed seed keeps the counts the same in each run, so the tolerance below cannot fail by
  // chance now and then.
  Random::InitState(7);
  std::array<int, 3> counts{};
  for (int i = 0; i < 20000; ++i) counts[static_cast<size_t>(PetShopData::Rate(weights, 100))]++;
  EXPECT_NEAR(counts[0] / 20000.0, 0.50, 0.02);
  EXPECT_NEAR(counts[1] / 20000.0, 0.30, 0.02);
  EXPECT_NEAR(counts[2] / 20000.0, 0.20, 0.02);
}

TEST(PetShopData, RewardPetMakesAFreshRecord) {
  auto pets = test::TestPets();
  Random::InitState(3);
  // A value that neither outcome writes: success stores the drawn pet's id and an empty shop
  // stores -1.
  int id = -2;
  std::shared_ptr<PetNewData> pet = pets->petShopDatas[1].RewardPet(id);
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->id, id);
  EXPECT_EQ(pet->landidx, 1);
  EXPECT_FALSE(pet->active);
  EXPECT_EQ(pets->petShopDatas[1].GetBasePet(id)->name, pet->name);
  const PetShopData empty;
  EXPECT_FALSE(empty.RewardPet(id));
  EXPECT_EQ(id, -1);
  EXPECT_EQ(empty.RewardPet(), -1);
}

TEST(PetBaseData, IconCellsInThePetPicture) {
  PetBaseData four, two;
  four.id = 4;
  two.id = 2;
  // The cells fit three to a row: id 4 is column 1 of row 1, and id 2 is column 2 of row 0. The
  // arguments are the cell's width and height.
  EXPECT_EQ(four.PetIconRect(0.26f, 0.5f), (PetBaseData::IconRect{0.26f, 0.5f, 0.26f, 0.5f}));
  EXPECT_EQ(two.PetIconRect(0.26f, 0.5f), (PetBaseData::IconRect{0.52f, 0.f, 0.26f, 0.5f}));
}

// The authored catalogues the game ships.
TEST(ShippedCatalogues, EightLandsOfSixPetsAndFourWorkers) {
  Runtime runtime;
  std::shared_ptr<const PetBaseDataAsset> pets = PetBaseDataAsset::Shared();
  ASSERT_EQ(pets->petShopDatas.size(), 8u);
  std::set<std::string> names;
  for (int land = 0; land < 8; ++land) {
    const auto& shop = pets->petShopDatas[static_cast<size_t>(land)].petDatas;
    ASSERT_EQ(shop.size(), 6u);
    int weights = 0;
    for (size_t i = 0; i < shop.size(); ++i) {
      // The id is also the pet's position within its land, so the two must stay in step when the
      // catalogue is edited.
      EXPECT_EQ(shop[i].id, static_cast<int>(i));
      EXPECT_EQ(shop[i].landidx, land);
      EXPECT_GT(shop[i].buff, 1.f);
      weights += shop[i].rate;
      names.insert(shop[i].name);
    }
    // The draw rolls up to 100, and weights that sum to less would hand the remainder to the first
    // pet.
    EXPECT_EQ(weights, 100) << "land " << land;
  }
  EXPECT_EQ(names.size(), 48u);
  // A full set of a land's three best pets matters, without multiplying prices past a few times.
  const auto& last = pets->petShopDatas[7].petDatas;
  // The same sum as the inventory's bonus with three slots filled, here with the last three pets
  // of the last land.
  const float fullSet = 1.f + (last[5].buff - 1) + (last[4].buff - 1) + (last[3].buff - 1);
  EXPECT_GT(fullSet, 1.5f);
  EXPECT_LT(fullSet, 4.f);

  std::shared_ptr<WorkerDataAsset> workers = WorkerDataAsset::Load();
  ASSERT_EQ(workers->workerDatas.size(), 32u);
  for (size_t i = 0; i < 32; ++i) {
    // The workers are listed land by land, four each: indexes 0 to 3 belong to land 0 and 28 to 31
    // to land 7.
    EXPECT_EQ(workers->workerDatas[i]._landIdx, static_cast<int>(i / 4));
    EXPECT_FALSE(workers->workerDatas[i].name.empty());
    EXPECT_FALSE(workers->workerDatas[i].description.empty());
    EXPECT_EQ(workers->workerDatas[i]._level, 0);
  }
}

}  // namespace
}  // namespace zv
