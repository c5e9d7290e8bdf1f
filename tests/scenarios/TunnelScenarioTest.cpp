// The teleportation portal at the bottom of a deep hole: opened with its news
// when land 1 is dug from 999 to 1000, open again after a restart, following
// the bottom down; a basket of several lands sold at once at each land's price
// with the pets' bonus, shown by mines flying in their lands' colours and a
// rising "+coins"; two characters at once, a stop in mid-show, a big basket,
// sales close together, an empty basket; and a picture of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/characters/Worker.h"
#include "game/core/PlayCounters.h"
#include "game/data/GameFormula.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/WorkerData.h"
#include "game/pets/PetInventoryData.h"
#include "game/sites/TeleportationTunnel.h"
#include "game/sites/TeleportationTunnelUpdate.h"
#include "game/ui/UnlockPop.h"
#include "tests/support/GameRig.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestSeller.h"

namespace zv {
namespace {

using test::TestSeller;

class TunnelScenario : public ::testing::Test, public test::GameRig {
 protected:
  TeleportationTunnel& Tunnel(int land = 0) {
    return *LandAt(land).transform()->Find("TeleportationTunnel")->gameObject()->GetComponent<TeleportationTunnel>();
  }
  bool Open(int land = 0) {
    TeleportationTunnel& t = Tunnel(land);
    return t.IsOpen() && t.teleportation->gameObject()->activeSelf() && t.updateGameObject->activeSelf();
  }
  // Finishes land `land`'s current layer as its last dug tile would.
  void DigLayer(int land = 0) {
    for (int id = 0; id < LandData::kTileCount; ++id)
      if (!LandAt(land).landData->IsTileIdExist(id)) LandAt(land).RecordDugTile(id);
  }
  // Where a character walks into the portal: its well, on the floor of the current layer.
  Vector3 InPortal(int land = 0) {
    const Vector3 well = Tunnel(land).HolePosition();
    return {well.x, well.y - 2.f + 0.05f, well.z};
  }
  // Puts `count` mines picked up in land `land` into the player's basket.
  void Carry(int land, int count) {
    const int here = P().landIdx;
    P().landIdx = land;
    P().AddMine(count);
    P().landIdx = here;
  }
  float Coins() { return Profile::Instance()->Coin(); }
  // Pooled mines flying now.
  std::vector<GameObject*> Flying(int land = 0) {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& m : Tunnel(land).mines)
      if (m && m->activeSelf()) out.push_back(m.get());
    return out;
  }
  std::vector<Text*> TextsUp(int land = 0) {
    std::vector<Text*> out;
    for (const Ref<Text>& t : Tunnel(land).texts)
      if (t && t->gameObject()->activeSelf()) out.push_back(t.get());
    return out;
  }
  // The strongest pet of land 1, hatched and equipped: its bonus.
  float EquipBestPet() {
    PetInventoryData& pets = *Profile::Instance()->PetInInventory();
    const PetBaseData* best = nullptr;
    for (const PetBaseData& pet : pets.PetBaseDataAsset().PetShopDatas().at(0).petDatas)
      if (!best || pet.buff > best->buff) best = &pet;
    PetNewData hatched{best->id, best->landidx, best->name, false};
    pets.AddPet(&hatched);
    pets.Equip(pets.petNewDatas.front());
    return pets.TotlaBonus();
  }
};

TEST_F(TunnelScenario, ASaveAt999DugTo1000OpensThePortalWithItsNewsAndARestartFindsItOpen) {
  Boot({.depth = 999});
  PlaceInHole();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(Tunnel().teleportation->gameObject()->activeSelf());
  EXPECT_FALSE(Tunnel().updateGameObject->activeSelf());
  EXPECT_TRUE(Tunnel().mines.empty()) << "no pools before the portal opens";

  DigLayer();
  Frames(2);
  ASSERT_TRUE(Open());
  UnlockPop& pop = *Screen().unlockPop;
  ASSERT_TRUE(pop.gameObject()->activeSelf());
  EXPECT_EQ(pop.itemTxt->text(), "portal unlocked");
  EXPECT_EQ(pop.infoTxt->text(), "You can now use the teleporter!");
  EXPECT_EQ(pop.depthTxt->text(), "DEPTH 1000");
  EXPECT_EQ(pop.landTxt->text(), "HOLE #1");
  EXPECT_EQ(PlayCounters::Current().popups.unlock, 1u) << "one news popup, not two";
  EXPECT_EQ(Tunnel().mines.size(), 100u);
  EXPECT_EQ(Tunnel().texts.size(), 7u);
  EXPECT_EQ(Tunnel().textsGroup.size(), 12u);
  // At the east side of the hole, two units over the new floor.
  const Vector3 well = Tunnel().HolePosition();
  EXPECT_NEAR(well.y, Floor(0, 0, 0).y + 2.f, 1e-3f);
  EXPECT_NEAR(well.x, LandAt(0).digGroup->position().x + 2.f, 1e-3f);
  EXPECT_EQ(Tunnel().teleportation->position(), well);

  Boot();
  EXPECT_TRUE(Open()) << "open is final";
  EXPECT_FALSE(Screen().unlockPop->gameObject()->activeSelf()) << "the news is told once";
  EXPECT_EQ(Tunnel().HolePosition(), well);
}

TEST_F(TunnelScenario, APortalReachedWhileThePlayerIsInAnotherLandOpensAllTheSame) {
  Boot({.save = [] {
    LandProfile* lands = LandProfile::Instance();
    lands->SetUnlockRemain(0, 3, 0);
    lands->SetUnlockRemain(1, 3, 0);
    lands->FindOrAddLandData(2).SetDepth(999);
  }});
  ASSERT_EQ(P().landIdx, 0);
  DigLayer(2);
  Frames(2);
  EXPECT_TRUE(Open(2)) << "the land's workers can use it";
  EXPECT_FALSE(Open(0));
}

TEST_F(TunnelScenario, ABasketOfThreeLandsSellsAtOnceAtEachLandsPriceWithThePetBonusAndIsShown) {
  // Land 2's monument is complete: its mines fetch ten times the base price.
  Boot({.depth = 1000, .save = [] { LandProfile::Instance()->SetMonumentRemain(1, 0); }});
  const float bonus = EquipBestPet();
  ASSERT_GT(bonus, 1.f);
  PlaceInHole();
  Carry(0, 3);
  Carry(1, 2);
  Carry(2, 4);
  std::vector<Vector3> carried;
  for (const Ref<GameObject>& m : P().mineList) carried.push_back(m->transform()->position());

  Place(InPortal());
  // 3 x 1 + 2 x 20 + 4 x 3 coins, times the pets' bonus, paid at once.
  EXPECT_FLOAT_EQ(Coins(), 55.f * bonus);
  EXPECT_TRUE(P().mineList.empty());
  EXPECT_TRUE(P().mineDict.empty());
  EXPECT_FALSE(P().fullTxt->activeSelf());
  const PlayCounters& counters = PlayCounters::Current();
  EXPECT_EQ(counters.tunnelMinesSold, 9u);
  EXPECT_FLOAT_EQ(static_cast<float>(counters.tunnelCoinsEarned), 55.f * bonus);
  EXPECT_EQ(counters.minesSold, 9u);

  // Nine mines fly in their lands' colours; the text tells the coins.
  const std::vector<GameObject*> flying = Flying();
  ASSERT_EQ(flying.size(), 9u);
  int colours[3] = {0, 0, 0};
  for (GameObject* m : flying)
    for (int land = 0; land < 3; ++land)
      if (m->GetComponent<Renderer>()->sharedMaterial().get() ==
          Resources::Load<Material>("Entities/Materials/Land" + std::to_string(land + 1) + "/MineBlink"))
        ++colours[land];
  EXPECT_EQ(colours[0], 3);
  EXPECT_EQ(colours[1], 2);
  EXPECT_EQ(colours[2], 4);
  const std::vector<Text*> up = TextsUp();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0]->text(), "+" + GameFormula::ShowNumber(static_cast<int>(55.f * bonus)));

  Seconds(1.6f);
  EXPECT_TRUE(Flying().empty()) << "the flown mines are back in the pool";
  for (const Ref<GameObject>& m : Tunnel().mines) EXPECT_EQ(m->transform()->parent(), Tunnel().minePool.get());
  Seconds(0.6f);
  EXPECT_TRUE(TextsUp().empty());
  EXPECT_FLOAT_EQ(Coins(), 55.f * bonus) << "paid once";
  EXPECT_EQ(Tunnel().mines.size(), 100u) << "nothing new was made";
}

TEST_F(TunnelScenario, ThePortalMovesDownWithEveryLayerAndSellsThere) {
  Boot({.depth = 1000});
  const Vector3 before = Tunnel().HolePosition();
  PlaceInHole();
  DigLayer();
  DigLayer();
  Frames(2);
  EXPECT_NEAR(Tunnel().HolePosition().y, before.y - 2 * Land::LAYER_HEIGHT, 1e-3f);
  EXPECT_EQ(Tunnel().teleportation->position(), Tunnel().HolePosition());
  EXPECT_EQ(Tunnel().updateGameObject->transform()->position(), Tunnel().HolePosition());
  PlaceInHole();
  Carry(0, 5);
  Place(InPortal());
  EXPECT_FLOAT_EQ(Coins(), 5.f);
}

TEST_F(TunnelScenario, TwoCharactersInOneFrameArePaidOnceEachAndAStopInMidShowKeepsThePayment) {
  Boot({.depth = 1000});
  const float bonus = EquipBestPet();
  PlaceInHole();
  TestSeller* worker = test::MakeSeller(Floor(0, -1, 1));
  worker->Give(1, 4);  // 4 x 2 coins: the pets' bonus counts for workers here too
  Carry(0, 6);
  Frames(2);
  worker->transform()->SetPosition(InPortal() + Vector3{0, 0, 0.3f});
  P().transform()->SetPosition(InPortal());
  Frames(1);
  Frames(2);
  EXPECT_FLOAT_EQ(Coins(), 14.f * bonus);
  EXPECT_TRUE(worker->mineList.empty());
  EXPECT_EQ(worker->coinPops, 0) << "no counter's pop-ups: the portal shows its own";
  EXPECT_EQ(Flying().size(), 10u);
  EXPECT_EQ(TextsUp().size(), 2u);

  // Stopped while the mines still fly: the coins were saved with the sale.
  Stop();
  Boot();
  EXPECT_FLOAT_EQ(Coins(), 14.f * bonus);
  EXPECT_TRUE(P().mineList.empty());
  EXPECT_TRUE(Flying().empty());
}

TEST_F(TunnelScenario, AWorkerSellingWhileThePlayerIsInAnotherLandShowsNothing) {
  Boot({.depth = 1000, .save = [] { LandProfile::Instance()->SetUnlockRemain(0, 3, 0); }});
  PlaceOnSurface(1);
  Frames(2);
  ASSERT_EQ(P().landIdx, 1);
  TestSeller* worker = test::MakeSeller(Floor(0, -1, 1));
  worker->Give(0, 5);
  Frames(2);
  worker->transform()->SetPosition(InPortal());
  Frames(3);
  EXPECT_FLOAT_EQ(Coins(), 5.f);
  EXPECT_TRUE(Flying().empty());
  EXPECT_TRUE(TextsUp().empty());
}

// Hired workers of a land 1000 deep dig through the portal's corner of the
// hole: they sell there on the way, with the pets' bonus, and work on.
TEST_F(TunnelScenario, HiredWorkersSellInThePortalAndWorkOn) {
  Boot({.depth = 1000, .save = [] {
          LandData& land = LandProfile::Instance()->FindOrAddLandData(0);
          for (int i = 0; i < 2; ++i) {
            land.workerDatas[static_cast<size_t>(i)]._hired = true;
            land.workerDatas[static_cast<size_t>(i)]._level = 1;
          }
          LandProfile::Instance()->SaveData();
        }});
  PlaceOnSurface();
  Seconds(180.f);
  const PlayCounters& c = PlayCounters::Current();
  EXPECT_GT(c.tunnelMinesSold, 0u);
  EXPECT_GT(LandAt(0).digDepth, 1001);
  for (LandWorker* w : LandAt(0).Workers()) {
    if (!w->Record() || !w->Record()->Hired()) continue;
    EXPECT_NE(dynamic_cast<Worker&>(w->AsPawn()).workerState(), Worker::WorkerState::None) << "still at work";
  }
  RecordProperty("tunnelMinesSold", static_cast<int>(c.tunnelMinesSold));
  RecordProperty("workerMinesSold", static_cast<int>(c.workerMinesSold));
}

TEST_F(TunnelScenario, ABigBasketShowsEveryThirdMineAndSalesCloseTogetherEachGetAText) {
  Boot({.depth = 1000});
  PlaceInHole();
  Carry(0, 250);
  Place(InPortal());
  EXPECT_FLOAT_EQ(Coins(), 250.f);
  EXPECT_EQ(Flying().size(), 84u) << "every third of 250";
  EXPECT_EQ(Tunnel().mines.size(), 350u) << "the pool grew by the sale's size";

  // Eight sales within two seconds: the text pool grows past its seven.
  TestSeller* worker = test::MakeSeller(Floor(0, -1, 1));
  for (int i = 0; i < 8; ++i) {
    worker->Give(0, 1);
    worker->transform()->SetPosition(Floor(0, -1, 1));
    Frames(3);
    worker->transform()->SetPosition(InPortal());
    Frames(3);
  }
  EXPECT_FLOAT_EQ(Coins(), 258.f);
  EXPECT_EQ(TextsUp().size(), 9u);
  EXPECT_GE(Tunnel().texts.size(), 9u);

  // An empty basket walking in sells nothing and shows nothing.
  Seconds(2.5f);
  worker->transform()->SetPosition(Floor(0, -1, 1));
  Frames(3);
  worker->transform()->SetPosition(InPortal());
  Frames(3);
  EXPECT_FLOAT_EQ(Coins(), 258.f);
  EXPECT_TRUE(TextsUp().empty());
  EXPECT_TRUE(Flying().empty());
}

TEST_F(TunnelScenario, PictureOfThePortalWithMinesFlyingIn) {
  std::unique_ptr<Window> window = Window::Open({540, 960, "test", true, false});
  if (!window) GTEST_SKIP() << "no offscreen GLES context here";
  Boot({.depth = 1000});
  GlRenderer& renderer = rt().AddSystem<GlRenderer>();
  renderer.SetDrawEveryFrame(true);
  Screen::SetSize(540, 960);
  PlaceInHole();
  Seconds(1.5f);  // the camera follows the player down
  Carry(0, 30);
  Carry(1, 30);
  P().transform()->SetPosition(InPortal() + Vector3{-1.2f, 0, 0});
  Frames(2);
  P().transform()->SetPosition(InPortal());
  Frames(20);  // the mines are half way along their arcs
  ASSERT_FALSE(Flying().empty());
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer.ReadPixels(w, h, rgba));
  WritePng(::testing::TempDir() + "/tunnel.png", w, h, rgba);

  Camera* cam = Camera::main();
  // The portal's violet rim and beam around the well.
  const Vector3 well = cam->WorldToScreenPoint(Tunnel().holeCenter->position());
  EXPECT_GT(test::ShareNear(rgba, w, h, test::Around(well, 40), {0.72f, 0.42f, 1.f, 1}, 0.45f), 0.05)
      << "the portal's glow";
  // Flying mines drawn in their lands' ore colours where they are.
  int seen = 0;
  for (GameObject* m : Flying()) {
    const Vector3 at = cam->WorldToScreenPoint(m->transform()->position());
    const Color ore = m->GetComponent<Renderer>()->sharedMaterial()->color();
    seen += test::ShareNear(rgba, w, h, test::Around(at, 3), ore, 0.45f) > 0.2;
  }
  EXPECT_GT(seen, 5) << "mines in flight, in their colours";
}

}  // namespace
}  // namespace zv
