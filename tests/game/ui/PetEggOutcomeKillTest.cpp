// Eggs bought one after another, each spending its gems and adding its pet,
// until the game is killed: however the kill falls, the saved game has either
// both halves of a purchase or neither, and it holds every purchase the child
// reported as done (a purchase is saved when its frame ends).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/SaveReader.h"
#include "game/data/Profile.h"
#include "game/data/UserData.h"
#include "game/data/UserDataJson.h"
#include "game/pets/PetBaseDataAsset.h"
#include "game/pets/PetInventoryData.h"
#include "support/KillChild.h"
#include "support/TempDir.h"

namespace zv {
namespace {

constexpr int kLands = 50, kPerLand = 6, kPets = kLands * kPerLand;
constexpr int kEggPrice = 10, kStartGems = kEggPrice * kPets;

// Fifty lands of six pets ("P<land>-<id>"), every one a new kind: enough
// purchases, each saving a longer record, for kills to fall among them.
std::shared_ptr<PetBaseDataAsset> ManyPets() {
  std::string text = R"({"petShopDatas":[)";
  for (int land = 0; land < kLands; ++land) {
    text += std::string(land ? "," : "") + R"({"texture":"t","petDatas":[)";
    for (int id = 0; id < kPerLand; ++id)
      text += std::string(id ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"landidx":)" + std::to_string(land) +
              R"(,"name":"P)" + std::to_string(land) + "-" + std::to_string(id) + R"(","buff":)" +
              std::to_string(1.0 + 0.01 * id) + R"(,"rerity":0,"rate":)" + (id == 0 ? "50" : "10") + "}";
    text += "]}";
  }
  return PetBaseDataAsset::FromJson(text + "]}");
}

PetNewData Egg(int k) {
  PetNewData pet;
  pet.landidx = k / kPerLand, pet.id = k % kPerLand;
  pet.name = "P" + std::to_string(pet.landidx) + "-" + std::to_string(pet.id);
  return pet;
}

// The child: buys every pet in turn, one a frame, reporting the count after
// each frame, then waits to be killed.
[[noreturn]] void RunBuyingChild(const std::string& dir, int reportFd) {
  test::UseStoreOrExit(dir);
  Runtime runtime;
  Profile* profile = Profile::Instance();
  profile->PetInInventory()->SetPetBaseDataAsset(ManyPets());
  profile->SetGem(kStartGems);
  for (int32_t k = 0; k < kPets; ++k) {
    if (!profile->BuyPet(kEggPrice, Egg(k))) _exit(5);
    runtime.RunFrame(1 / 60.f);  // a purchase is a tap's, saved when its frame ends
    test::ReportOrExit(reportFd, k + 1);
  }
  for (;;) pause();
}

TEST(PetEggKill, AKilledPurchaseKeepsBothTheGemsAndThePetOrNeither) {
  std::mt19937 rng(20261226);
  int midway = 0;
  for (int round = 0; round < 30; ++round) {
    test::TempDir dir;
    const std::chrono::microseconds delay(std::uniform_int_distribution<int>(0, 20000)(rng));
    const std::optional<int32_t> last =
        test::RunAndKill<int32_t>([&dir](int fd) { RunBuyingChild(dir.path(), fd); }, delay);
    ASSERT_TRUE(last) << "the child never bought its first egg";
    const int reported = *last;
    midway += reported < kPets ? 1 : 0;

    PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir.path());
    ASSERT_TRUE(opened.store) << opened.error;
    PlayerPrefs::Use(std::move(opened.store));
    {
      // The saved record as the game reads it, against the catalogue it was bought from.
      Runtime runtime;
      SaveReader reader;
      const std::shared_ptr<PetBaseDataAsset> catalogue = ManyPets();
      const std::unique_ptr<UserData> saved =
          UserDataJson::Read(PlayerPrefs::GetString(Profile::SAVE_NAME), catalogue.get(), reader);
      ASSERT_TRUE(saved);
      EXPECT_EQ(reader.repairCount(), 0u);
      const int owned = saved->petInventoryData ? static_cast<int>(saved->petInventoryData->petNewDatas.size()) : 0;
      EXPECT_EQ(saved->gem + kEggPrice * owned, kStartGems)
          << "round " << round << ": " << saved->gem << " gems left with " << owned << " pets";
      EXPECT_TRUE(owned == reported || owned == reported + 1)
          << "round " << round << ": " << owned << " pets saved, " << reported << " reported bought";
    }
    PlayerPrefs::Use(nullptr);
  }
  EXPECT_GE(midway, 20) << "kills that fell while eggs were still being bought";
}

}  // namespace
}  // namespace zv
