// The hatching popup at its reveal: land 1's egg has shaken, swelled and
// flashed, and the gleam fox stands where it was in the glow, the egg shrunk
// away; the result panel and the buy buttons wait hidden until the hatch ends.
#include "engine/core/GameObject.h"
#include "examples/ExampleRunner.h"
#include "examples/GameSceneExample.h"
#include "game/ui/PetEggOutcome.h"

using namespace zv;

namespace {

constexpr int kGleamFox = 5;

void Show() {
  GameObject* pop = GameObject::Find("PetSystem")->transform()->Find("Canvas/PetEggOutcome")->gameObject();
  pop->SetActive(true);
  pop->GetComponent<PetEggOutcome>()->StartAniamtion(kGleamFox);
}

bool Orange(const Color& c) { return c.r > 0.55f && c.g < 0.62f * c.r && c.b < 0.35f * c.r; }
bool Green(const Color& c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.45f; }
bool Pink(const Color& c) { return c.r > 0.85f && c.g > 0.35f && c.g < 0.5f && c.b > 0.55f && c.b < 0.7f; }
bool Glow(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.6f; }

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "pethatch";
  ex.build = [] { examples::StartGameSceneAndShow(Show); };
  // The reveal comes 4.6 s into the hatch; 0.4 s later the egg has all but shrunk away.
  ex.frames = 2 + static_cast<int>((PetEggOutcome::REVEAL_AT + 0.4f) * 60.f);
  ex.frameChecks = {
      {"the gleam fox stands where the egg was",
       [](const examples::Frame& f) { return f.Count(140, 425, 400, 685, Orange) > 2500; }},
      {"in the flash's glow round it",
       [](const examples::Frame& f) { return f.Count(85, 500, 135, 610, Glow) > 1500; }},
      {"the result and its buy buttons wait hidden",
       [](const examples::Frame& f) {
         return f.Count(0, 0, 540, 960, Green) < 200 && f.Count(0, 0, 540, 960, Pink) < 200;
       }},
  };
  return examples::RunExample(argc, argv, ex);
}
