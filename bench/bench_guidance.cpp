// The guidance's cost per frame in the land the player is in: the running
// piece's test, the routing through the ladder and the placing of its arrows
// (the player down the hole, the worker shop's pad to go to: four arrows laid
// every frame, three of them shown and scrolling). Counter: allocations per frame.
// In the other lands the guidance's object is inactive and never visited.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/boosts/ArrowGroup.h"
#include "game/boosts/ArrowLookAt.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/world/Land.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"

using namespace zv;

ZV_DEFINE_COUNTING_NEW()

static void BM_GuidanceFrame(benchmark::State& state) {
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  PlayerPrefs::Use(store);
  {
    Runtime first;  // the saved game: six layers down, coins for the worker shop
    LandProfile::Instance()->FindOrAddLandData(0).SetDepth(6);
    Profile::Instance()->SetCoin(500);
  }
  {
    Runtime rt;
    test::LoadGameScene(rt);
    Land& land = *GameManager::Instance()->GetLand(0);
    Player& player = *GameManager::Instance()->Player();
    player.transform()->SetPosition(land.digGroup->TransformPoint({0, (1.f - 6.f) * Land::LAYER_HEIGHT + 0.3f, 0}));
    rt.RunSeconds(0.5f);
    ArrowGroup& group = *ArrowGroup::Of(land);
    if (group.idx != ArrowGroup::kWorkerGame) state.SkipWithError("the worker shop's guidance is not running");
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) {
      group.Update();
      for (const Ref<ArrowLookAt>& arrow : group.arrows)
        if (arrow && arrow->gameObject()->activeInHierarchy()) arrow->LateUpdate();
    }
    test::g_counting = false;
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_GuidanceFrame)->Unit(benchmark::kMicrosecond);
