// Eggs bought one after another, each spending its gems and adding its pet,
// until the game is killed: however the kill falls, the saved game has either
// both halves of a purchase or neither, and it holds every purchase the child
// reported as done.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/Profile.h"
#include "game/pets/PetBaseDataAsset.h"
#include "game/pets/PetInventoryData.h"
#include "support/TempDir.h"

namespace zv {
namespace {

constexpr int kLands = 8, kPerLand = 6, kPets = kLands * kPerLand;
constexpr int kEggPrice = 10, kStartGems = kEggPrice * kPets;

// Eight lands of six pets ("P<land>-<id>"), every one a new kind.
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

// The child: buys every pet in turn, reporting the count after each purchase, then waits to be killed.
[[noreturn]] void RunBuyingChild(const std::string& dir, int reportFd) {
  PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir);
  if (!opened.store) _exit(3);
  PlayerPrefs::Use(std::move(opened.store));
  Runtime runtime;
  Profile* profile = Profile::Instance();
  profile->PetInInventory()->SetPetBaseDataAsset(ManyPets());
  profile->SetGem(kStartGems);
  for (int k = 0; k < kPets; ++k) {
    if (!profile->BuyPet(kEggPrice, Egg(k))) _exit(5);
    const int32_t bought = k + 1;
    if (write(reportFd, &bought, sizeof bought) != static_cast<ssize_t>(sizeof bought)) _exit(4);
  }
  for (;;) pause();
}

TEST(PetEggKill, AKilledPurchaseKeepsBothTheGemsAndThePetOrNeither) {
  std::mt19937 rng(20261226);
  int midway = 0;
  for (int round = 0; round < 30; ++round) {
    test::TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      RunBuyingChild(dir.path(), fds[1]);
    }
    close(fds[1]);
    // After the first purchase (however slowly a loaded machine starts the child), a moment more.
    int32_t reported = 0, got = 0;
    ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    while (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) reported = got;
    close(fds[0]);
    midway += reported < kPets ? 1 : 0;

    PreferenceStore::OpenResult opened = PreferenceStore::OpenDirectory(dir.path());
    ASSERT_TRUE(opened.store) << opened.error;
    PlayerPrefs::Use(std::move(opened.store));
    {
      Runtime runtime;
      Profile* profile = Profile::Instance();
      profile->PetInInventory()->SetPetBaseDataAsset(ManyPets());
      const int owned = static_cast<int>(profile->PetInInventory()->petNewDatas.size());
      EXPECT_EQ(profile->Gem() + kEggPrice * owned, kStartGems)
          << "round " << round << ": " << profile->Gem() << " gems left with " << owned << " pets";
      EXPECT_TRUE(owned == reported || owned == reported + 1)
          << "round " << round << ": " << owned << " pets saved, " << reported << " reported bought";
    }
    PlayerPrefs::Use(nullptr);
  }
  EXPECT_GE(midway, 10) << "kills that fell while eggs were still being bought";
}

}  // namespace
}  // namespace zv
