// The eight lands' pet stages, each the whole picture its camera films: six
// pets in two rows of three, the cells the pet screens cut their pictures
// from. Land 1 at the top left, land 8 at the bottom right.
#include <cmath>
#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/ui/PetInShopAnimation.h"
#include "game/ui/PetSystem.h"

using namespace zv;

namespace {

constexpr float kUsedWidth = 0.78f;                     // three cells of 0.26 of the texture's width
constexpr Vector2 kPicture{520, 520 / kUsedWidth / 2};  // canvas units: the used part, 1024 x 512 texels

// The centre of land `land`'s picture, in canvas units from the screen's middle.
Vector2 PictureAt(int land) { return {land % 2 == 0 ? -270.f : 270.f, 600.f - 400.f * float(land / 2)}; }

void Show() {
  auto* system = GameObject::Find("PetSystem")->GetComponent<PetSystem>();
  Transform* canvas = system->transform()->Find("Canvas");
  for (int land = 0; land < 8; ++land) {
    GameObject* go = content::ui::Rect(("Stage" + std::to_string(land + 1)).c_str(), canvas, {0.5f, 0.5f},
                                       PictureAt(land), kPicture);
    auto* image = go->AddComponent<RawImage>();
    image->SetTexture(system->Stage(land)->texture());
    image->uvRect = {0, 0, kUsedWidth, 1};
  }
  system->WatchStages(true);
}

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "petstages";
  ex.build = [] { examples::StartGameSceneAndShow(Show); };
  ex.frames = 12;
  // Every cell of every stage holds a pet: a good share of its pixels differ
  // from the backdrop (read at the picture's corner, where no pet stands).
  for (int land = 0; land < 8; ++land) {
    const Vector2 c = PictureAt(land) * 0.5f + Vector2{270, 480}, size = kPicture * 0.5f;
    const Vector2 corner = c - size * 0.5f + Vector2{2, 2};
    for (int cell = 0; cell < 6; ++cell) {
      const float x0 = corner.x - 2 + size.x / 3 * float(cell % 3), y0 = corner.y - 2 + size.y / 2 * float(cell / 3);
      ex.frameChecks.push_back(
          {"land " + std::to_string(land + 1) + ", cell " + std::to_string(cell + 1) + " holds a pet",
           [=](const examples::Frame& f) {
             const Color back = f.At(int(corner.x), int(corner.y));
             auto pet = [back](const Color& p) {
               return std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 0.25f;
             };
             return f.Count(x0 + 4, y0 + 4, x0 + size.x / 3 - 4, y0 + size.y / 2 - 4, pet) > 600;
           }});
    }
  }
  return examples::RunExample(argc, argv, ex);
}
