// The game screen just after a level-up: the level-up popup over the dimmed
// world (LEVEL 2, the basket from 30 to 33), the counters and the land title at
// the top, the boost buttons down the right side (speed-up and magnet running,
// capacity on offer, motorcycle running), and a picked-up gem flying over it
// all to the gem counter.
#include "content/Content.h"
#include "content/items/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/boosts/CircleAdButton.h"
#include "game/characters/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/data/Profile.h"
#include "game/ui/MainScene.h"
#include "game/world/Diamond.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

constexpr int kFrames = 40;

class Setup : public Component {
 public:
  int frame = 0;
  void Update() override {
    ++frame;
    GameManager* gm = GameManager::Instance();
    MainScene* screen = gm->MainScene();
    if (!screen) return;
    if (frame == 2) {
      Profile::Instance()->SetLevel(2);
      EventManager::Instance()->PostNotification(GameEvent::OnLevelup, nullptr);
      screen->speedUpButton->BeginCountdown();
      screen->magnetButton->BeginCountdown();
      screen->motorButton->BeginCountdown();
      screen->capacityButton->gameObject()->SetActive(true);
    }
    if (frame == kFrames - 20) DropGemOnThePlayer(*gm);
  }

  // A gem released where the player stands: it pays and flies to its counter.
  static void DropGemOnThePlayer(GameManager& gm) {
    Player* player = gm.Player();
    Land* land = gm.GetLand(0);
    GameObject* holder = Instantiate(Resources::Load<GameObject>(content::kDiamondStonePath), land->digGroup.get());
    auto* gem = holder->GetComponentInChildren<Diamond>(true);
    gem->transform()->SetParent(land->digGroup.get(), true);
    gem->transform()->SetPosition(player->transform()->position() + Vector3{0, 0.3f, 0});
    gem->landIdx = 0;
    gem->state = Pickup::State::Normal;
    Destroy(holder);
  }
};

void Build() { examples::StartGameSceneWith<Setup>(); }

bool Green(const Color& c) { return c.g > 0.55f && c.r < 0.45f && c.b < 0.45f; }
bool Orange(const Color& c) { return c.r > 0.8f && c.g > 0.45f && c.g < 0.75f && c.b < 0.25f; }
bool Cyan(const Color& c) { return c.b > 0.6f && c.g > 0.5f && c.r < 0.45f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "mainscreen";
  ex.build = Build;
  ex.frames = kFrames;
  ex.frameChecks = {
      {"the popup's orange ribbon crosses the card's top",
       [](const examples::Frame& f) { return f.Count(100, 650, 440, 720, Orange) > 4000; }},
      {"the green OK button sits at the card's foot",
       [](const examples::Frame& f) { return f.Count(160, 300, 380, 380, Green) > 4000; }},
      {"the picked-up gem flies over the popup",
       [](const examples::Frame& f) { return f.Count(60, 280, 480, 680, Cyan) > 100; }},
  };
  return examples::RunExample(argc, argv, ex);
}
