// Costs of the physics world at the game's scale: eight lands of 80 layers of
// 25 tile triggers (16,000), of which two layers per land are active (400);
// 33 characters (dynamic capsules standing on the floors, walking circles by
// setting their position, bumping into each other); 500 loose items, which
// ignore each other and the characters (as the content's layer matrix will
// have it).
//   BM_PhysicsStep/0   one fixed step with event delivery, items at rest
//   BM_PhysicsStep/1   the same with every item kept awake (the worst case)
//   BM_PhysicsStep/2   items at rest but allowed to touch the tile triggers
//   BM_PhysicsStep/3   every tile layer active: 16,000 triggers in the world
//   BM_TileBlock       one 25-tile layer activated or deactivated, with its flush
//   BM_SyncIdle        a flush that finds nothing to do
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

using namespace zv;

namespace {

constexpr int kLands = 8, kLayers = 80, kTilesPerLayer = 25, kActiveLayers = 2;
constexpr int kCharacters = 33, kItems = 500;
constexpr int kCharacterLayer = 8, kTileLayer = 9, kItemLayer = 10;
constexpr float kLayerHeight = 0.5f, kLandSpacing = 20.f;

// What a dig trigger does with a visitor, minus the digging.
struct TileListener : Component {
  int visits = 0;
  void OnTriggerEnter(Collider&) override { ++visits; }
  void OnTriggerExit(Collider&) override { --visits; }
};

// Walks in a circle around its land's centre, setting its position each frame.
struct CircleWalker : Component {
  Vector3 centre{0, 0, 0};
  float radius = 1.5f, angle = 0.f, speed = 2.f;  // m, rad, m/s
  int touches = 0;
  void Update() override {
    angle += speed / radius * Time::deltaTime();
    const Vector3 p = transform()->position();
    transform()->SetPosition({centre.x + radius * std::cos(angle), p.y, centre.z + radius * std::sin(angle)});
  }
  void OnTriggerEnter(Collider&) override { ++touches; }
};

struct Lands {
  std::vector<GameObject*> layers;  // [land * kLayers + k]
  std::vector<RigidBody*> items;
};

GameObject* StaticBox(const std::string& name, const Vector3& at, const Vector3& size, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

Lands BuildLands(bool allLayersActive, bool itemsSeeTiles) {
  Lands s;
  Physics::IgnoreLayerCollision(kItemLayer, kItemLayer);
  Physics::IgnoreLayerCollision(kItemLayer, kCharacterLayer);
  if (!itemsSeeTiles) Physics::IgnoreLayerCollision(kItemLayer, kTileLayer);
  Random::InitState(7);
  for (int land = 0; land < kLands; ++land) {
    GameObject* root = GameObject::Create("Land" + std::to_string(land));
    root->transform()->SetPosition({land * kLandSpacing, 0, 0});
    for (int k = 0; k < kLayers; ++k) {
      GameObject* layer = GameObject::Create("Layer" + std::to_string(k), root->transform());
      layer->transform()->SetLocalPosition({0, (1 - k) * kLayerHeight, 0});
      layer->SetActive(allLayersActive || k < kActiveLayers);
      for (int t = 0; t < kTilesPerLayer; ++t) {
        GameObject* tile =
            StaticBox("Trigger", {t % 5 - 2.f, 0, t / 5 - 2.f}, {1, kLayerHeight, 1}, layer->transform());
        tile->SetLayer(kTileLayer);
        tile->GetComponent<BoxCollider>()->SetIsTrigger(true);
        tile->AddComponent<TileListener>();
      }
      s.layers.push_back(layer);
    }
    // The floor under the top layer and the hole's walls.
    StaticBox("Floor", {0, kLayerHeight * 0.5f - 0.1f, 0}, {5, 0.2f, 5}, root->transform());
    for (int w = 0; w < 4; ++w) {
      const float sx = w < 2 ? (w == 0 ? 2.75f : -2.75f) : 0.f, sz = w >= 2 ? (w == 2 ? 2.75f : -2.75f) : 0.f;
      StaticBox("Wall", {sx, 1.5f, sz}, w < 2 ? Vector3{0.5f, 2, 6} : Vector3{6, 2, 0.5f}, root->transform())
          ->SetTag("Wall");
    }
  }
  const float floorTop = kLayerHeight * 0.5f;
  for (int i = 0; i < kCharacters; ++i) {
    const int land = i % kLands;
    GameObject* go = GameObject::Create("Worker");
    go->SetLayer(kCharacterLayer);
    auto* walker = go->AddComponent<CircleWalker>();
    walker->centre = {land * kLandSpacing, 0, 0};
    walker->angle = i * 1.3f;
    walker->radius = 0.8f + 0.3f * static_cast<float>(i / kLands);
    go->transform()->SetPosition(walker->centre + Vector3(walker->radius * std::cos(walker->angle), floorTop,
                                                          walker->radius * std::sin(walker->angle)));
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.2f);
    capsule->SetCenter({0, 0.6f, 0});
    go->AddComponent<RigidBody>()->SetFreezeRotation(true);
  }
  for (int i = 0; i < kItems; ++i) {
    const int land = i % kLands;
    GameObject* go = GameObject::Create("Mine");
    go->SetLayer(kItemLayer);
    go->transform()->SetPosition({land * kLandSpacing + Random::Range(-2.2f, 2.2f),
                                  floorTop + Random::Range(0.2f, 1.5f), Random::Range(-2.2f, 2.2f)});
    go->AddComponent<SphereCollider>()->SetRadius(0.12f);
    s.items.push_back(go->AddComponent<RigidBody>());
  }
  return s;
}

void ReportWorld(benchmark::State& state) {
  const PhysicsWorld::Stats st = PhysicsWorld::Current().stats();
  state.counters["colliders"] = st.colliders;
  state.counters["inWorld"] = st.inSimulation;
  state.counters["awake"] = st.awakeBodies;
  state.counters["pairs"] = st.pairs;
  state.counters["touching"] = st.touching;
}

}  // namespace

static void BM_PhysicsStep(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  Runtime rt;
  Lands lands = BuildLands(variant == 3, variant == 2);
  rt.RunSeconds(6.f, 0.02f);  // items land and fall asleep
  double events = 0;
  const PhysicsWorld& world = PhysicsWorld::Current();
  for (auto _ : state) {
    if (variant == 1)
      for (RigidBody* rb : lands.items) rb->WakeUp();
    rt.RunFrame(0.02f);  // exactly one fixed step
    events += world.eventsLastStep();
  }
  state.counters["events/step"] = events / static_cast<double>(state.iterations());
  ReportWorld(state);
}
BENCHMARK(BM_PhysicsStep)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Activating (arg 1) or deactivating (arg 0) one 25-tile layer, with the flush
// that takes it into or out of the simulation (a fixed step does that flush).
static void BM_TileBlock(benchmark::State& state) {
  const bool activate = state.range(0) != 0;
  Runtime rt;
  Lands lands = BuildLands(false, false);
  rt.RunSeconds(6.f, 0.02f);
  PhysicsWorld& world = PhysicsWorld::Current();
  GameObject* block = lands.layers[3 * kLayers + kActiveLayers];  // the next layer down in land 3
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto start = Clock::now();
    block->SetActive(activate);
    world.SyncTransforms();
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    block->SetActive(!activate);  // back, untimed
    world.SyncTransforms();
  }
  ReportWorld(state);
}
BENCHMARK(BM_TileBlock)->ArgName("activate")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The flush alone when nothing changed: the price of looking for moved transforms.
static void BM_SyncIdle(benchmark::State& state) {
  Runtime rt;
  BuildLands(false, false);
  rt.RunSeconds(6.f, 0.02f);
  PhysicsWorld& world = PhysicsWorld::Current();
  for (auto _ : state) world.SyncTransforms();
  ReportWorld(state);
}
BENCHMARK(BM_SyncIdle)->Unit(benchmark::kMicrosecond);
