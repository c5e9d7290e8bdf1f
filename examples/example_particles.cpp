// Particles, trails and world text: the game's own "Dig" effect (chips in a
// blue stone tile's material) and "Star_Big" sparkles played through the effect
// pool, a trail behind a ball circling the tiles, and a label standing over them.
#include <cmath>

#include "content/Effects.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "examples/ExampleRunner.h"
#include "game/fx/EffectManager.h"

using namespace zv;

namespace {

// Circles the centre once every two seconds.
class Orbit : public Component {
 public:
  float angle = 0;
  // Each call turns by a fixed pi/60 whatever time has passed, so the speed follows the frame
  // count: 120 calls make one lap. The path is an ellipse about (0, 0.8, 1.5), 2.2 units to either
  // side and 1.2 in depth.
  void Update() override {
    angle += 3.14159265f / 60.f;
    transform()->SetPosition({std::sin(angle) * 2.2f, 0.8f, 1.5f + std::cos(angle) * 1.2f});
  }
};

void Build() {
  // The effects are registered first because they are played by name further down.
  content::RegisterEffects();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->fieldOfView = 45;
  cam->transform()->SetPosition({0, 7.f, -4.f});
  cam->transform()->SetEulerAngles({50, 0, 0});

  auto grass = Material::Create(ShaderKind::Lit, {0.45f, 0.8f, 0.35f, 1});
  auto dirt = Material::Create(ShaderKind::Lit, {0.62f, 0.45f, 0.3f, 1});
  GameObject* tiles = GameObject::Create("Tiles");
  for (int x = -2; x <= 2; ++x)
    for (int z = 0; z <= 4; ++z) {
      // Only zero or non-zero matters here, so negative x keeps the chequer pattern: x = -2, z = 1
      // gives -1 and picks grass.
      GameObject* t = Primitives::Create(PrimitiveType::Box, "Tile", tiles->transform(), (x + z) % 2 ? grass : dirt);
      // Centred half a unit down, the one-unit-high boxes have their tops at y = 0, the height the
      // effects and the ball are placed against.
      t->transform()->SetPosition({float(x), -0.5f, float(z)});
      t->transform()->SetLocalScale({0.96f, 1, 0.96f});
    }
  EffectManager* fx = EffectManager::Instance();
  auto stone = Material::Create(ShaderKind::Lit, {0.35f, 0.55f, 0.95f, 1});
  fx->PlayEffectInPool("Dig", tiles->transform(), {-1, 0, 1}, stone);
  fx->PlayEffectInPool("Star_Big", tiles->transform(), {1, 0.2f, 2}, nullptr);

  GameObject* ball = Primitives::Create(PrimitiveType::Sphere, "Ball", nullptr,
                                        Material::Create(ShaderKind::Lit, {0.95f, 0.35f, 0.35f, 1}));
  ball->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
  ball->AddComponent<Orbit>();
  auto* trail = ball->AddComponent<TrailRenderer>();
  // Half a second is 30 steps of Orbit, a quarter of a lap.
  trail->time = 0.5f;
  trail->startWidth = 0.3f;
  trail->startColor = {1, 0.9f, 0.4f, 1};
  trail->endColor = {1, 0.5f, 0.2f, 0};

  GameObject* sign = GameObject::Create("Sign");
  sign->transform()->SetPosition({0, 1.2f, 5.f});
  // The same 50 degree pitch as the camera's, so the text faces the view squarely.
  sign->transform()->SetEulerAngles({50, 0, 0});
  auto* label = sign->AddComponent<TextMesh>();
  label->SetText("DEPTH 10");
  label->SetFontSize(0.45f);
  label->SetFont(Font::DefaultBold());
  label->outlineWidth = 0.2f;
}

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "particles";
  ex.build = Build;
  // By then the ball has turned about 54 degrees (18 x 3), to roughly x = 1.8, z = 2.2.
  ex.frames = 18;
  auto sparkle = [](const Color& c) { return c.r > 0.9f && c.g > 0.8f && c.b < 0.75f; };
  auto white = [](const Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
  // The stone's 0.95 blue against 0.35 red and 0.55 green passes with room for shading: dimmed
  // evenly to 0.6 it is 0.57 against 0.21 and 0.33.
  auto chip = [](const Color& c) { return c.b > c.r + 0.3f && c.b > c.g + 0.15f; };  // only chips are this blue
  ex.frameChecks = {
      {"golden sparkles rise over the right tile",
       [=](const examples::Frame& f) { return f.Count(280, 400, 540, 660, sparkle) > 30; }},
      {"the label reads in white over the tiles",
       [=](const examples::Frame& f) { return f.Count(120, 790, 420, 890, white) > 300; }},
      {"stone chips fly out of the left tile",
       [=](const examples::Frame& f) { return f.Count(0, 250, 270, 650, chip) > 20; }},
  };
  return examples::RunExample(argc, argv, ex);
}
