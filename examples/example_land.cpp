// Land 1 of the game scene seen from where the player's camera will be (high
// behind the hole, looking down into it) after a character has dug three
// layers and most of the fourth: the hole with its striped layers, the tiles
// still standing and the released ore lying on them.
#include "content/Content.h"
#include "content/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "examples/ExampleRunner.h"
#include "game/core/GameManager.h"
#include "game/world/Land.h"
#include "tests/support/TestDigger.h"

using namespace zv;

namespace {

constexpr int kLayersDug = 3;
constexpr int kTilesOfLastLayer = 13;

// Walks the digger over the tiles of land 1, one tile every other frame: all
// of the first kLayersDug layers, then the near ring and middle of the next.
// The test character with a figure, until the real player exists.
test::TestDigger* MakeFiguredDigger() {
  test::TestDigger* digger = test::MakeDigger("Player", {0, 3, -3}, true);
  GameObject* body = Primitives::Create(PrimitiveType::Capsule, "Body", digger->transform(),
                                        Material::Create(ShaderKind::Lit, {0.25f, 0.45f, 0.95f, 1}));
  body->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
  body->transform()->SetLocalPosition({0, 0.6f, 0});
  return digger;
}

class Excavator : public Component {
 public:
  Ref<test::TestDigger> digger;
  int frame = 0, done = 0;

  void Update() override {
    Land* land = GameManager::Instance()->GetLand(0);
    if (!land) return;
    if (!digger) digger = MakeFiguredDigger();
    if (++frame % 2) return;
    if (done >= kLayersDug * 25 + kTilesOfLastLayer) return;
    // The last layer is dug in a ring from its near edge, leaving its far tiles.
    const int layerTile = done % 25;
    const int id = done >= kLayersDug * 25 ? kFarLast[layerTile] : layerTile;
    const Vector3 floor{static_cast<float>(id % 5) - 2.f,
                        (1.f - static_cast<float>(land->digDepth)) * Land::LAYER_HEIGHT,
                        static_cast<float>(id / 5) - 2.f};
    digger->transform()->SetPosition(land->digGroup->TransformPoint(floor) + Vector3{0, 0.05f, 0});
    ++done;
  }

 private:
  static constexpr int kFarLast[25] = {0,  1,  2,  3,  4,  5,  9,  10, 14, 6,  7,  8, 11,
                                       12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
};

void Build() {
  PlayerPrefs::Use(std::shared_ptr<PreferenceStore>(PreferenceStore::OpenInMemory()));
  content::RegisterContent();
  SceneManager::LoadScene(content::kGameSceneIndex);
  // It outlives the scene change and makes the digger in the game scene.
  GameObject* excavator = GameObject::Create("Excavator");
  DontDestroyOnLoad(excavator);
  excavator->AddComponent<Excavator>();
}

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "land";
  ex.build = Build;
  // Digging takes (3 x 25 + 13) x 2 frames; then the ore settles for two seconds.
  ex.frames = (kLayersDug * 25 + kTilesOfLastLayer) * 2 + 120;
  ex.frameChecks = {
      {"the ore of land 1 (red) lies in the hole",
       [](const examples::Frame& f) {
         return f.Count(100, 300, 440, 640, [](const Color& c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; }) >
                60;
       }},
      {"the hole's layers show their earth colours",
       [](const examples::Frame& f) {
         return f.Count(100, 300, 440, 640,
                        [](const Color& c) { return c.r > 0.45f && c.r > c.g && c.g > c.b && c.b < 0.45f; }) > 5000;
       }},
  };
  return examples::RunExample(argc, argv, ex);
}
