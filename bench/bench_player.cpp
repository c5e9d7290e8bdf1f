// A frame of the game scene with the player steered over land 1's hole by a
// scripted drag, tile after tile: it digs the tiles it walks over, falls to the next
// layer as each one is finished, and its scanner takes the mines the tiles
// release (the capacity boost is on, taken again before each of its 30 s runs
// out, so the basket never fills; it is emptied every 600 frames as the tunnel
// would; each level-up popup is closed at once). Counters: layers dug, mines taken and allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/ui/MainScene.h"
#include "game/world/Land.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"

using namespace zv;

ZV_DEFINE_COUNTING_NEW()

static void BM_PlayerDiggingAndCollecting(benchmark::State& state) {
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    test::LoadGameScene(rt);
    Land& land = *GameManager::Instance()->GetLand(0);
    Player& player = *GameManager::Instance()->Player();
    player.transform()->SetPosition(land.digGroup->position() + Vector3{0, 0.6f, -1.5f});
    EventManager::Instance()->PostNotification(GameEvent::OnCapacityActive, nullptr);
    // Press once, then keep dragging towards the next tile of a back-and-forth
    // sweep over the 5 x 5 floor, as a player clearing a layer does.
    const Vector2 centre{540, 960};
    const Vector3 hole = land.digGroup->position();
    int frame = 0, next = 0;
    Input::Current().SetScript([&](Input& in) {
      if (frame++ == 0) {
        in.Feed({PointerPhase::Down, centre});
        return;
      }
      const int row = next / 5, col = row % 2 == 0 ? next % 5 : 4 - next % 5;
      const Vector3 at = player.transform()->position();
      const Vector2 to{hole.x + static_cast<float>(col) - 2.f - at.x, hole.z + static_cast<float>(row) - 2.f - at.z};
      if (glm::length(to) < 0.3f) next = (next + 1) % 25;
      const float len = glm::length(to);
      in.Feed({PointerPhase::Move, centre + (len > 1e-4f ? to / len : Vector2{0, 1}) * 150.f});
    });
    rt.RunSeconds(2.f);
    const int depth0 = land.digDepth;
    int taken = 0, frames = 0;
    test::g_allocations = 0;
    test::g_counting = true;
    MainScene* screen = GameManager::Instance()->MainScene();
    for (auto _ : state) {
      rt.RunFrame(1 / 60.f);
      if (screen->levelPop->activeSelf()) screen->CloseLevelup();  // as the player taps OK
      if (++frames % 600 == 0) {
        taken += static_cast<int>(player.mineList.size());
        player.ClearBasket();
        // The boost runs 30 s at a time: take it again before it ends.
        EventManager::Instance()->PostNotification(GameEvent::OnCapacityActive, nullptr);
      }
    }
    test::g_counting = false;
    taken += static_cast<int>(player.mineList.size());
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
    state.counters["layersDug"] = float(land.digDepth - depth0);
    state.counters["minesPerSecond"] = float(taken) / (float(frames) / 60.f);
  }
  PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_PlayerDiggingAndCollecting)->Unit(benchmark::kMicrosecond)->Iterations(7200);  // two minutes of play
