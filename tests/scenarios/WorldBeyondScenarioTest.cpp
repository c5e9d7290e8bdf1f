// The looks round the dig site played through in the game scene: ore set
// into the stone until its tile is dug (a look only: it comes out where it
// always did), the stone cracking round dug tiles, a finished layer's moment,
// and the country standing in for a land still behind its bridge.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/PlayCounters.h"
#include "game/world/DigBlock.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Land.h"
#include "game/world/LayerFinishShow.h"
#include "game/world/LockedLandCover.h"
#include "game/world/Mine.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

class WorldBeyondScenario : public ::testing::Test, public test::GameRig {
 protected:
  DigBlock& Block() { return *LandAt(0).CurrentPlane()->digBlock; }
  Collider& Person() { return *P().gameObject()->GetComponentInChildren<Collider>(); }
  uint64_t Plays(const std::string& key) {
    const auto& sounds = PlayCounters::Current().sounds;
    const auto it = sounds.find(key);
    return it == sounds.end() ? 0 : it->second;
  }
};

TEST_F(WorldBeyondScenario, OreInAnUndugTileIsDrawnSetIntoTheStoneAndComesOutWhereItLies) {
  Boot({.depth = 1});  // a restored layer holds ore in its undug tiles
  PlaceOnSurface();
  DigTile* tile = nullptr;
  for (const Ref<DigTile>& t : Block().digTileList)
    if (t && !t->mineList.empty()) tile = t.get();
  ASSERT_NE(tile, nullptr) << "no tile of the layer holds ore";
  Mine* mine = tile->mineList[0]->GetComponent<Mine>();
  auto* look = mine->gameObject()->GetComponentInChildren<MeshRenderer>();
  ASSERT_NE(look, nullptr);
  const Vector3 lies = mine->transform()->position();
  const Vector3 drawn = look->transform()->localToWorldMatrix() * look->drawTransform() * Vector4{0, 0, 0, 1};
  EXPECT_NEAR(drawn.x, lies.x, 1e-4f);
  EXPECT_NEAR(drawn.y, lies.y - 0.07f, 1e-4f) << "drawn lower than it lies, with a cap out of the tile's top";

  tile->TriggerDig(Person());
  EXPECT_EQ(look->drawTransform(), Matrix4{1.f}) << "released, it is drawn where it is";
  const Vector3 starts = mine->transform()->position();
  EXPECT_NEAR(glm::length(starts - lies), 0.f, 1e-5f) << "and it starts from where it lay, as before";
}

TEST_F(WorldBeyondScenario, DiggingATileCracksTheStoneOfTheTilesBesideIt) {
  Boot({.depth = 1});
  PlaceOnSurface();
  DigBlock& block = Block();
  block.digTileList[12]->TriggerDig(Person());  // the middle
  block.digTileList[0]->TriggerDig(Person());   // the near left corner
  block.digTileList[1]->TriggerDig(Person());   // beside 0, which is dug: 0 stays as it was
  block.digTileList[6]->TriggerDig(Person());   // 7, 11 and 5 now have two dug tiles beside them
  struct Case {
    int id, stage;
  };
  for (const Case& c : {Case{7, 2}, Case{11, 2}, Case{5, 2}, Case{13, 1}, Case{17, 1}, Case{2, 1}, Case{1, 1},
                        Case{24, 0}, Case{18, 0}}) {
    DigTile& t = *block.digTileList[static_cast<size_t>(c.id)];
    EXPECT_EQ(t.CrackStage(), c.stage) << "tile " << c.id;
    const Vector4 rect = t.GetComponent<MeshRenderer>()->uvRect();
    EXPECT_EQ(rect,
              (Vector4{0.5f * static_cast<float>(c.stage % 2), 0.5f * static_cast<float>(c.stage / 2), 0.5f, 0.5f}))
        << "tile " << c.id << " shows its stage's picture";
  }
  // A tile cracks no further than its last picture.
  for (int i = 0; i < 5; ++i) block.digTileList[24]->Crack();
  EXPECT_EQ(block.digTileList[24]->CrackStage(), 3);
}

TEST_F(WorldBeyondScenario, AFinishedLayerBurstsSoundsAndPopsTheDepthLabelOnce) {
  Boot({.depth = 1});
  PlaceOnSurface();
  Land& land = LandAt(0);
  auto* show = land.GetComponent<LayerFinishShow>();
  ASSERT_NE(show, nullptr);
  const uint64_t before = Plays("LayerDone");
  for (const Ref<DigTile>& t : Block().digTileList)
    if (t) t->TriggerDig(Person());
  ASSERT_EQ(land.digDepth, 2);
  EXPECT_EQ(show->Shown(), 1);
  EXPECT_EQ(Plays("LayerDone"), before + 1);
  Transform* label = land.digDepthTxt->transform();
  Frames(7);
  EXPECT_GT(label->localScale().x, 1.3f) << "the label pops";
  Seconds(1.f);
  EXPECT_FLOAT_EQ(label->localScale().x, 1.f) << "and settles back";
  // Another land's layer is not this land's moment.
  EventManager::Instance()->PostNotification(GameEvent::OnDepthChange, nullptr, 3);
  EXPECT_EQ(show->Shown(), 1);
}

TEST_F(WorldBeyondScenario, ALandBehindItsBridgeShowsCountryOverItsShaftUntilItOpens) {
  Boot();
  Land& second = LandAt(1);
  ASSERT_FALSE(second.gameObject()->activeSelf()) << "land 2 waits behind land 1's bridge";
  auto* cover = second.GetComponent<LockedLandCover>();
  ASSERT_NE(cover, nullptr);
  ASSERT_TRUE(cover->cover);
  EXPECT_TRUE(cover->cover->activeSelf());
  EXPECT_FALSE(LandAt(0).GetComponent<LockedLandCover>()->cover->activeSelf()) << "land 1 is open";
  second.gameObject()->SetActive(true);
  EXPECT_FALSE(cover->cover->activeSelf());
}

}  // namespace

namespace {

TEST_F(WorldBeyondScenario, TheEarthUnderTheShaftStandsRightBelowTheLayersWhoseTilesAreOut) {
  Boot({.depth = 10});
  Land& land = LandAt(0);
  Transform* earth = nullptr;
  for (Transform* c : land.dynamicCollide->children())
    if (c->gameObject()->name() == "EarthBelow") earth = c;
  ASSERT_NE(earth, nullptr);
  EXPECT_TRUE(earth->gameObject()->activeInHierarchy());
  auto* r = earth->gameObject()->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  const Bounds b = r->bounds();
  // Layers 10, 11 and 12 have their tiles out: the earth starts under layer 12.
  const float bottom = land.digGroup->position().y + (1.f - 12.f) * Land::LAYER_HEIGHT - Land::LAYER_HEIGHT;
  EXPECT_NEAR(b.max().y, bottom, 1e-3f);
}

}  // namespace
