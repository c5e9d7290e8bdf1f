/*
 * Builds three particle templates and registers their makers by path. All three emit timed bursts
 * from a hemisphere in world space and do not play on awake, so whoever uses one has to start it.
 * Dig and LayerDone throw lit mesh chips that gravity pulls down, while Star_Big shows additive
 * sparkles that drift up and fade, with a texture computed here pixel by pixel.
 */
#include "content/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"

namespace zv::content {
namespace {

// A soft four-pointed star, white so the particle colour tints it.
std::shared_ptr<Texture2D> StarTexture() {
  constexpr int kSize = 64;
  auto t = Texture2D::Create(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Samples pixel centres, mapping 0..63 to about -0.984..0.984, which keeps the star
      // symmetric. Each spike reaches zero at about 0.11 across and 0.91 along its length, so its
      // tips end inside the texture.
      const float u = (float(x) + 0.5f) / kSize * 2 - 1, v = (float(y) + 0.5f) / kSize * 2 - 1;
      const float r = std::sqrt(u * u + v * v);
      // Two thin crossed spikes over a round glow.
      const float spikes = std::max(0.f, 1 - std::abs(u) * 9 - std::abs(v) * 1.1f) +
                           std::max(0.f, 1 - std::abs(v) * 9 - std::abs(u) * 1.1f);
      const float glow = std::max(0.f, 1 - r) * std::max(0.f, 1 - r) * 0.9f;
      // Near the centre both spikes and the glow add up to well over 1, so the sum is clamped
      // before it is turned into a byte.
      const float a = std::clamp(spikes + glow, 0.f, 1.f);
      // The colour is white even where alpha is 0; the shape is carried by alpha alone.
      t->SetPixel32(x, y, {255, 255, 255, uint8_t(a * 255)});
    }
  t->Apply();
  return t;
}

GameObject* MakeDig() {
  GameObject* go = GameObject::CreateTemplate("Dig");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 0.4f;
  ps->main.playOnAwake = false;
  ps->main.worldSpace = true;
  // Chips outlive the 0.4 second duration: the burst comes at 0 and the last chip goes after at
  // most 0.75 seconds. An object removed when the duration ends would cut them off.
  ps->main.startLifetime = {0.45f, 0.75f};
  ps->main.startSpeed = {2.5f, 4.5f};
  ps->main.startSize = {0.1f, 0.2f};
  ps->main.startRotation = {0, 360};
  ps->main.gravityModifier = 1.4f;
  ps->main.maxParticles = 24;
  ps->emission.bursts = {{0.f, 14}};
  ps->shape.shapeType = ParticleSystem::ShapeType::Hemisphere;
  ps->shape.radius = 0.35f;
  ps->overLifetime.sizeEnd = 0.3f;
  ps->overLifetime.rotationSpeed = {-360, 360};
  auto* r = go->AddComponent<ParticleSystemRenderer>();
  // Chips are little boxes in the tile's own material (set by whoever plays it).
  r->renderMode = ParticleSystemRenderer::RenderMode::Mesh;
  // This brown is what the chips show unless whoever plays the effect sets another material.
  r->SetSharedMaterial(Material::Create(ShaderKind::Lit, {0.62f, 0.45f, 0.3f, 1}));
  return go;
}

GameObject* MakeStarBig() {
  GameObject* go = GameObject::CreateTemplate("Star_Big");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 0.6f;
  ps->main.playOnAwake = false;
  ps->main.worldSpace = true;
  ps->main.startLifetime = {0.7f, 1.1f};
  ps->main.startSpeed = {1.2f, 2.6f};
  ps->main.startSize = {0.35f, 0.7f};
  ps->main.startRotation = {0, 90};
  ps->main.startColor = {1.f, 0.93f, 0.45f, 1};
  ps->main.startColor2 = {1.f, 0.75f, 0.25f, 1};
  ps->main.gravityModifier = -0.08f;  // sparkles drift upwards
  ps->main.maxParticles = 32;
  // One play emits 16 sparkles, half the cap of 32, so two overlapping plays still fit. The second
  // burst can live until 0.15 + 1.1 = 1.25 seconds.
  ps->emission.bursts = {{0.f, 10}, {0.15f, 6}};
  ps->shape.shapeType = ParticleSystem::ShapeType::Hemisphere;
  ps->shape.radius = 0.4f;
  ps->overLifetime.colorEnd = {1, 1, 1, 0};
  ps->overLifetime.sizeStart = 0.6f;
  ps->overLifetime.sizeEnd = 1.2f;
  ps->overLifetime.rotationSpeed = {-120, 120};
  ps->overLifetime.drag = 1.5f;
  auto* r = go->AddComponent<ParticleSystemRenderer>();
  auto mat = Material::Create(ShaderKind::Additive);
  mat->SetMainTexture(StarTexture());
  r->SetSharedMaterial(mat);
  return go;
}

// A finished layer: its last stone breaks out across the whole floor of the
// hole, chips thrown up and out in a wide ring (drawn in the layer's own tile
// look, set by whoever plays it).
GameObject* MakeLayerDone() {
  GameObject* go = GameObject::CreateTemplate("LayerDone");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 0.5f;
  ps->main.playOnAwake = false;
  ps->main.worldSpace = true;
  ps->main.startLifetime = {0.7f, 1.1f};
  ps->main.startSpeed = {3.5f, 6.f};
  ps->main.startSize = {0.14f, 0.3f};
  ps->main.startRotation = {0, 360};
  ps->main.gravityModifier = 1.3f;
  ps->main.maxParticles = 48;
  // Chips of the first burst live at least 0.7 seconds, so all 30 are still there when the 14
  // follow at 0.12. The cap of 48 has to stay at or above these 44.
  ps->emission.bursts = {{0.f, 30}, {0.12f, 14}};
  ps->shape.shapeType = ParticleSystem::ShapeType::Hemisphere;
  ps->shape.radius = 2.2f;  // the hole is 5 across
  ps->overLifetime.sizeEnd = 0.4f;
  ps->overLifetime.rotationSpeed = {-540, 540};
  auto* r = go->AddComponent<ParticleSystemRenderer>();
  r->renderMode = ParticleSystemRenderer::RenderMode::Mesh;
  r->SetSharedMaterial(Material::Create(ShaderKind::Lit, {0.62f, 0.45f, 0.3f, 1}));
  return go;
}

}  // namespace

// The makers are passed as functions and not called here. The paths are the lookup keys, so
// renaming one means changing its users too.
void RegisterEffects() {
  Resources::RegisterPrefab("Effects/Dig", MakeDig);
  Resources::RegisterPrefab("Effects/LayerDone", MakeLayerDone);
  Resources::RegisterPrefab("Effects/Star_Big", MakeStarBig);
}

}  // namespace zv::content
