// Meshes and materials: the procedural primitives under the sun, a ring
// sprite lit for three quarters of its arc ("_Arc2"), a statue cut at half height
// ("_Depth"), a checker texture tiled and offset, and an unlit swatch.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "examples/ExampleRunner.h"

using namespace zv;

namespace {

std::shared_ptr<Texture2D> Checker() {
  auto t = Texture2D::Create(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      t->SetPixel32(x, y, (x + y) % 2 ? Color32{255, 255, 255, 255} : Color32{60, 60, 70, 255});
  t->filterMode = FilterMode::Point;
  t->wrapMode = TextureWrapMode::Repeat;
  t->Apply();
  return t;
}

GameObject* Place(PrimitiveType type, Vector3 at, Color color, Vector3 scale = {1, 1, 1}) {
  GameObject* go = Primitives::Create(type, "", nullptr, Material::Create(ShaderKind::Lit, color));
  go->transform()->SetPosition(at);
  go->transform()->SetLocalScale(scale);
  return go;
}

void Build() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->fieldOfView = 50;
  cam->transform()->SetPosition({0, 5.5f, -9.5f});
  cam->transform()->SetEulerAngles({22, 0, 0});

  Place(PrimitiveType::Box, {0, -0.25f, 2}, {0.55f, 0.78f, 0.42f, 1}, {12, 0.5f, 12});  // the ground
  Place(PrimitiveType::Box, {-3, 0.5f, 0}, {0.92f, 0.33f, 0.30f, 1});
  Place(PrimitiveType::Sphere, {-1, 0.5f, 0}, {0.30f, 0.52f, 0.92f, 1});
  Place(PrimitiveType::Capsule, {1, 1, 0}, {0.98f, 0.80f, 0.25f, 1});
  Place(PrimitiveType::Cylinder, {3, 1, 0}, {0.62f, 0.42f, 0.85f, 1});

  // A statue drawn solid up to object height 0 (its middle), a ghost above.
  GameObject* statue = Place(PrimitiveType::Capsule, {-2, 1.5f, 3.5f}, {0.85f, 0.55f, 0.35f, 1}, {1.5f, 1.5f, 1.5f});
  statue->GetComponent<MeshRenderer>()->material()->SetFloat("_Depth", 0.f);

  // A checker box, tiled 3 x 3 and shifted half a square.
  GameObject* crate = Place(PrimitiveType::Box, {2, 0.75f, 3.5f}, {1, 1, 1, 1}, {1.5f, 1.5f, 1.5f});
  Material* m = crate->GetComponent<MeshRenderer>()->material();
  m->SetMainTexture(Checker());
  m->SetMainTextureScale({3, 3});
  m->SetMainTextureOffset({0.5f / 8, 0});

  // The ring of an unlock pad: a sprite lit for 270 of its 360 degrees, standing up.
  auto ringMat = Material::Create(ShaderKind::Ring, {1.0f, 0.85f, 0.2f, 1});
  ringMat->SetFloat("_Arc2", 270.f);
  GameObject* ring = GameObject::Create("Ring");
  auto* sprite = ring->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::Create(Texture2D::whiteTexture(), {0, 0, 4, 4}, {0.5f, 0.5f}, 4.f / 3.f));  // 3 x 3 units
  sprite->SetSharedMaterial(ringMat);
  ring->transform()->SetPosition({0, 2.6f, 5});
  ring->transform()->SetEulerAngles({30, 0, 0});

  // An unlit swatch of pure magenta: its colour must come out exactly.
  GameObject* swatch =
      Primitives::Create(PrimitiveType::Quad, "Swatch", nullptr, Material::Create(ShaderKind::Unlit, {1, 0, 1, 1}));
  swatch->transform()->SetPosition({-3.2f, 3.6f, 6});
  swatch->transform()->SetEulerAngles({30, 0, 0});
}

}  // namespace

int main(int argc, char** argv) {
  examples::Example ex;
  ex.name = "meshes";
  ex.build = Build;
  ex.frames = 10;
  auto sky = [](const Color& c) { return c.b >= c.g && c.g >= c.r && c.b > c.r + 0.15f; };
  auto yellow = [](const Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; };
  auto grey = [](const Color& c) { return std::abs(c.r - c.b) < 0.15f && c.r > 0.3f && c.r < 0.75f; };
  ex.checks = {
      {{270, 930}, "the sky at the top is light blue", sky},
      {{50, 755}, "the unlit swatch is exactly magenta", examples::Near({1, 0, 1, 1}, 0.02f)},
      {{362, 673}, "the ring is lit on its right (inside the 270 degrees)", yellow},
      {{203, 740}, "the ring is dim on its upper left (past the 270 degrees)", grey},
      {{270, 673}, "the sky shows through the ring's hole", sky},
      {{175, 375}, "the sphere is blue", examples::Mostly(2)},
      {{365, 420}, "the capsule's sunlit side is bright yellow", yellow},
      {{15, 370}, "the box is red", examples::Mostly(0)},
      {{120, 510}, "the statue is solid below its cut", examples::Mostly(0)},
      {{270, 100}, "the ground is green", examples::Mostly(1)},
  };
  return examples::RunExample(argc, argv, ex);
}
