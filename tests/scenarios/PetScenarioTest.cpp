// Pets in the game scene: walking into land 1's pet shop, buying eggs for gems
// and for advertisements, the hatch, the inventory screen's pages, slots and
// equip best, the line of pets following the player, and the pet-shop reward.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/characters/PetFollow.h"
#include "game/core/EventManager.h"
#include "game/core/PlayCounters.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/ui/PetEggOutcome.h"
#include "game/ui/PetEquip.h"
#include "game/ui/PetInShopAnimation.h"
#include "game/ui/PetInventoryPop.h"
#include "game/ui/PetShopPop.h"
#include "game/ui/PetSystem.h"
#include "game/ui/PetUnlockReward.h"
#include "support/GameRig.h"

namespace zv {
namespace {

constexpr const char* kShopGems = "PetSystem/Canvas/PetShop/Panel/DiamondButton";
constexpr const char* kShopAd = "PetSystem/Canvas/PetShop/Panel/WatchAdButton";
constexpr const char* kEggGems = "PetSystem/Canvas/PetEggOutcome/DiamondButton";
constexpr const char* kEggClose = "PetSystem/Canvas/PetEggOutcome/Panel/CloseButton";

class PetScenario : public ::testing::Test, public test::GameRig {
 protected:
  // Boots with `gems` and `coins`, and the pets of land 1 with ids `owned`;
  // land 1's pet shop stands open (its pad paid) unless `shopClosed`.
  void BootWith(int gems, float coins = 0, std::vector<std::pair<int, int>> owned = {}, bool withAds = false,
                bool shopClosed = false) {
    Boot({.save =
              [=] {
                if (!shopClosed) LandProfile::Instance()->SetUnlockRemain(0, PetEquip::PET_SHOP, 0);
                Profile* p = Profile::Instance();
                p->SetGem(gems);
                p->SetCoin(coins);
                for (auto [land, id] : owned) {
                  const PetBaseData* pet = p->PetInInventory()->PetBaseDataAsset().GetBasePet(land, id);
                  PetNewData rec;
                  rec.id = id, rec.landidx = land, rec.name = pet->name;
                  p->PetInInventory()->AddPet(&rec);
                }
              },
          .ads = withAds,
          .adReady = withAds});
  }
  PetSystem& System() { return *GameObject::Find("PetSystem")->GetComponent<PetSystem>(); }
  GameObject* Pop(const char* name) {
    return GameObject::Find("PetSystem")->transform()->Find(std::string("Canvas/") + name)->gameObject();
  }
  PetInventoryData& Inv() { return *Profile::Instance()->PetInInventory(); }
  // Walks the player into land 1's pet shop door.
  void EnterShop() {
    GameObject* door = GameObject::Find("PetShopTrigger");
    ASSERT_NE(door, nullptr);
    Place(door->transform()->position());
    Frames(2);
  }
};

TEST_F(PetScenario, WalkingInOpensTheShopAndTenGemsBuyOneEggInOneSave) {
  BootWith(10);
  EnterShop();
  ASSERT_TRUE(Pop("PetShop")->activeSelf());
  EXPECT_FALSE(P().enableMove);
  // The first-purchase tutorial: land 1, no pet, 10 gems.
  EXPECT_TRUE(Pop("PetShop")->GetComponent<PetShopPop>()->maskPanel->activeSelf());
  // The stages film only while a pet popup shows them.
  EXPECT_GT(System().Stage(0)->watchers(), 0);
  ASSERT_TRUE(Tap(kShopGems));
  EXPECT_EQ(Profile::Instance()->Gem(), 0);
  ASSERT_EQ(Inv().petNewDatas.size(), 1u);
  EXPECT_EQ(PlayCounters::Current().eggsHatched, 1u);
  auto* egg = Pop("PetEggOutcome")->GetComponent<PetEggOutcome>();
  EXPECT_TRUE(egg->hatching());
  EXPECT_FALSE(egg->background->activeSelf());
  // The result comes at 6.6 s.
  Seconds(6.4f);
  EXPECT_TRUE(egg->hatching());
  Seconds(0.4f);
  EXPECT_FALSE(egg->hatching());
  EXPECT_TRUE(egg->background->activeSelf());
  EXPECT_EQ(egg->petName->text(), Inv().petNewDatas[0]->name);
  // Closing after the first purchase keeps the player waiting for the inventory hint.
  ASSERT_TRUE(Tap(kEggClose));
  EXPECT_FALSE(P().enableMove);
  EXPECT_TRUE(egg->nextPet->activeSelf());
  EXPECT_EQ(System().Stage(0)->watchers(), 0);
  // Both the gems and the pet are in the saved game.
  Boot();
  EXPECT_EQ(Profile::Instance()->Gem(), 0);
  EXPECT_EQ(Inv().petNewDatas.size(), 1u);
}

TEST_F(PetScenario, NineGemsBuyNothingAndATapDuringTheHatchBuysNothing) {
  BootWith(9);
  EnterShop();
  ASSERT_TRUE(Tap(kShopGems));
  EXPECT_EQ(Profile::Instance()->Gem(), 9);
  EXPECT_TRUE(Inv().petNewDatas.empty());

  BootWith(100);
  EnterShop();
  ASSERT_TRUE(Tap(kShopGems));
  EXPECT_EQ(Profile::Instance()->Gem(), 90);
  // The next-egg button is hidden during the hatch; a buy then does nothing.
  Pop("PetEggOutcome")->GetComponent<PetEggOutcome>()->OnBuyPetUseDiamond();
  EXPECT_EQ(Profile::Instance()->Gem(), 90);
  Seconds(7);
  ASSERT_TRUE(Tap(kEggGems));
  EXPECT_EQ(Profile::Instance()->Gem(), 80);
  EXPECT_EQ(PlayCounters::Current().eggsHatched, 2u);
}

TEST_F(PetScenario, AnAdvertisedEggIsPaidOnlyWhenTheAdvertisementPays) {
  BootWith(0, 0, {}, true);
  EnterShop();
  ASSERT_TRUE(Tap(kShopAd));
  EXPECT_TRUE(Inv().petNewDatas.empty());  // nothing before the advertisement pays
  WatchAd();
  Frames(2);
  EXPECT_EQ(Inv().petNewDatas.size(), 1u);
  EXPECT_EQ(Profile::Instance()->Gem(), 0);
  EXPECT_TRUE(Pop("PetEggOutcome")->activeSelf());
}

TEST_F(PetScenario, InventoryPagesSlotsAndEquipBestMoveTheLineBehindThePlayer) {
  std::vector<std::pair<int, int>> ten;
  for (int k = 0; k < 10; ++k) ten.emplace_back(k / 6, k % 6);
  BootWith(0, 499, ten);
  auto* inv = Pop("PetInventory")->GetComponent<PetInventoryPop>();
  ASSERT_TRUE(Tap("HUD/PetButton"));
  ASSERT_TRUE(inv->gameObject()->activeSelf());
  EXPECT_EQ(inv->pageText->text(), "1/2");
  ASSERT_TRUE(Tap("PetSystem/Canvas/PetInventory/NextButton"));
  EXPECT_EQ(inv->pageText->text(), "2/2");
  EXPECT_FALSE(inv->inventoryPets[0].empty->activeSelf());
  EXPECT_TRUE(inv->inventoryPets[1].empty->activeSelf());
  ASSERT_TRUE(Tap("PetSystem/Canvas/PetInventory/NextButton"));
  EXPECT_EQ(inv->pageText->text(), "2/2");
  // 499 coins do not open slot 2; its lock shows 500.
  EXPECT_FALSE(Tap("PetSystem/Canvas/PetInventory/Pet2/Locked") && Inv().unLocks[1]);
  EXPECT_FALSE(Inv().unLocks[1]);
  Profile::Instance()->SetCoin(500);
  ASSERT_TRUE(Tap("PetSystem/Canvas/PetInventory/Pet2/Locked"));
  EXPECT_TRUE(Inv().unLocks[1]);
  EXPECT_EQ(Profile::Instance()->Coin(), 0.f);
  ASSERT_TRUE(Tap("PetSystem/Canvas/PetInventory/EquipBestButton"));
  EXPECT_NE(Inv().petActive[0]->name, PetInventoryData::PetEmpty);
  EXPECT_NE(Inv().petActive[1]->name, PetInventoryData::PetEmpty);
  EXPECT_GT(Inv().TotlaBonus(), 1.f);
  auto* equip = GameObject::Find("PetSystem")->GetComponent<PetEquip>();
  ASSERT_EQ(equip->equips.size(), 2u);
  EXPECT_EQ(equip->equips[1]->target.get(), equip->equips[0]->transform());
  // Taking the first off: the bonus drops and one pet follows.
  const float before = Inv().TotlaBonus();
  ASSERT_TRUE(Tap("PetSystem/Canvas/PetInventory/Pet1"));
  EXPECT_LT(Inv().TotlaBonus(), before);
  inv->ClosePetInventory();
  Frames(1);
  ASSERT_EQ(equip->equips.size(), 1u);
  EXPECT_TRUE(P().enableMove);
  // The open slot survives a restart.
  Boot();
  EXPECT_TRUE(Inv().unLocks[1]);
}

TEST_F(PetScenario, PetsRunAfterThePlayerIdleCloseAndShrinkOnTheLadder) {
  BootWith(0, 0, {{0, 5}});
  Inv().Equip(Inv().petNewDatas[0]);
  auto* equip = GameObject::Find("PetSystem")->GetComponent<PetEquip>();
  equip->Equip();
  ASSERT_EQ(equip->equips.size(), 1u);
  PetFollow& pet = *equip->equips[0];
  Frames(2);
  // Five units away: about 4/3 s to close to one unit.
  pet.transform()->SetPosition(P().transform()->position() + Vector3{5, 0, 0});
  Seconds(1.2f);
  EXPECT_GT(glm::length(pet.transform()->position() - P().transform()->position()), 1.05f);
  Seconds(0.3f);
  EXPECT_LE(glm::length(pet.transform()->position() - P().transform()->position()), 1.01f);
  // The player climbs on: the pet shrinks away in half a second, and comes back beside it.
  EventManager::Instance()->PostNotification(GameEvent::OnPlayerInLadder, &P(), std::any(true));
  Seconds(0.6f);
  EXPECT_LT(pet.transform()->localScale().x, 0.01f);
  EventManager::Instance()->PostNotification(GameEvent::OnPlayerInLadder, &P(), std::any(false));
  EXPECT_FLOAT_EQ(pet.transform()->localScale().x, equip->petScale.x);
  // Taking it off and on again reuses its model.
  Inv().UnEquip(0);
  equip->Equip();
  EXPECT_TRUE(equip->equips.empty());
  EXPECT_FALSE(pet.gameObject()->activeSelf());
  Inv().Equip(Inv().petNewDatas[0]);
  equip->Equip();
  ASSERT_EQ(equip->equips.size(), 1u);
  EXPECT_EQ(equip->equips[0].get(), &pet);
}

TEST_F(PetScenario, OpeningLandOnesPetShopPaysTenGemsOnceAlsoAcrossARestart) {
  BootWith(3, 0, {}, false, /*shopClosed=*/true);
  LandAt(0).landData->unlockRemain[PetEquip::PET_SHOP] = 0;  // the pad is paid
  Frames(2);
  EXPECT_EQ(Profile::Instance()->Gem(), 13);
  EXPECT_TRUE(Pop("PetUnlockReward")->activeSelf());
  LandAt(0).landData->unlockRemain[PetEquip::PET_SHOP] = 0;
  LandProfile::Instance()->SaveData();
  Boot();
  Frames(5);
  EXPECT_EQ(Profile::Instance()->Gem(), 13);
  EXPECT_FALSE(Pop("PetUnlockReward")->activeSelf());
}

}  // namespace
}  // namespace zv
