// Three pets following a walking player, with the pet shop open over the
// world (its stages filming), allocate nothing per frame once running. The
// counting allocator is the scenario binary's own (ZV_DEFINE_COUNTING_NEW in
// SaleAllocationTest.cpp).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/characters/PetFollow.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/Profile.h"
#include "game/pets/PetBaseDataAsset.h"
#include "game/pets/PetInventoryData.h"
#include "game/ui/PetEquip.h"
#include "support/CountingNew.h"
#include "support/SaveTestSupport.h"
#include "tests/support/GameSceneBoot.h"

namespace zv {
namespace {

TEST(PetAllocation, ThreeFollowingPetsAndAnOpenShopAllocateNothingPerFrame) {
#if !ZV_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocation counting is off under sanitizers";
#else
  test::ScopedMemoryPrefs prefs;
  Runtime rt;
  test::LoadGameScene(rt);
  PetInventoryData& inv = *Profile::Instance()->PetInInventory();
  inv.unLocks = {true, true, true};
  for (int id : {0, 3, 5}) {
    const PetBaseData* pet = inv.PetBaseDataAsset().GetBasePet(0, id);
    PetNewData owned;
    owned.id = id, owned.landidx = 0, owned.name = pet->name;
    inv.AddPet(&owned);
    inv.Equip(inv.petNewDatas.back());
  }
  auto* equip = GameObject::Find("PetSystem")->GetComponent<PetEquip>();
  equip->Equip();
  ASSERT_EQ(equip->equips.size(), 3u);
  GameObject::Find("PetSystem")->transform()->Find("Canvas/PetShop")->gameObject()->SetActive(true);
  Player& player = *GameManager::Instance()->Player();
  const Vector3 start = player.transform()->position();
  // Back and forth 4 units along x every 4 s: the pets run after the player and idle at the turns.
  int frame = 0;
  auto walk = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      player.transform()->SetPosition(start + Vector3{2.f * std::sin(float(frame) / 60.f * 1.57f), 0, 0});
      rt.RunFrame(1 / 60.f);
    }
  };
  walk(120);  // the models, animators and tweens are all made
  const Vector3 lastPetAt = equip->equips[2]->transform()->position();

  test::g_allocations = 0;
  test::g_counting = true;
  walk(240);
  test::g_counting = false;

  EXPECT_GT(glm::length(equip->equips[2]->transform()->position() - lastPetAt), 0.5f) << "the last pet moved";
  EXPECT_EQ(test::g_allocations.load(), 0) << "allocations in four seconds of following";
#endif
}

}  // namespace
}  // namespace zv
