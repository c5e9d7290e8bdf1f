#include "content/world/LandLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace zv::content {
namespace {

// Earthy layers and a bright ore of its own per land; the ore colours are
// spread around the colour wheel so neighbouring lands never look alike.
constexpr std::array<LandPalette, 8> kPalettes = {{
    {{0.46f, 0.74f, 0.36f, 1}, {0.80f, 0.62f, 0.42f, 1}, {0.66f, 0.48f, 0.31f, 1}, {0.95f, 0.25f, 0.22f, 1}},
    {{0.62f, 0.80f, 0.38f, 1}, {0.86f, 0.74f, 0.50f, 1}, {0.72f, 0.58f, 0.36f, 1}, {1.00f, 0.60f, 0.10f, 1}},
    {{0.90f, 0.82f, 0.56f, 1}, {0.93f, 0.80f, 0.55f, 1}, {0.82f, 0.66f, 0.40f, 1}, {0.98f, 0.90f, 0.15f, 1}},
    {{0.36f, 0.62f, 0.40f, 1}, {0.62f, 0.58f, 0.52f, 1}, {0.48f, 0.45f, 0.40f, 1}, {0.25f, 0.90f, 0.35f, 1}},
    {{0.88f, 0.92f, 0.96f, 1}, {0.70f, 0.78f, 0.86f, 1}, {0.55f, 0.63f, 0.72f, 1}, {0.15f, 0.85f, 0.95f, 1}},
    {{0.76f, 0.48f, 0.32f, 1}, {0.80f, 0.46f, 0.32f, 1}, {0.64f, 0.34f, 0.24f, 1}, {0.25f, 0.45f, 1.00f, 1}},
    {{0.48f, 0.42f, 0.62f, 1}, {0.56f, 0.50f, 0.64f, 1}, {0.42f, 0.37f, 0.50f, 1}, {0.70f, 0.30f, 0.95f, 1}},
    {{0.30f, 0.30f, 0.34f, 1}, {0.42f, 0.40f, 0.44f, 1}, {0.30f, 0.29f, 0.33f, 1}, {1.00f, 0.40f, 0.75f, 1}},
}};

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A second cue beside the colour, for players who cannot tell the ores'
// colours apart: each land's ore carries its own marking (white where the ore
// colour shows, dark where the marking is). 1 stripes, 2 dots, 3 checks,
// 4 diagonal stripes, 5 rings, 6 a cross, 7 zigzags, 8 a grid.
bool Marked(int land, float u, float v) {
  constexpr float kPi = 3.14159265f;
  const float cu = u - 0.5f, cv = v - 0.5f;
  switch (land) {
    case 0:
      return std::fmod(v * 4.f, 1.f) < 0.35f;
    case 1:
      return std::hypot(std::fmod(u * 3.f, 1.f) - 0.5f, std::fmod(v * 3.f, 1.f) - 0.5f) < 0.22f;
    case 2:
      return (static_cast<int>(u * 4.f) + static_cast<int>(v * 4.f)) % 2 == 0;
    case 3:
      return std::fmod((u + v) * 3.f, 1.f) < 0.35f;
    case 4:
      return std::fmod(std::hypot(cu, cv) * 6.f, 1.f) < 0.35f;
    case 5:
      return std::abs(cu) < 0.1f || std::abs(cv) < 0.1f;
    case 6:
      return std::abs(std::fmod(v * 3.f + 0.15f * std::sin(u * 6.f * kPi), 1.f)) < 0.3f;
    default:
      return std::fmod(u * 4.f, 1.f) < 0.2f || std::fmod(v * 4.f, 1.f) < 0.2f;
  }
}

std::shared_ptr<Texture2D> MarkingTexture(int land) {
  constexpr int kSize = 64;
  auto t = Texture2D::Create(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
      const uint8_t c = Marked(land, u, v) ? 70 : 255;
      t->SetPixel32(x, y, {c, c, c, 255});
    }
  t->Apply();
  return t;
}

// Two layers' bands, dark (the even layer below) under light (the odd one),
// repeated up the wall pieces, one repeat per unit of height.
std::shared_ptr<Texture2D> LayerStripes(const LandPalette& p) {
  auto t = Texture2D::Create(1, 2);
  t->SetPixel(0, 0, p.dark);
  t->SetPixel(0, 1, p.light);
  t->wrapMode = TextureWrapMode::Repeat;
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

// The progress bar's fill: the land's ore colour, lighter towards the top.
std::shared_ptr<Texture2D> ProgressTexture(const LandPalette& p) {
  constexpr int kW = 64, kH = 16;
  auto t = Texture2D::Create(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) t->SetPixel(x, y, Scaled(p.mine, 0.8f + 0.3f * static_cast<float>(y) / kH));
  t->Apply();
  return t;
}

// The land's mine icon: a cut stone in the ore colour (lit crown, shaded
// pavilion) with the land's marking and a dark rim, on a clear background.
bool InGem(float x, float y) {  // x, y in -1..1, y up
  if (y >= 0.25f && y <= 0.7f) return std::abs(x) <= 0.9f - (y - 0.25f) * 0.9f;
  if (y >= -0.85f && y < 0.25f) return std::abs(x) <= 0.9f * (y + 0.85f) / 1.1f;
  return false;
}

std::shared_ptr<Texture2D> MineIconTexture(int land) {
  constexpr int kSize = 64;
  constexpr float kRim = 1.15f;  // the rim: inside the stone but outside the stone grown by this
  const LandPalette& p = kPalettes[static_cast<size_t>(land)];
  auto t = Texture2D::Create(kSize, kSize);
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const float u = (static_cast<float>(px) + 0.5f) / kSize, v = (static_cast<float>(py) + 0.5f) / kSize;
      const float x = 2.f * u - 1.f, y = 2.f * v - 1.f;
      Color c{0, 0, 0, 0};
      if (InGem(x, y)) {
        const float shade = y >= 0.25f ? 1.25f : (x > 0.f ? 0.8f : 1.f);
        c = Scaled(p.mine, Marked(land, u, v) ? 0.55f * shade : shade);
        c = {std::min(c.r, 1.f), std::min(c.g, 1.f), std::min(c.b, 1.f), 1.f};
        if (!InGem(x * kRim, (y + 0.075f) * kRim - 0.075f)) c = {0.12f, 0.1f, 0.1f, 1};
      }
      t->SetPixel(px, py, c);
    }
  t->Apply();
  return t;
}

// The tiles' surface, shared by every tile look so that all tiles still draw
// together: four pictures of 64 x 64 in a 2 x 2 atlas (the tile picks one):
// the whole stone, then more and more cracked as the tiles around it are dug.
// Each is a grainy face with a darker bevel, so every tile reads as a block.
float Grain(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffu) / 255.f;
}

void DrawCrack(Texture2D& t, int cellX, int cellY, int seed) {
  constexpr int kCell = 64;
  float x = 16.f + 32.f * Grain(seed, 1), y = 16.f + 32.f * Grain(seed, 2);
  float angle = 6.2831853f * Grain(seed, 3);
  for (int step = 0; step < 40; ++step) {
    angle += 0.9f * (Grain(seed, 10 + step) - 0.5f);
    x += std::cos(angle);
    y += std::sin(angle);
    if (x < 3 || y < 3 || x > kCell - 4 || y > kCell - 4) break;
    for (int d = 0; d < 2; ++d) {  // two pixels wide: still a line once the tile is small on screen
      const int px = cellX * kCell + static_cast<int>(x) + d, py = cellY * kCell + static_cast<int>(y);
      t.SetPixel(px, py, {0.38f, 0.38f, 0.38f, 1});
    }
  }
}

std::shared_ptr<Texture2D> TileSurface() {
  static const std::shared_ptr<Texture2D> texture = [] {
    constexpr int kCell = 64;
    auto t = Texture2D::Create(2 * kCell, 2 * kCell);
    for (int y = 0; y < 2 * kCell; ++y)
      for (int x = 0; x < 2 * kCell; ++x) {
        const int cx = x % kCell, cy = y % kCell;
        const int edge = std::min({cx, cy, kCell - 1 - cx, kCell - 1 - cy});
        // Coarse flecks over fine grain, lighter on the face than at the bevel.
        float v = 0.9f + 0.1f * Grain(x / 4, y / 4) - 0.06f * Grain(x, y);
        if (edge < 5) v *= 0.78f + 0.035f * static_cast<float>(edge);
        t->SetPixel(x, y, {v, v, v, 1});
      }
    // Picture s (cells left to right, then up) carries the cracks of those before it and more.
    const int cracksUpTo[4] = {0, 2, 4, 7};
    for (int s = 1; s < 4; ++s)
      for (int c = 0; c < cracksUpTo[s]; ++c) DrawCrack(*t, s % 2, s / 2, c);
    t->Apply();
    return t;
  }();
  return texture;
}

void RegisterMaterial(const std::string& path, Color color, std::shared_ptr<Texture2D> texture = nullptr) {
  Resources::Register<Material>(path, [path, color, texture] {
    auto m = Material::Create(ShaderKind::Lit, color);
    m->name = path;
    if (texture) m->SetMainTexture(texture);
    return m;
  });
}

}  // namespace

const LandPalette& PaletteOf(int landIdx) { return kPalettes[static_cast<size_t>(landIdx & 7)]; }

void RegisterLandLooks() {
  for (int land = 0; land < 8; ++land) {
    const LandPalette& p = kPalettes[static_cast<size_t>(land)];
    const std::string root = "Entities/Materials/Land" + std::to_string(land + 1) + "/";
    RegisterMaterial(root + "PlaneLight", p.light);
    RegisterMaterial(root + "PlaneDark", p.dark);
    // The wall pieces stand for finished layers that are not made: their
    // stripes continue the layers' own light and dark bands.
    RegisterMaterial(root + "Plane", {1, 1, 1, 1}, LayerStripes(p));
    // Tiles a little brighter than the layer's side walls, so the 5 x 5 grid reads.
    RegisterMaterial(root + "TileLight", Scaled(p.light, 1.12f), TileSurface());
    RegisterMaterial(root + "TileDark", Scaled(p.dark, 1.14f), TileSurface());
    auto marking = MarkingTexture(land);
    RegisterMaterial(root + "MineLight", p.mine, marking);
    RegisterMaterial(root + "MineDark", Scaled(p.mine, 0.45f), marking);
    RegisterMaterial(root + "MineBlink", Scaled(p.mine, 1.15f), marking);
    RegisterMaterial(root + "MainLand", p.ground);
    RegisterMaterial(root + "TileSurface", Scaled(p.ground, 0.92f));
    const std::string sprite = "UI/land" + std::to_string(land + 1) + "/progress";
    Resources::Register<Sprite>(sprite, [p] { return Sprite::Create(ProgressTexture(p)); });
    // Half a unit wide over the trading sites.
    const std::string icon = "UI/land" + std::to_string(land + 1) + "/mine_icon";
    Resources::Register<Sprite>(icon, [land] {
      return Sprite::Create(MineIconTexture(land), {0, 0, 64, 64}, {0.5f, 0.5f}, 128.f);
    });
  }
  RegisterMaterial("Entities/Materials/Diamond", {0.55f, 0.85f, 1.0f, 1});
  RegisterMaterial("Entities/Materials/Gold", {1.0f, 0.80f, 0.25f, 1});
}

}  // namespace zv::content
