// A new player's first full basket in land 1: the first tile is dug, the
// basket is full, and the guidance arrows lie on the ground from the player
// to the counter, their yellow chevrons scrolling towards it.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

class Setup : public Component {
 public:
  int frame = 0;
  void Update() override {
    ++frame;
    Player* player = GameManager::Instance()->Player();
    Land* land = GameManager::Instance()->GetLand(0);
    if (!player || !land) return;
    if (frame == 2) {
      // The first tile dug by the player's own hand (the guidance to it is then done).
      for (DigTile* tile : land->CurrentPlane()->gameObject()->GetComponentsInChildren<DigTile>())
        if (auto* body = player->gameObject()->GetComponentInChildren<Collider>()) {
          tile->TriggerDig(*body);
          break;
        }
    }
    if (frame == 4) {
      // Back on the ground right of the hole with a full basket.
      player->transform()->SetPosition(land->transform()->position() + Vector3{3.5f, 0.5f, -3.5f});
      player->transform()->SetEulerAngles({0, -60, 0});
      player->AddMine(player->GetMineMax());
      player->onCollectMine();  // the basket is full: the game says so
    }
  }
};

void Build() { examples::StartGameSceneWith<Setup>(); }

bool Chevron(const Color& c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.95f && c.b < 0.35f; }

}  // namespace

int main(int argc, char** argv) {
  return examples::RunExample(
      argc, argv,
      {.name = "guidance",
       .build = Build,
       .frames = 40,
       .frameChecks = {
           examples::MoreThan("yellow chevrons lie on the ground between the player and the counter on the left",
                              {0, 190, 240, 255}, Chevron, 1500),
           examples::FewerThan("no arrow leads the other way, to the right of the player", {330, 150, 540, 300},
                               Chevron, 30),
       }});
}
