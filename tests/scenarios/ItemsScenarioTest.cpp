// Mines, gems, gold and magnets in the game scene, with test characters moved
// the way the game moves characters, in the headless runtime.
#include <gtest/gtest.h>

#include <memory>

#include "content/Content.h"
#include "content/items/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/data/Profile.h"
#include "game/world/Diamond.h"
#include "game/world/DigBlock.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Gold.h"
#include "game/world/Land.h"
#include "game/world/Magnet.h"
#include "game/world/Mine.h"
#include "game/world/MineManager.h"
#include "game/world/PickupHud.h"
#include "tests/support/GameRig.h"
#include "tests/support/TestDigger.h"

using namespace zv;

namespace {

// The main screen's side of a player's pickup: a group to fly in and two counters.
class TestHud : public PickupHud {
 public:
  // Null until InstallHud assigns it, so a piece can only be parented here after that call.
  Ref<Transform> group;
  Transform* GetPickupModelsTran() override { return group.get(); }
  // The two counters sit 400 units apart, so a piece flying to the wrong one cannot pass the
  // distance check of under 1.
  Vector3 GetGemScreenPos() override { return {-200, 400, 0}; }
  Vector3 GetCoinScreenPos() override { return {200, 400, 0}; }
  Vector2 CanvasSize() override { return {1080, 1920}; }
  Vector2 CanvasScale() override { return {1, 1}; }
};

// Each test starts on a freshly booted game scene, because SetUp calls Boot before every body.
class ItemsScenario : public ::testing::Test, public test::GameRig {
 protected:
  void SetUp() override { Boot(); }

  // Counts what FindMines reports for the land with zero-based index i. Mines just released,
  // magnetic or carried are not in that count, so the tests use it to follow a mine's state from
  // outside.
  size_t MinesListed(int i) {
    std::vector<Ref<Mine>> mines;
    LandAt(i).FindMines(mines);
    return mines.size();
  }
};

TEST_F(ItemsScenario, MinesOfADugTileJumpOutLieFreeThirtySecondsAndVanish) {
  Land& land = LandAt(0);
  for (int id = 0; id < 25; ++id) land.RecordDugTile(id);  // layer 0 done: layer 1, with its items, is current
  ASSERT_EQ(land.digDepth, 1);
  DigTile* full = nullptr;
  // There is no break, so the last tile holding mines is chosen. Item placement is random and
  // tiles may hold none, hence the assertion after the loop.
  for (const Ref<DigTile>& t : land.GetPlane(1)->digBlock->digTileList)
    if (t && !t->mineList.empty()) full = t.get();
  ASSERT_NE(full, nullptr);
  // References are taken before the dig because they read as null once a mine is destroyed, which
  // is how the end of the test sees them vanish.
  std::vector<Ref<Mine>> released;
  for (const Ref<GameObject>& m : full->mineList) released.emplace_back(m->GetComponent<Mine>());
  const float floorY = Floor(0, 0, 0).y;
  // Starts outside the 5 by 5 tiles, so nothing is dug until it is moved onto the chosen one.
  auto* worker = test::MakeDigger("Worker", Floor(0, 0, -6), false);
  worker->capacity = 0;  // it digs but carries nothing
  Frames(3);
  worker->transform()->SetPosition(full->transform()->position() + Vector3{0, 0.3f, 0});
  Frames(3);
  // Exactly one dig means that all released mines come from this tile and share one release time,
  // on which the timings below rest.
  ASSERT_EQ(worker->digs, 1);
  float highest = -1e9f;
  for (int f = 0; f < 30; ++f) {
    Frames(1);
    for (const Ref<Mine>& m : released) highest = std::max(highest, m->transform()->position().y);
  }
  EXPECT_GT(highest, floorY + 0.6f);  // the tile's push throws them up
  EXPECT_EQ(MinesListed(0), 0u);      // registered one second after release
  // About 0.6 s have passed since release; this brings it to 1.6 s, past the one second mark.
  Seconds(1.f);
  EXPECT_EQ(MinesListed(0), released.size());
  for (const Ref<Mine>& m : released) {
    EXPECT_EQ(m->mineState, Mine::MineState::Normal);
    EXPECT_NEAR(m->transform()->position().y, floorY, 0.5f);  // landed on the layer, not through it
  }
  Seconds(28.f);  // 29.6 s after release
  for (const Ref<Mine>& m : released) EXPECT_TRUE(m);
  // 29.6 + 0.6 gives about 30.2 s, just beyond the thirty seconds a mine may lie.
  Seconds(0.6f);
  for (const Ref<Mine>& m : released) EXPECT_FALSE(m);
  EXPECT_EQ(MinesListed(0), 0u);
}

TEST_F(ItemsScenario, TheScannerTakesMinesWithinReachWhileTheBasketHasRoom) {
  // Measured from the digger at (-1.5, -1.5), near1 lies about 0.14 away, near2 about 0.51 and far
  // about 4.7.
  Ref<Mine> near1 = FreeMine(0, Floor(0, -1.6f, -1.6f));
  Ref<Mine> near2 = FreeMine(0, Floor(0, -1.4f, -1.0f));
  Ref<Mine> far = FreeMine(0, Floor(0, 1.8f, 1.8f));
  Frames(30);  // let them settle
  auto* digger = test::MakeDigger("Worker", Floor(0, -1.5f, -1.5f), false);
  digger->capacity = 1;
  Frames(2);
  ASSERT_EQ(digger->basket.size(), 1u);  // full after the first: the second stays where it lies
  // Either near mine may be taken first, so the test works out which one is left instead of
  // assuming an order.
  Mine* taken = digger->basket[0].get();
  Mine* left = taken == near1.get() ? near2.get() : near1.get();
  EXPECT_EQ(left->mineState, Mine::MineState::Normal);
  // A carried mine must stop taking part in physics, or it would collide and fall while in the
  // basket.
  EXPECT_FALSE(taken->GetComponent<SphereCollider>()->enabled());
  EXPECT_TRUE(taken->GetComponent<RigidBody>()->isKinematic());
  // The taken mine has left the list; the other near one and the far one remain.
  EXPECT_EQ(MinesListed(0), 2u);
  // The digger does not move, so the extra room alone must be enough for the second mine to be
  // taken.
  digger->capacity = 10;
  Frames(2);
  EXPECT_EQ(digger->basket.size(), 2u);
  EXPECT_EQ(far->mineState, Mine::MineState::Normal);
  EXPECT_EQ(MinesListed(0), 1u);
}

TEST_F(ItemsScenario, WithTheMagnetBoostMinesFlyToThePlayerAndFitAFullBasket) {
  Ref<Mine> mine = FreeMine(0, Floor(0, 2.f, -2.f));
  Frames(30);
  auto* player = test::MakeDigger("Player", Floor(0, -2.f, -2.f), true, 0, 0.5f, 5.f);
  // With no capacity an ordinary pickup is ruled out, so a mine in the basket can only have come
  // by the magnet.
  player->capacity = 0;
  player->magnetBoost = true;
  Frames(1);
  ASSERT_TRUE(mine->IsMagnetic());
  EXPECT_EQ(MinesListed(0), 0u);  // a magnetic mine leaves its land's list at once
  // The player runs off: the mine waits in the air, still magnetic.
  player->transform()->SetPosition(Floor(0, -2.f, -9.f));
  // One frame lets the mine notice that the player is gone before its waiting position is
  // recorded.
  Frames(1);
  const Vector3 waitAt = mine->transform()->position();
  Frames(30);
  EXPECT_TRUE(mine->IsMagnetic());
  EXPECT_LT(Distance(mine->transform()->position(), waitAt), 1e-4f);
  // Back within the radius, it flies on and is taken though the basket is "full".
  player->transform()->SetPosition(Floor(0, -2.f, -2.f));
  Seconds(1.5f);
  ASSERT_EQ(player->basket.size(), 1u);
  EXPECT_EQ(player->basket[0].get(), mine.get());
  EXPECT_FALSE(mine->IsMagnetic());
}

// One kind of piece and what it must add to the profile: a gem pays 1 gem and no coins, gold pays
// 5 coins and no gems.
struct PieceCase {
  const char* name;
  bool gem;
  int gems;
  float coins;
  // Makes GoogleTest print the case's name in failures instead of its raw bytes.
  friend void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }
};

class PiecePayment : public ItemsScenario, public ::testing::WithParamInterface<PieceCase> {
 protected:
  // A main camera over land 1 and a screen to fly to.
  TestHud* InstallHud() {
    // Matches the test canvas of 1080 by 1920 at scale 1, so screen and canvas distances are the
    // same.
    Screen::SetSize(1080, 1920);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(Tags::MainCamera);
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition(LandAt(0).digGroup->position() + Vector3{0, 12, -10});
    // Must follow SetPosition, since the direction is worked out from where the camera stands.
    cam->transform()->LookAt(LandAt(0).digGroup->position());
    auto* hud = GameObject::Create("Hud")->AddComponent<TestHud>();
    hud->group = GameObject::Create("PickupModels", hud->transform())->transform();
    PickupHud::SetCurrent(hud);
    return hud;
  }
  // The casts give both branches of the conditional one type; Diamond and Gold pointers have no
  // common type by themselves.
  Pickup* ReleasePiece(const Vector3& at) {
    return GetParam().gem ? static_cast<Pickup*>(FreePiece<Diamond>(content::kDiamondStonePath, 0, at))
                          : static_cast<Pickup*>(FreePiece<Gold>(content::kGoldStonePath, 0, at));
  }
};

TEST_P(PiecePayment, TwoCharactersReachingItInOneFramePayOnceAndTheWorkerTakesIt) {
  const PieceCase& c = GetParam();
  TestHud* hud = InstallHud();
  Ref<Pickup> piece = ReleasePiece(Floor(0, 0, 0));
  Frames(60);
  Profile* profile = Profile::Instance();
  // Totals are read before either character exists, so any payment shows as a difference.
  const int gems = profile->Gem();
  const float coins = profile->Coin();
  auto* worker = test::MakeDigger("Worker", Floor(0, 2, -2), false);
  LandAt(0).AddWorker(*worker);
  auto* player = test::MakeDigger("Player", Floor(0, -2, -2), true);
  Frames(2);
  EXPECT_EQ(profile->Gem(), gems);
  const Vector3 at = piece->transform()->position();
  // Both stand 0.2 to either side, so distance cannot decide who wins.
  worker->transform()->SetPosition(at + Vector3{0.2f, -0.1f, 0});
  player->transform()->SetPosition(at + Vector3{-0.2f, -0.1f, 0});
  Frames(1);
  // Paying both characters would show here as 2 gems or 10 coins.
  EXPECT_EQ(profile->Gem(), gems + c.gems) << c.name;
  EXPECT_FLOAT_EQ(profile->Coin(), coins + c.coins) << c.name;
  EXPECT_EQ(piece->state, Pickup::State::collect);
  EXPECT_NE(piece->transform()->parent(), hud->group.get());  // the worker, first in the land's order, took it
  Seconds(0.6f);                                              // the worker's piece shrinks away
  EXPECT_FALSE(piece);
  // Checked again after the piece is gone, to catch a second payment made late.
  EXPECT_EQ(profile->Gem(), gems + c.gems);
  EXPECT_FLOAT_EQ(profile->Coin(), coins + c.coins);
}

TEST_P(PiecePayment, APlayersPieceFliesOverTheScreenIntoItsCounter) {
  TestHud* hud = InstallHud();
  Ref<Pickup> piece = ReleasePiece(Floor(0, 0, 0));
  Frames(60);
  const int gems = Profile::Instance()->Gem();
  auto* player = test::MakeDigger("Player", piece->transform()->position(), true);
  Frames(1);
  // The profile is paid on contact, before the flight to the counter has ended.
  EXPECT_EQ(Profile::Instance()->Gem(), gems + GetParam().gems);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->transform()->parent(), hud->group.get());
  EXPECT_EQ(piece->gameObject()->layer(), WorldLayers::UI);
  Seconds(0.85f);
  const Vector3 counter = GetParam().gem ? hud->GetGemScreenPos() : hud->GetCoinScreenPos();
  EXPECT_LT(Distance(piece->transform()->localPosition(), counter), 1.f);
  Seconds(0.4f);
  EXPECT_FALSE(piece);
  (void)player;
}

INSTANTIATE_TEST_SUITE_P(Pieces, PiecePayment,
                         ::testing::Values(PieceCase{"gem", true, 1, 0.f}, PieceCase{"gold", false, 0, 5.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemsScenario, OnlyThePlayerInTheMagnetsLandTakesIt) {
  GameObject* go = Instantiate(Resources::Load<GameObject>(content::kMagnetPath), LandAt(0).digGroup.get());
  go->transform()->SetPosition(Floor(0, 0, 0) + Vector3{0, 0.2f, 0});
  auto* magnet = go->GetComponent<Magnet>();
  magnet->landIdx = 0;
  magnet->magnetState = Magnet::MagnetState::Normal;
  LandAt(0).SetMagetState(Magnet::MagnetState::Normal);
  test::EventRecorder* events = test::EventRecorder::Create();
  events->Listen(GameEvent::OnMagnetPickup);
  // The raw pointer would dangle once the magnet is taken; this reference reads null instead.
  Ref<Magnet> ref = magnet;
  auto* worker = test::MakeDigger("Worker", Floor(0, 0, 0), false, 0);
  LandAt(0).AddWorker(*worker);
  auto* player = test::MakeDigger("Player", Floor(0, -2, -2), true);
  Frames(2);  // through the land's entrance: the player is in land 1 (index 0)
  ASSERT_EQ(player->landIdx, 0);
  // Standing on it while counted in another land (as if it had walked in unseen).
  player->landIdx = 1;
  player->transform()->SetPosition(Floor(0, 0.3f, 0));
  // The worker has stood on the magnet since it was made, so this second shows that neither
  // character takes it.
  Seconds(1.f);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->magnetState, Magnet::MagnetState::Normal);
  player->landIdx = 0;
  Seconds(0.7f);
  EXPECT_FALSE(ref);
  ASSERT_EQ(events->Count(GameEvent::OnMagnetPickup), 1u);
  EXPECT_EQ(std::any_cast<int>(events->posts[0].param), 0);
  EXPECT_EQ(LandAt(0).GetMagnetState(), Magnet::MagnetState::None);
}

TEST_F(ItemsScenario, TheMonumentMinePoolHandsOutIdleAndReturnedModelsAndGrowsOnlyWhenNoneIsFree) {
  MineManager* pool = MineManager::Instance();
  GameObject* first = pool->GetMineInPool();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf());
  // Being handed out does not reserve a model; only activating it does, so a caller must activate
  // it before asking again.
  EXPECT_EQ(pool->GetMineInPool(), first);  // still idle: handed out again
  first->SetActive(true);                   // the statue shows it
  GameObject* second = pool->GetMineInPool();
  EXPECT_NE(second, first);
  EXPECT_EQ(pool->minePool.size(), 2u);
  second->SetActive(true);
  pool->ReturnMine(*first);  // the statue hides it: free again
  EXPECT_FALSE(first->activeSelf());
  // The second model is still active, so the returned one is the only free model and the pool
  // stays at 2.
  EXPECT_EQ(pool->GetMineInPool(), first);
  EXPECT_EQ(pool->minePool.size(), 2u);
}

}  // namespace
