// The dig site played through: a test character walks onto the tiles of the
// game scene's land 1, digs them through real trigger contacts, and the land
// goes down layer by layer; restarts rebuild it from the saved record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/fx/EffectManager.h"
#include "game/ui/CoinLabel.h"
#include "game/ui/DepthInfo.h"
#include "game/ui/GemLabel.h"
#include "game/ui/TitleLabel.h"
#include "game/world/DepthShow.h"
#include "game/world/Diamond.h"
#include "game/world/DigBlock.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Elevator.h"
#include "game/world/ElevatorBottom.h"
#include "game/world/ElevatorStage.h"
#include "game/world/Land.h"
#include "game/world/Magnet.h"
#include "game/world/Mine.h"
#include "tests/support/GameRig.h"
#include "tests/support/TestDigger.h"

using namespace zv;

namespace {

// World position of the floor of tile `id` of land `l`'s layer `p`.
Vector3 TileFloor(Land& l, int p, int id) {
  const Vector3 local{static_cast<float>(id % 5) - 2.f, (1.f - static_cast<float>(p)) * Land::LAYER_HEIGHT,
                      static_cast<float>(id / 5) - 2.f};
  return l.digGroup->TransformPoint(local);
}

// Finishes the current layer of `l` by recording its remaining tiles (the
// path a tile takes once its trigger fired).
void FinishLayerDirect(Land& l) {
  for (int id = 0; id < 25; ++id)
    if (!l.landData->IsTileIdExist(id)) {
      l.RecordDugTile(id);
      if (l.landData->_tileIds.empty()) return;
    }
}

int CountPlanes(Land& l) {
  int n = 0;
  for (const Ref<DigPlane>& p : l.digPlaneList) n += p ? 1 : 0;
  return n;
}

// The game scene on the test's saved game, settled for a frame after its first.
class LandScenario : public ::testing::Test, public test::GameRig {
 protected:
  void Boot() {
    GameRig::Boot();
    Frames(1);
  }
  // Walks the digger onto tile `id` of the current layer (a little above its
  // floor, as a character standing on it) and lets physics see it.
  void StepOnto(test::TestDigger& d, Land& l, int id) {
    d.transform()->SetPosition(TileFloor(l, l.digDepth, id) + Vector3{0, 0.05f, 0});
    Frames(2);
  }
};

}  // namespace

TEST_F(LandScenario, DiggingAll25TilesFinishesTheLayerAndPostsTheDepthOnceAfterSaving) {
  Boot();
  Land& land = LandAt(0);
  ASSERT_EQ(land.digDepth, 0);
  // A new land: 80 layers below layer 0, labels on every tenth, one wall piece.
  EXPECT_EQ(land.PlaneCount(), 80);
  EXPECT_EQ(land.digPlaneList.back()->gameObject()->name(), "DigPlane80");
  EXPECT_EQ(land.meshGroup->childCount(), 1);
  int labels = 0;
  for (Transform* c : land.digGroup->children()) labels += c->gameObject()->GetComponent<DepthShow>() ? 1 : 0;
  EXPECT_EQ(labels, 8);

  Listen({GameEvent::OnDepthChange});
  std::string savedAtPost;
  events->onEvent = [&](const test::EventRecorder::Post&) {
    savedAtPost = PlayerPrefs::GetString(LandProfile::SAVE_NAME);
  };

  test::TestDigger* digger = test::MakeDigger("Player", TileFloor(land, 0, 12) + Vector3{0, 3, 0}, true);
  rt().RunFrames(2);
  for (int id = 0; id < 25; ++id) {
    StepOnto(*digger, land, id);
    if (id < 24) {
      EXPECT_EQ(land.landData->_tileIds.size(), static_cast<size_t>(id + 1)) << "tile " << id;
    }
  }
  EXPECT_EQ(digger->digs, 25);
  EXPECT_EQ(land.digDepth, 1);
  EXPECT_EQ(land.landData->Depth(), 1);
  EXPECT_TRUE(land.landData->_tileIds.empty());
  ASSERT_EQ(events->Count(GameEvent::OnDepthChange), 1u);
  EXPECT_EQ(std::any_cast<int>(events->posts[0].param), 0);
  EXPECT_NE(savedAtPost.find("\"_depth\":1"), std::string::npos) << savedAtPost;
  rt().RunFrames(1);
  EXPECT_FALSE(land.firstDigPlane->digBlock) << "the finished layer's block is gone at the end of the frame";
  // Layer 0, the layer a new land starts on, holds no items: its tiles release
  // nothing. (Released mines joining the list are played through with the player.)
  rt().RunSeconds(1.2f);
  std::vector<Ref<Mine>> mines;
  land.FindMines(mines);
  EXPECT_TRUE(mines.empty());

  // Layer 1 is dug through contacts too; the tile of layer 2 seen through the
  // hole it leaves is not.
  StepOnto(*digger, land, 0);
  EXPECT_EQ(land.landData->_tileIds, std::vector<int>{0});
  digger->transform()->SetPosition(TileFloor(land, 2, 0) + Vector3{0, 0.05f, 0});
  rt().RunFrames(2);
  EXPECT_EQ(land.landData->_tileIds, std::vector<int>{0});
  EXPECT_EQ(digger->digs, 26);

  // The stock is first topped up at depth 26: 26 layers more, up to DigPlane106,
  // made a few a frame after the layer change rather than all in its frame.
  while (land.digDepth < 25) FinishLayerDirect(land);
  EXPECT_EQ(land.PlaneCount(), 80);
  FinishLayerDirect(land);
  EXPECT_EQ(land.digDepth, 26);
  EXPECT_EQ(land.WantedPlaneCount(), 106);
  EXPECT_EQ(land.PlaneCount(), 80) << "the layer change's own frame makes none of them";
  rt().RunFrames(1);
  EXPECT_EQ(land.PlaneCount(), 82);
  rt().RunFrames(12);
  EXPECT_EQ(land.PlaneCount(), 106);
  EXPECT_EQ(land.digPlaneList.back()->gameObject()->name(), "DigPlane106");
  EXPECT_EQ(events->Count(GameEvent::OnDepthChange), 26u);

  // Finished layers far above are destroyed with their labels, as a land
  // loaded at this depth never makes them: memory does not grow with depth.
  while (land.digDepth < 45) FinishLayerDirect(land);
  rt().RunFrames(1);  // destroyed objects go at the end of the frame
  EXPECT_EQ(land.GetPlane(14), nullptr);
  EXPECT_EQ(GameObject::Find("DigPlane14"), nullptr);
  EXPECT_TRUE(land.GetPlane(15)->gameObject()->activeSelf());
  std::vector<std::pair<std::string, bool>> shownLabels;
  for (Transform* c : land.digGroup->children())
    if (auto* show = c->gameObject()->GetComponent<DepthShow>())
      shownLabels.push_back({show->depth->text(), c->gameObject()->activeSelf()});
  ASSERT_GE(shownLabels.size(), 2u);
  EXPECT_EQ(shownLabels[0], (std::pair<std::string, bool>{"20", true})) << "the label at 10 went with its layer";
}

// A finished layer's tile block leaves at the end of the frame as a destroyed
// one would (what named its tiles reads null), and comes back as the block of
// the layer two below: undug, empty until that layer gets its items, and dug
// through contacts like a new one. Mines that lie out their 30 s come back as
// the hidden mines of a layer to come, as new copies would be.
TEST_F(LandScenario, FinishedBlocksAndTimedOutMinesServeTheLayersToCome) {
  Random::InitState(7);
  Boot();
  Land& land = LandAt(0);
  DigBlock* first = land.firstDigPlane->digBlock.get();
  ASSERT_NE(first, nullptr);
  const GameObject* kept = first->gameObject();
  Ref<DigTile> oldTile = first->digTileList[7];
  FinishLayerDirect(land);  // layer 0 hides no items: its block is kept whole
  Frames(1);
  EXPECT_FALSE(oldTile) << "a tile of a finished block reads as gone";
  FinishLayerDirect(land);  // depth 2: layer 4's tiles come out, in the kept block
  Frames(1);
  DigPlane* layer4 = land.GetPlane(4);
  ASSERT_TRUE(layer4 && layer4->digBlock);
  DigBlock& reused = *layer4->digBlock;
  EXPECT_EQ(reused.gameObject(), kept);
  EXPECT_TRUE(reused.gameObject()->activeInHierarchy());
  EXPECT_EQ(reused.effectGroup->parent(), reused.transform());
  ASSERT_EQ(reused.digTileList.size(), 25u);
  for (int id = 0; id < 25; ++id) {
    const DigTile& tile = *reused.digTileList[static_cast<size_t>(id)];
    EXPECT_EQ(tile.digTileId, id);
    EXPECT_TRUE(tile.gameObject()->activeSelf() && !tile.digged && !tile.belongWorker) << id;
    EXPECT_EQ(tile.digBlock.get(), &reused);
  }

  // Dug through contacts at depth 4, it releases the mines placed in it at depth 3.
  FinishLayerDirect(land);
  FinishLayerDirect(land);
  ASSERT_EQ(land.digDepth, 4);
  test::TestDigger* digger = test::MakeDigger("Digger", TileFloor(land, 4, 12) + Vector3{0, 3, 0}, false);
  digger->capacity = 0;  // takes none: the mines lie out their time
  Frames(2);
  for (int id = 0; id < 25; ++id) StepOnto(*digger, land, id);
  EXPECT_EQ(digger->digs, 25);
  EXPECT_EQ(land.digDepth, 5);
  rt().RunSeconds(1.2f);
  std::vector<Ref<Mine>> released;
  land.FindMines(released);
  ASSERT_FALSE(released.empty());
  std::vector<const GameObject*> timedOut;
  for (const Ref<Mine>& m : released) timedOut.push_back(m->gameObject());
  rt().RunSeconds(30.f);
  for (const Ref<Mine>& m : released) EXPECT_FALSE(m) << "a mine left 30 s is gone";

  // The next layer change hides mines in layer 7: the timed-out ones, reset.
  FinishLayerDirect(land);
  Frames(1);
  int reusedMines = 0;
  for (const Ref<DigTile>& tile : land.GetPlane(7)->digBlock->digTileList)
    for (const Ref<GameObject>& go : tile->mineList) {
      const bool old = std::find(timedOut.begin(), timedOut.end(), go.get()) != timedOut.end();
      reusedMines += old;
      const Mine& mine = *go->GetComponent<Mine>();
      EXPECT_EQ(mine.mineState, Mine::MineState::Create);
      EXPECT_FALSE(mine.enabled() || mine.magnetic || mine.land);
      EXPECT_FLOAT_EQ(mine.waiting, 30.f);
      EXPECT_EQ(go->transform()->parent()->parent(), tile->transform());
      EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.25f);
      EXPECT_TRUE(go->GetComponent<RigidBody>()->isKinematic());
      EXPECT_FALSE(go->GetComponent<SphereCollider>()->enabled());
    }
  EXPECT_GT(reusedMines, 0);
}

TEST_F(LandScenario, RestartAtDepth12RebuildsEmptyLayersAboveAndTiledLayersBelow) {
  Boot();
  Land& first = LandAt(0);
  while (first.digDepth < 12) FinishLayerDirect(first);
  first.RecordDugTile(3);
  first.RecordDugTile(7);
  Boot();
  Land& land = LandAt(0);
  ASSERT_EQ(land.digDepth, 12);
  EXPECT_FALSE(land.firstDigPlane->digBlock);
  ASSERT_EQ(land.PlaneCount(), 92);
  for (int p = 1; p <= 92; ++p) {
    DigPlane* layer = land.GetPlane(p);
    ASSERT_NE(layer, nullptr) << p;
    EXPECT_EQ(layer->gameObject()->name(), "DigPlane" + std::to_string(p));
    const bool tiled = layer->digBlock || layer->frontBlock;
    EXPECT_EQ(tiled, p >= 12) << "layer " << p;
  }
  DigPlane* current = land.GetPlane(12);
  ASSERT_TRUE(current->digBlock);
  EXPECT_TRUE(current->digBlock->gameObject()->activeInHierarchy());
  for (const Ref<DigTile>& tile : current->digBlock->digTileList)
    EXPECT_EQ(tile->gameObject()->activeSelf(), tile->digTileId != 3 && tile->digTileId != 7) << tile->digTileId;
  std::vector<DigTile*> undug;
  land.FindDigTiles(undug);
  EXPECT_EQ(undug.size(), 23u);
  // The current layer and the two below have their tiles out; deeper layers only their slab.
  EXPECT_TRUE(land.GetPlane(13)->digBlock && land.GetPlane(14)->digBlock);
  EXPECT_FALSE(land.GetPlane(15)->digBlock);
  EXPECT_EQ(land.digDepthTxt->text(), "Depth 12");
}

TEST_F(LandScenario, ARestartHalfwayThroughALayerKeepsOreInItsTilesStillToDig) {
  Random::InitState(25);
  Boot();
  Land& first = LandAt(0);
  while (first.digDepth < 2) FinishLayerDirect(first);
  test::TestDigger* digger = test::MakeDigger("Player", TileFloor(first, 2, 12) + Vector3{0, 3, 0}, true);
  Frames(2);
  for (int id = 0; id < 15; ++id) StepOnto(*digger, first, id);
  ASSERT_EQ(first.landData->_tileIds.size(), 15u);

  Boot();  // the game restarts on the saved game
  Land& land = LandAt(0);
  ASSERT_EQ(land.digDepth, 2);
  digger = test::MakeDigger("Player", TileFloor(land, 2, 12) + Vector3{0, 3, 0}, true);
  Frames(2);
  for (int id = 15; id < 25; ++id) StepOnto(*digger, land, id);
  EXPECT_EQ(land.digDepth, 3);
  Seconds(1.5f);  // released mines join their land a second after the dig
  std::vector<Ref<Mine>> mines;
  land.FindMines(mines);
  EXPECT_GT(mines.size(), 4u) << "ten tiles dug after the restart, each with a 60% chance of one to three mines";
}

TEST_F(LandScenario, ADugHoleIsFencedRoundWithTheLadderAsTheWayIn) {
  Boot();
  Land& land = LandAt(0);
  Transform* rim = land.innerCollide->transform()->Find("RimFence");
  ASSERT_NE(rim, nullptr);
  GameObject* fence = rim->gameObject();
  EXPECT_FALSE(fence->activeInHierarchy()) << "a new land's first layer is walked onto from any side";
  FinishLayerDirect(land);
  ASSERT_TRUE(fence->activeInHierarchy());
  // Nothing of the fence stands in front of the ladder's top.
  const Vector3 top = land.ladderTop->position();
  for (Renderer* r : fence->GetComponentsInChildren<Renderer>()) {
    const Bounds b = r->bounds();
    const bool acrossTheLadder = b.min().x < top.x && b.max().x > top.x && std::abs(b.center.z - top.z) < 0.8f;
    EXPECT_FALSE(acrossTheLadder) << r->gameObject()->name() << " at x " << b.center.x;
  }
}

TEST_F(LandScenario, ItemsOfTheNextLayerFollowTheSeededGenerator) {
  auto placement = [this](uint64_t seed) {
    NewSave();
    Random::InitState(seed);
    Boot();
    Land& land = LandAt(0);
    DigPlane* next = land.GetPlane(1);
    std::vector<std::pair<int, Vector3>> mines;  // tile id, local position
    int gems = 0;
    for (const Ref<DigTile>& tile : next->digBlock->digTileList) {
      EXPECT_TRUE(tile->diamondList.empty() && tile->goldList.empty()) << "no gems at depth 0";
      for (const Ref<GameObject>& m : tile->mineList) {
        const Mine* mine = m->GetComponent<Mine>();
        EXPECT_EQ(mine->mineState, Mine::MineState::Create);
        EXPECT_EQ(mine->landIdx, 0);
        const Vector3 at = m->transform()->localPosition();
        EXPECT_LE(std::abs(at.x), 0.45f);
        EXPECT_LE(std::abs(at.z), 0.45f);
        EXPECT_FLOAT_EQ(at.y, 0.24f);
        EXPECT_FLOAT_EQ(m->transform()->localScale().x, 0.25f);
        mines.push_back({tile->digTileId, at});
      }
      EXPECT_LE(tile->mineList.size(), 3u);
      gems += static_cast<int>(tile->diamondList.size());
    }
    EXPECT_EQ(gems, 0);
    return mines;
  };
  const auto a = placement(7), b = placement(7), c = placement(8);
  EXPECT_EQ(a, b) << "one seed, one placement";
  EXPECT_NE(a, c);
  // 25 tiles at 0.6 with 1..3 mines each: far from none and far from all.
  EXPECT_GT(a.size(), 15u);
  EXPECT_LT(a.size(), 60u);
}

TEST_F(LandScenario, GemAndGoldLayersHoldOnlyTheirKind) {
  Random::InitState(3);
  Boot();
  Land& land = LandAt(0);
  struct Case {
    const char* name;
    bool gold;
  };
  for (Case c : {Case{"gem layer", false}, Case{"gold layer", true}}) {
    SCOPED_TRACE(c.name);
    DigPlane* layer = land.GetPlane(c.gold ? 3 : 2);
    DigBlock* block = layer->EnsureDigBlock();
    ASSERT_NE(block, nullptr);
    if (c.gold)
      layer->GenerateGold(*land.goldStone);
    else
      layer->GenerateDiamond(*land.diamondStone, true);
    int filled = 0;
    for (const Ref<DigTile>& tile : block->digTileList) {
      EXPECT_TRUE(tile->mineList.empty());
      const size_t n = c.gold ? tile->goldList.size() : tile->diamondList.size();
      EXPECT_LE(n, c.gold ? 2u : 1u);
      EXPECT_TRUE(c.gold ? tile->diamondList.empty() : tile->goldList.empty());
      filled += n > 0;
    }
    EXPECT_GT(filled, 5);
    EXPECT_LT(filled, 25);
  }
}

// A game stopped between a layer's last tile and the layer change keeps all 25
// tiles dug at the old depth: the land finishes that layer as it starts, and
// the next one is there to dig (before, nothing could ever finish it).
TEST_F(LandScenario, ALayerSavedWithAllItsTilesDugIsFinishedWhenTheLandStarts) {
  Boot();
  LandData& record = LandAt(0).landData[0];
  record.SetDepth(9);
  for (int id = 0; id < 25; ++id) record.AddTileId(id);
  Boot();
  Land& land = LandAt(0);
  EXPECT_EQ(land.digDepth, 10);
  EXPECT_EQ(land.landData->Depth(), 10);
  EXPECT_TRUE(land.landData->_tileIds.empty());
  std::vector<DigTile*> tiles;
  land.FindDigTiles(tiles);
  EXPECT_EQ(tiles.size(), 25u);
  Boot();  // and it was saved so
  EXPECT_EQ(LandAt(0).digDepth, 10);
  EXPECT_TRUE(LandAt(0).landData->_tileIds.empty());
}

TEST_F(LandScenario, TreasureIsFoundInTheHoleAndPushedDownOtherwise) {
  Boot();
  LandData& record = LandAt(0).landData[0];
  // A new land places its first treasure 101..110 deep and stores it at once.
  EXPECT_GE(record.TreasureDepth(), 101);
  EXPECT_LE(record.TreasureDepth(), 110);
  EXPECT_GE(record.TreasureIdx(), 0);
  EXPECT_LT(record.TreasureIdx(), 3);
  EXPECT_NE(PlayerPrefs::GetString(LandProfile::SAVE_NAME)
                .find("\"treasureDepth\":" + std::to_string(record.TreasureDepth())),
            std::string::npos);
  record.SetTreasureDepth(3);
  Boot();
  Land& land = LandAt(0);
  ASSERT_EQ(land.landData->TreasureDepth(), 3);
  Listen({GameEvent::OnFoundTreasure});

  // On the surface: each finished layer pushes the treasure one deeper.
  test::TestDigger* player = test::MakeDigger("Player", TileFloor(land, 0, 0) + Vector3{0, 5, -6}, true);
  FinishLayerDirect(land);
  FinishLayerDirect(land);
  EXPECT_EQ(land.landData->TreasureDepth(), 5);
  const float ty = land.treasureObjs[static_cast<size_t>(land.idx)]->transform()->localPosition().y;
  EXPECT_FLOAT_EQ(land.treasure->transform()->localPosition().y, (1.f - 5.f) * Land::LAYER_HEIGHT + ty);

  // In another land's hole it is still pushed down.
  player->landIdx = 1;
  player->transform()->SetPosition({0, -100, 0});
  FinishLayerDirect(land);
  EXPECT_EQ(land.landData->TreasureDepth(), 6);

  // Down in this hole: nothing until the treasure's own layer is finished.
  player->landIdx = 0;
  while (land.digDepth < 6) {
    FinishLayerDirect(land);
    EXPECT_EQ(events->Count(GameEvent::OnFoundTreasure), 0u);
  }
  Ref<GameObject> found = land.treasure;
  const GameObject* foundTemplate = land.treasureObjs[static_cast<size_t>(land.idx)].get();
  // Standing on the floor the finish makes: deep down, a hair above it counts.
  player->transform()->SetPosition({0, (1.f - 7.f) * Land::LAYER_HEIGHT + 1e-5f, 0});
  FinishLayerDirect(land);
  ASSERT_EQ(land.digDepth, 7);
  ASSERT_EQ(events->Count(GameEvent::OnFoundTreasure), 1u);
  EXPECT_EQ(events->posts[0].sender, &land);
  EXPECT_EQ(std::any_cast<Ref<GameObject>>(events->posts[0].param).get(), foundTemplate);
  EXPECT_FALSE(found->activeSelf()) << "the found copy is kept, switched off";
  EXPECT_GE(land.landData->TreasureDepth(), 6 + 30);
  EXPECT_LE(land.landData->TreasureDepth(), 6 + 60);
  EXPECT_TRUE(land.treasure && land.treasure->activeSelf());
}

TEST_F(LandScenario, ALandRestoredAt150ShowsItsShaftDownToTheCurrentLayer) {
  Boot();
  LandAt(0).landData->_depth = 150;
  LandProfile::Instance()->SaveData();
  Boot();
  Land& land = LandAt(0);
  ASSERT_EQ(land.digDepth, 150);
  Elevator* elevator = land.GetElevator();
  ASSERT_NE(elevator, nullptr);
  EXPECT_TRUE(elevator->gameObject()->activeSelf());
  ASSERT_TRUE(elevator->elevatorBottom);
  EXPECT_EQ(elevator->elevatorBottom.get(), land.GetPlane(150)->elevatorBottom.get());
  for (int p = 151 - Land::kKeptDugLayers; p <= 160; ++p) {
    ElevatorBottom* stop = land.GetPlane(p)->elevatorBottom.get();
    ASSERT_NE(stop, nullptr) << p;
    EXPECT_EQ(stop->gameObject()->activeSelf(), p <= 150) << "stop of layer " << p;
    EXPECT_EQ(stop->stageBottom->gameObject()->activeInHierarchy(), p == 150) << "stage of layer " << p;
  }
  // Layers far above are not made: a deep land costs what a new one costs.
  EXPECT_EQ(CountPlanes(land), Land::kKeptDugLayers + 1 + 80);
}

TEST_F(LandScenario, DepthSignAndTitleFollowTheDepthMarks) {
  Boot();
  while (LandAt(0).digDepth < 9) FinishLayerDirect(LandAt(0));
  Boot();
  Land& land = LandAt(0);
  auto* title = GameObject::FindObjectOfType<TitleLabel>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->titleTxt->text(), "HOLE #1");
  EXPECT_EQ(title->depthTxt->text(), "9/10");
  EXPECT_FLOAT_EQ(title->progressBar->fillAmount(), 0.9f);
  EXPECT_TRUE(title->GiftIcon->activeSelf());
  auto& sign = static_cast<DepthInfo&>(*land.depthInfo);
  EXPECT_EQ(sign.depthTxt->text(), "DEPTH 9");
  EXPECT_EQ(sign.unlockTxtList[0]->text(), "10 UNLOCK");
  EXPECT_EQ(sign.unlockTxtList[2]->text(), "1000 UNLOCK");
  EXPECT_TRUE(sign.lockedIconList[0]->activeSelf());

  Listen({GameEvent::OnDepthUnlock});
  FinishLayerDirect(land);
  ASSERT_EQ(events->Count(GameEvent::OnDepthUnlock), 1u);
  EXPECT_EQ(std::any_cast<int>(events->posts[0].param), 0);
  EXPECT_EQ(title->depthTxt->text(), "10/100");
  EXPECT_FLOAT_EQ(title->progressBar->fillAmount(), 0.1f);
  EXPECT_EQ(sign.depthTxt->text(), "DEPTH 10");
  EXPECT_EQ(sign.unlockTxtList[0]->text(), "GEM MINING");
  EXPECT_FALSE(sign.lockedIconList[0]->activeSelf());
  EXPECT_TRUE(sign.unlockIconList[0]->activeSelf());
  FinishLayerDirect(land);
  EXPECT_EQ(events->Count(GameEvent::OnDepthUnlock), 1u);

  // Another land's depth change leaves the title alone.
  FinishLayerDirect(LandAt(1));
  EXPECT_EQ(title->depthTxt->text(), "11/100");
}

TEST_F(LandScenario, RebuildingAtAMarkAnnouncesNothingAndPastTheLastMarkShowsTheDepthOnly) {
  Boot();
  LandAt(0).landData->_depth = 10;
  LandAt(2).landData->_depth = 1000;
  LandProfile::Instance()->SaveData();
  // Listening from before the scene is built; it must outlive the scene change.
  Stop();
  Runtime run;
  content::RegisterContent();
  auto* early = test::EventRecorder::Create();
  DontDestroyOnLoad(early->gameObject());
  early->Listen(GameEvent::OnDepthUnlock);
  SceneManager::LoadScene(content::kGameSceneIndex);
  run.RunFrames(2);
  EXPECT_EQ(early->Count(GameEvent::OnDepthUnlock), 0u);
  Land& land2 = *GameManager::Instance()->GetLand(2);
  EXPECT_EQ(static_cast<DepthInfo&>(*land2.depthInfo).unlockTxtList[2]->text(), "PORTAL");
  auto* title = GameObject::FindObjectOfType<TitleLabel>();
  EventManager::Instance()->PostNotification(GameEvent::OnLandChange, nullptr, 2);
  EXPECT_EQ(title->titleTxt->text(), "HOLE #3");
  EXPECT_EQ(title->depthTxt->text(), "1000");
  EXPECT_FLOAT_EQ(title->progressBar->fillAmount(), 1.f);
  EXPECT_FALSE(title->GiftIcon->activeSelf());
}

TEST_F(LandScenario, CountersShowTheProfileTotalsAbbreviated) {
  Boot();
  auto* coins = GameObject::FindObjectOfType<CoinLabel>();
  auto* gems = GameObject::FindObjectOfType<GemLabel>();
  ASSERT_TRUE(coins && gems);
  EXPECT_EQ(coins->coinTxt->text(), "0");
  Profile::Instance()->SetCoin(12345.f);
  Profile::Instance()->SetGem(42);
  EXPECT_EQ(coins->coinTxt->text(), "12.3k");
  EXPECT_EQ(gems->gemText->text(), "42");
}

TEST_F(LandScenario, EachLandsOreHasItsOwnColourAndItsOwnMarking) {
  Runtime run;
  content::RegisterContent();
  std::vector<const Material*> ores;
  for (int land = 1; land <= 8; ++land) {
    const auto* m = Resources::Load<Material>("Entities/Materials/Land" + std::to_string(land) + "/MineLight");
    ASSERT_NE(m, nullptr) << land;
    ASSERT_TRUE(m->mainTexture()) << "land " << land << " has no marking";
    ores.push_back(m);
  }
  // A marking told apart without colour: the dark/light pattern of the texture.
  auto pattern = [](const Material& m) {
    const auto* t = static_cast<const Texture2D*>(m.mainTexture().get());
    std::vector<bool> dark;
    for (int y = 0; y < 64; y += 4)
      for (int x = 0; x < 64; x += 4) dark.push_back(t->GetPixel(x, y).r < 0.5f);
    return dark;
  };
  for (size_t a = 0; a < ores.size(); ++a)
    for (size_t b = a + 1; b < ores.size(); ++b) {
      const Color ca = ores[a]->color(), cb = ores[b]->color();
      EXPECT_GT(std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b), 0.3f)
          << a + 1 << " vs " << b + 1;
      EXPECT_NE(pattern(*ores[a]), pattern(*ores[b])) << a + 1 << " vs " << b + 1;
    }
}

TEST_F(LandScenario, ALandStaysHiddenWhileTheBridgeToItOwesCoins) {
  Boot();
  EXPECT_TRUE(LandAt(0).gameObject()->activeSelf());
  EXPECT_FALSE(LandAt(1).gameObject()->activeSelf()) << "land 1's bridge owes 300";
  LandProfile::Instance()->SetUnlockRemain(0, 3, 0);
  Boot();
  EXPECT_TRUE(LandAt(1).gameObject()->activeSelf());
  EXPECT_FALSE(LandAt(2).gameObject()->activeSelf());
}

TEST_F(LandScenario, DiggingATileWithGemsPlaysBothEffectsAndTheLastTilesEffectOutlivesItsBlock) {
  Random::InitState(11);
  Boot();
  Land& land = LandAt(0);
  DigPlane& layer0 = *land.firstDigPlane;
  layer0.GenerateDiamond(*land.diamondStone, true);
  DigTile* gemTile = nullptr;
  for (const Ref<DigTile>& t : layer0.digBlock->digTileList)
    if (!gemTile && !t->diamondList.empty()) gemTile = t.get();
  ASSERT_NE(gemTile, nullptr);
  Ref<Diamond> gem = gemTile->diamondList[0]->GetComponentInChildren<Diamond>(true);

  test::TestDigger* digger = test::MakeDigger("Player", {0, 40, 0}, true);
  StepOnto(*digger, land, gemTile->digTileId);
  EffectManager& effects = *EffectManager::Instance();
  auto playing = [&](const char* name) {
    int n = 0;
    for (const Ref<GameObject>& e : effects.effectInstanceDict[name])
      if (e) n += e->GetComponent<ParticleSystem>()->isPlaying();
    return n;
  };
  EXPECT_EQ(playing("Dig"), 1);
  EXPECT_EQ(playing("Star_Big"), 1);
  // Released, and taken at once by the player standing on it: it pays one gem.
  ASSERT_TRUE(gem);
  EXPECT_NE(gem->state, Pickup::State::Create);
  EXPECT_GE(Profile::Instance()->Gem(), 1);

  // The last tile: its block goes at the end of the frame, its dig effect plays on under the layer.
  for (int id = 0; id < 25; ++id)
    if (id != gemTile->digTileId) StepOnto(*digger, land, id);
  ASSERT_EQ(land.digDepth, 1);
  EXPECT_FALSE(layer0.digBlock);
  int lastEffectsUnderLayer = 0;
  for (const Ref<GameObject>& e : effects.effectInstanceDict["Dig"])
    if (e && e->GetComponent<ParticleSystem>()->isPlaying() && e->transform()->IsChildOf(layer0.transform()))
      ++lastEffectsUnderLayer;
  EXPECT_GE(lastEffectsUnderLayer, 1);
}

TEST_F(LandScenario, GoldStreaksAndGemLayersComeOnlyWhileThePlayerIsInThisCave) {
  Random::InitState(5);
  Boot();
  Land& land = LandAt(0);
  test::TestDigger* player = test::MakeDigger("Player", {0, 40, 0}, true);
  auto kindOf = [&](int p) {
    int mines = 0, gold = 0, gems = 0;
    for (const Ref<DigTile>& t : land.GetPlane(p)->digBlock->digTileList) {
      mines += static_cast<int>(t->mineList.size());
      gold += static_cast<int>(t->goldList.size());
      gems += static_cast<int>(t->diamondList.size());
    }
    return gold > 0 && mines == 0 && gems == 0 ? 'G' : mines == 0 && gems > 0 ? 'D' : 'O';
  };
  // On the surface, or in another land's cave: always ordinary layers.
  for (int inOther = 0; inOther < 2; ++inOther) {
    player->inCave = inOther == 1;
    player->landIdx = inOther;
    for (int i = 0; i < 40; ++i) {
      FinishLayerDirect(land);
      EXPECT_EQ(kindOf(land.digDepth + 1), 'O') << "layer " << land.digDepth + 1;
    }
  }
  EXPECT_EQ(player->goldTips + player->diamondTips, 0);
  // Down in this cave: a gold streak gives the next two layers gold (unless a
  // gem layer comes between them).
  player->landIdx = 0;
  player->inCave = true;
  for (int i = 0; i < 400 && player->goldTips == 0; ++i) FinishLayerDirect(land);
  ASSERT_EQ(player->goldTips, 1) << "a 5 % chance per layer comes within 400 layers";
  EXPECT_EQ(kindOf(land.digDepth + 1), 'G');
  const int gemTips = player->diamondTips;
  FinishLayerDirect(land);
  EXPECT_EQ(kindOf(land.digDepth + 1), player->diamondTips > gemTips ? 'D' : 'G');
  EXPECT_EQ(land.goldPlaneCount, player->diamondTips > gemTips ? 1 : 0);
}

TEST_F(LandScenario, OneMagnetAtATimeAndNoneWhileTheMagnetBoostRuns) {
  Random::InitState(9);
  Boot();
  Land& land = LandAt(0);
  test::TestDigger* player = test::MakeDigger("Player", {0, 40, 0}, true);
  DigPlane& layer = *land.GetPlane(1);
  auto magnets = [&] {
    int n = 0;
    for (const Ref<DigTile>& t : layer.digBlock->digTileList) n += t->HasMagnet();
    return n;
  };
  player->magnetBoost = true;
  for (int i = 0; i < 200; ++i) layer.GenerateMagnet(*land.magnet);
  EXPECT_EQ(magnets(), 0);
  EXPECT_EQ(land.GetMagnetState(), Magnet::MagnetState::None);
  player->magnetBoost = false;
  for (int i = 0; i < 300 && land.GetMagnetState() == Magnet::MagnetState::None; ++i)
    layer.GenerateMagnet(*land.magnet);
  ASSERT_EQ(land.GetMagnetState(), Magnet::MagnetState::Create) << "a 6 % chance per layer comes within 300";
  for (int i = 0; i < 200; ++i) layer.GenerateMagnet(*land.magnet);
  EXPECT_EQ(magnets(), 1);
  EXPECT_FALSE(layer.digBlock->digTileList.back()->HasMagnet()) << "the last undug tile never gets it";
}
