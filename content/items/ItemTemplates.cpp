#include "content/items/ItemTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "game/world/Diamond.h"
#include "game/world/Gold.h"
#include "game/world/Magnet.h"
#include "game/world/Mine.h"
#include "game/world/RotateItem.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

// Reach of a gem, gold piece or magnet, from the character's feet, in units:
// a character standing on the neighbouring tile (one unit away) takes it, so a
// piece never has to be chased into a corner.
constexpr float kPickupDistance = 1.2f;
constexpr float kItemMass = 0.6f;  // kg

// A released item: hidden (no collider, kinematic body) until its tile is dug.
// The tile pushes with 150 N for one 0.02 s physics step: at 0.6 kg that is
// 5 m/s, a hop of about a unit out of the tile; drag lets it settle and fall
// asleep soon.
void MakeLoose(GameObject& go, float mass, float radius = 0.5f) {
  go.SetLayer(WorldLayers::Item);
  auto* sphere = go.AddComponent<SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetFriction(0.8f);
  sphere->SetBounciness(0.15f);
  sphere->SetEnabled(false);
  auto* body = go.AddComponent<RigidBody>();
  body->SetMass(mass);
  body->SetDrag(0.6f);
  body->SetAngularDrag(0.8f);
  body->SetIsKinematic(true);
}

void SetMesh(GameObject& go, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> mat) {
  go.AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
  go.AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(mat));
}

// The sparkle a gem or gold piece gives off when its tile is dug.
ParticleSystem* AddSparkle(GameObject& piece, Color a, Color b) {
  GameObject* fx = GameObject::Create("Effect", piece.transform());
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->main.duration = 0.5f;
  ps->main.playOnAwake = false;
  ps->main.worldSpace = true;
  ps->main.startLifetime = {0.4f, 0.7f};
  ps->main.startSpeed = {0.8f, 1.6f};
  ps->main.startSize = {0.08f, 0.16f};
  ps->main.startColor = a;
  ps->main.startColor2 = b;
  ps->main.maxParticles = 16;
  ps->emission.bursts = {{0.f, 12}};
  ps->shape.shapeType = ParticleSystem::ShapeType::Sphere;
  ps->shape.radius = 0.3f;
  ps->overLifetime.colorEnd = {1, 1, 1, 0};
  fx->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Additive));
  return ps;
}

GameObject* MakeMine() {
  GameObject* go = GameObject::CreateTemplate("Mine");
  // An ore chunk: a coarse twenty-faced rock. Its materials come from its land.
  SetMesh(*go, Primitives::MakeSphere(0.5f, 0), Material::DefaultLit());
  MakeLoose(*go, kItemMass);
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  trail->startWidth = 0.12f;
  trail->startColor = {1.f, 0.95f, 0.6f, 0.9f};
  trail->endColor = {1.f, 0.95f, 0.6f, 0.f};
  trail->SetEnabled(false);  // only while magnetic
  auto* mine = go->AddComponent<Mine>();
  mine->SetEnabled(false);  // a hidden mine needs no per-frame step; release switches it on
  return go;
}

// The look of the piece a holder keeps: its model at `scale` inside the holder,
// and the radius of the ball it rolls on, in the model's units.
struct PieceLook {
  std::shared_ptr<const Mesh> mesh;
  float scale;
  float radius;
  Color color, sparkle;
};

// A holder: a crust of rock (the renderer the land re-colours) with the piece inside.
template <class Piece>
GameObject* MakeHolder(const char* name, const char* pieceName, PieceLook look) {
  GameObject* holder = GameObject::CreateTemplate(name);
  SetMesh(*holder, Primitives::MakeBox({0.7f, 0.5f, 0.7f}), Material::DefaultLit());
  GameObject* piece = GameObject::Create(pieceName, holder->transform());
  piece->transform()->SetLocalScale(vec3::one * look.scale);
  SetMesh(*piece, std::move(look.mesh), Material::Create(ShaderKind::Lit, look.color));
  MakeLoose(*piece, kItemMass, look.radius);
  auto* p = piece->AddComponent<Piece>();
  p->pickupDistance = kPickupDistance;
  p->effect = AddSparkle(*piece, look.sparkle, {1, 1, 1, 1});
  return holder;
}

GameObject* MakeDiamondStone() {
  // A gem: a faceted stone in bright cyan.
  return MakeHolder<Diamond>(
      "DiamondStone", "Diamond",
      {Primitives::MakeSphere(0.5f, 0), 1.f, 0.5f, {0.25f, 0.85f, 1.f, 1}, {0.6f, 0.95f, 1.f, 1}});
}

GameObject* MakeGoldStone() {
  // A gold bar modelled big: the dug tile sets the released bar to a quarter
  // scale (0.6 units long, a little longer than a gem), and it flies to the
  // coin counter at 1.25 to 5 times its model, where a small model would be a
  // speck. It rolls on a ball as high as the bar, so it lies on the floor.
  return MakeHolder<Gold>(
      "GoldStone", "Gold",
      {Primitives::MakeBox({2.4f, 1.35f, 1.65f}), 1 / 3.f, 0.675f, {1.f, 0.8f, 0.15f, 1}, {1.f, 0.9f, 0.4f, 1}});
}

GameObject* MakeMagnet() {
  GameObject* go = GameObject::CreateTemplate("Magnet");
  MakeLoose(*go, kItemMass);
  auto* magnet = go->AddComponent<Magnet>();
  magnet->pickupDistance = kPickupDistance;
  // A red horseshoe with steel tips, spinning slowly to catch the eye. The
  // model spins, not the body, so physics keeps its own rotation.
  GameObject* model = GameObject::Create("Model", go->transform());
  model->AddComponent<RotateItem>()->rotationSpeed = 90.f;
  auto red = Material::Create(ShaderKind::Lit, {0.9f, 0.15f, 0.15f, 1});
  auto steel = Material::Create(ShaderKind::Lit, {0.8f, 0.82f, 0.86f, 1});
  struct Part {
    Vector3 pos, size;
    bool tip;
  };
  for (const Part& part :
       {Part{{0, -0.3f, 0}, {0.8f, 0.2f, 0.25f}, false}, Part{{-0.3f, 0.05f, 0}, {0.2f, 0.5f, 0.25f}, false},
        Part{{0.3f, 0.05f, 0}, {0.2f, 0.5f, 0.25f}, false}, Part{{-0.3f, 0.38f, 0}, {0.2f, 0.16f, 0.25f}, true},
        Part{{0.3f, 0.38f, 0}, {0.2f, 0.16f, 0.25f}, true}}) {
    GameObject* piece = GameObject::Create("Part", model->transform());
    piece->transform()->SetLocalPosition(part.pos);
    SetMesh(*piece, Primitives::MakeBox(part.size), part.tip ? steel : red);
  }
  return go;
}

GameObject* MakeMonumentMine() {
  // One brick of a monument statue; the statue colours and scales it.
  GameObject* go = GameObject::CreateTemplate("MinePosition");
  SetMesh(*go, Primitives::Get(PrimitiveType::Box), Material::DefaultLit());
  return go;
}

}  // namespace

void RegisterItemTemplates() {
  Resources::RegisterPrefab(kMinePath, MakeMine);
  Resources::RegisterPrefab(kDiamondStonePath, MakeDiamondStone);
  Resources::RegisterPrefab(kGoldStonePath, MakeGoldStone);
  Resources::RegisterPrefab(kMagnetPath, MakeMagnet);
  Resources::RegisterPrefab(kMonumentMinePath, MakeMonumentMine);
}

}  // namespace zv::content
