// A frame of the game scene with many released mines lying in land 1's hole
// and characters' scanners sweeping over them (their baskets full, so each
// checks every mine every frame and takes none). A running frame should
// allocate nothing (allocsPerFrame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/Content.h"
#include "content/items/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/GameManager.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneBoot.h"
#include "tests/support/TestDigger.h"

using namespace zv;

// Counts allocations while the measured frames run.
ZV_DEFINE_COUNTING_NEW()

static void BM_FrameWithFreeMines(benchmark::State& state) {
  std::shared_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  PlayerPrefs::Use(store);
  {
    Runtime rt;
    test::LoadGameScene(rt);
    Land& land = *GameManager::Instance()->GetLand(0);
    const Vector3 centre = land.digGroup->position() + Vector3{0, 0.5f, 0};
    const GameObject* mineTemplate = Resources::Load<GameObject>(content::kMinePath);
    const int count = static_cast<int>(state.range(0));
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < count; ++i) {
      // Spread over the 5 x 5 floor and dropped from a little height, as dug tiles leave them.
      const float u = float(i % 20) / 19.f, v = float((i / 20) % 20) / 19.f;
      GameObject* go = Instantiate(mineTemplate, land.digGroup.get());
      go->transform()->SetPosition(centre + Vector3{4.6f * u - 2.3f, 0.3f + 0.25f * float(i / 400), 4.6f * v - 2.3f});
      go->transform()->SetLocalScale(vec3::one * 0.25f);
      go->GetComponent<SphereCollider>()->SetEnabled(true);
      go->GetComponent<RigidBody>()->SetIsKinematic(false);
      auto* mine = go->GetComponent<Mine>();
      mine->SetMat(land.darkMineMat, land.lightMineMat, land.blinkMineMat);
      mine->InitNormal();
      mine->waiting = 1e9f;  // they would expire after 30 s of frames
      land.RecordMine(*mine);
      bodies.push_back(go->GetComponent<RigidBody>());
    }
    // It sweeps 1.6 above the floor: the mines are within its reach (2 up or
    // down) and its feet never touch a tile, so nothing is dug meanwhile.
    const Vector3 sweep = centre + Vector3{0, 1.6f, 0};
    const int sweepers = static_cast<int>(state.range(1));
    std::vector<test::TestDigger*> diggers;
    for (int k = 0; k < sweepers; ++k) {
      auto* d = test::MakeDigger(k == 0 ? "Player" : "Worker", sweep, k == 0);
      d->capacity = 0;
      if (k > 0) land.AddWorker(*d);
      diggers.push_back(d);
    }
    rt.RunSeconds(5.f);  // let the mines land and fall asleep, as they do in play
    float angle = 0;
    test::g_allocations = 0;
    test::g_counting = true;
    for (auto _ : state) {
      angle += 0.05f;
      for (size_t k = 0; k < diggers.size(); ++k) {
        const float a = angle + 1.3f * float(k);
        diggers[k]->transform()->SetPosition(sweep + Vector3{2.f * std::cos(a), 0, 2.f * std::sin(a)});
      }
      rt.RunFrame(1 / 60.f);
    }
    test::g_counting = false;
    state.counters["allocsPerFrame"] = double(test::g_allocations.load()) / double(state.iterations());
    state.counters["mines"] = float(count);
    state.counters["depth"] = float(land.digDepth);  // 0: the sweep dug nothing
    int awake = 0;
    for (RigidBody* b : bodies) awake += b->IsSleeping() ? 0 : 1;
    state.counters["awake"] = float(awake);  // mines still simulated after the sweep
  }
  PlayerPrefs::Use(nullptr);
}
// Args: mines lying free, characters sweeping (the player, then workers).
BENCHMARK(BM_FrameWithFreeMines)
    ->Args({0, 1})
    ->Args({100, 1})
    ->Args({400, 1})
    ->Args({1000, 1})
    ->Args({400, 5})
    ->Unit(benchmark::kMicrosecond);
