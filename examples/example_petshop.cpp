// Land 1's pet shop: its six pets in two rows of three, each a cell of the
// land's pet stage filmed into a texture, with its buff, chance and rarity
// badge; the egg for an advertisement (LOADING while none is ready) and for 10 gems.
#include <string>

#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"

using namespace zv;

namespace {

void Show() {
  Profile::Instance()->SetGem(10);
  GameObject::Find("PetSystem")->transform()->Find("Canvas/PetShop")->gameObject()->SetActive(true);
}

bool Backdrop(const Color& c) { return c.g > 0.75f && c.g > c.r && c.g > c.b && c.r > 0.55f; }
bool Fur(const Color& c) { return !Backdrop(c) && c.r + c.g + c.b < 1.9f; }
bool Orange(const Color& c) { return c.r > 0.55f && c.g < 0.62f * c.r && c.b < 0.35f * c.r; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "petshop";
  ex.build = [] { examples::StartGameSceneAndShow(Show, [] { LandProfile::Instance()->SetUnlockRemain(0, 1, 0); }); };
  ex.frames = 20;
  // The six pictures, two rows of three (frame units from the bottom left, 130 square).
  for (int slot = 0; slot < 6; ++slot) {
    const float x0 = 50.f + 155.f * float(slot % 3), y0 = 590.f - 230.f * float(slot / 3), x1 = x0 + 130, y1 = y0 + 130;
    const std::string which = "picture " + std::to_string(slot + 1);
    ex.frameChecks.push_back({which + " shows its pet before the stage's backdrop", [=](const examples::Frame& f) {
                                return f.Count(x0, y0, x1, y1, Fur) > 1200 && f.Count(x0, y0, x1, y1, Backdrop) > 5000;
                              }});
    // Feet down: the legs and body, the most of the pet, in the lower half
    // (the upper half's top left holds the rarity badge, which is left out).
    ex.frameChecks.push_back({which + " stands upright", [=](const examples::Frame& f) {
                                const int upper =
                                    f.Count(x0, y0 + 65, x1, y1 - 25, Fur) + f.Count(x0 + 65, y1 - 25, x1, y1, Fur);
                                return f.Count(x0, y0, x1, y0 + 65, Fur) > upper;
                              }});
  }
  // Each picture is its own pet's cell: the copper pup (second row's first)
  // and the gleam fox (its last) are orange, the pebble mole (first) is not.
  ex.frameChecks.push_back({"the pictures are the pets' own cells", [](const examples::Frame& f) {
                              return f.Count(50, 590, 180, 720, Orange) < 50 &&
                                     f.Count(50, 360, 180, 490, Orange) > 250 &&
                                     f.Count(360, 360, 490, 490, Orange) > 500;
                            }});
  return examples::RunExample(argc, argv, ex);
}
