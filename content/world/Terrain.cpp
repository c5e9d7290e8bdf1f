#include "content/world/Terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "content/world/LandLooks.h"
#include "content/world/LandScene.h"
#include "content/world/LandTemplates.h"
#include "content/world/SceneBits.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "game/world/Land.h"
#include "game/world/LockedLandCover.h"

namespace zv::content {
namespace {

constexpr int kLands = 8;
constexpr float kPlotHalf = 13.f;  // a plot is 26 x 26
constexpr float kLastPlot = kLandSpacing * (kLands - 1);
// The country lies this far under a plot's ground (0.5): hidden under an open
// plot, a low step up onto it where the plot meets the country.
constexpr float kCountry = 0.3f;
constexpr float kRiver = -2.2f;          // the water's surface in a gap (a locked bridge waits under it)
constexpr float kRiverHalf = 2.2f;       // half the water's width
constexpr float kBankTop = 4.f;          // half the gap: the bank climbs from the water to the plots' edges
constexpr float kCutZ = -kHoleHalf;      // the cut face: the plane of the shafts' near walls
constexpr float kEarthBottom = -6000.f;  // below the deepest layer a week of play reaches

// Colours are picked from a small palette texture (one texel per colour, no
// filtering): the whole country is one mesh with one material.
constexpr int kGrass = 0, kGrassDark = 8, kSoil = 16, kBank = 24, kWater = 25, kRock = 26, kSwatches = 32;

float Hash(int x, int z) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Smooth value noise in 0..1 with features `scale` units apart.
float Noise(float x, float z, float scale) {
  const float fx = x / scale, fz = z / scale;
  const int ix = static_cast<int>(std::floor(fx)), iz = static_cast<int>(std::floor(fz));
  float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
  tx = tx * tx * (3 - 2 * tx);
  tz = tz * tz * (3 - 2 * tz);
  const float a = Hash(ix, iz), b = Hash(ix + 1, iz), c = Hash(ix, iz + 1), d = Hash(ix + 1, iz + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

float Smooth(float lo, float hi, float v) {
  const float t = std::clamp((v - lo) / (hi - lo), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

int NearestLand(float x) { return std::clamp(static_cast<int>(std::lround(x / kLandSpacing)), 0, kLands - 1); }

// Distance from the middle of the river in the gap at `x`, or a large value
// outside the gaps.
float FromRiver(float x) {
  if (x <= kPlotHalf || x >= kLastPlot - kPlotHalf) return 1e9f;
  const float mid = kLandSpacing * (std::floor(x / kLandSpacing) + 0.5f);
  return std::abs(x - mid);
}

// The colour of the country at a point of height `y`.
int SwatchAt(float x, float z, float y) {
  if (y < kRiver + 0.35f) return kWater;
  if (y < kCountry - 0.25f) return kBank;
  if (y > 9.f) return kRock;
  const int land = NearestLand(x);
  return Noise(x + 7.f, z - 3.f, 5.f) > 0.55f ? kGrassDark + land : kGrass + land;
}

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

std::shared_ptr<Texture2D> PaletteTexture() {
  auto t = Texture2D::Create(kSwatches, 1);
  for (int land = 0; land < kLands; ++land) {
    const LandPalette& p = PaletteOf(land);
    t->SetPixel(kGrass + land, 0, Scaled(p.ground, 0.96f));
    t->SetPixel(kGrassDark + land, 0, Scaled(p.ground, 0.84f));
    // The earth in section: the land's dark layer colour, in shade.
    t->SetPixel(kSoil + land, 0, Scaled(p.dark, 0.62f));
  }
  t->SetPixel(kBank, 0, {0.62f, 0.5f, 0.36f, 1});
  t->SetPixel(kWater, 0, {0.28f, 0.56f, 0.78f, 1});
  t->SetPixel(kRock, 0, {0.6f, 0.6f, 0.62f, 1});
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

Vector2 SwatchUv(int swatch) { return {(static_cast<float>(swatch) + 0.5f) / kSwatches, 0.5f}; }

// Grid lines: every `step` units across [lo, hi], growing by a quarter a line
// beyond it out to `far` either side, with `breaks` added exactly.
std::vector<float> GridLines(float lo, float hi, float step, float far, const std::vector<float>& breaks) {
  std::vector<float> v;
  for (float a = lo; a <= hi + 1e-3f; a += step) v.push_back(a);
  for (float d = step, a = lo; a > lo - far; d = std::min(d * 1.25f, 20.f)) v.push_back(a -= d);
  for (float d = step, a = hi; a < hi + far; d = std::min(d * 1.25f, 20.f)) v.push_back(a += d);
  v.insert(v.end(), breaks.begin(), breaks.end());
  std::sort(v.begin(), v.end());
  std::vector<float> out;
  for (float a : v)
    if (out.empty() || a - out.back() > 0.3f) out.push_back(a);
  return out;
}

bool InShaftMouth(float x, float z) {
  const float local = x - kLandSpacing * static_cast<float>(NearestLand(x));
  return std::abs(local) < kHoleHalf && std::abs(z) < kHoleHalf;
}

class MeshWriter {
 public:
  // A flat triangle whose front faces along `outward` (the side the renderer keeps).
  void Tri(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Vector2 uv) {
    Vector3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len < 1e-9f) return;
    if (glm::dot(n, outward) > 0) {
      std::swap(b, c);
      n = -n;
    }
    for (const Vector3& p : {a, b, c}) {
      mesh_->indices.push_back(static_cast<uint32_t>(mesh_->vertices.size()));
      mesh_->vertices.push_back({p, -n / len, uv});
    }
  }
  std::shared_ptr<Mesh> Finish() {
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();
    return mesh_;
  }

 private:
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

void WriteCountry(MeshWriter& out, const std::vector<float>& xs, const std::vector<float>& zs) {
  const Vector3 up{0, 1, 0};
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
      const float x0 = xs[i], x1 = xs[i + 1], z0 = zs[j], z1 = zs[j + 1];
      if (InShaftMouth(0.5f * (x0 + x1), 0.5f * (z0 + z1))) continue;
      const Vector3 a{x0, TerrainHeight(x0, z0), z0}, b{x1, TerrainHeight(x1, z0), z0};
      const Vector3 c{x1, TerrainHeight(x1, z1), z1}, d{x0, TerrainHeight(x0, z1), z1};
      // Each triangle its own colour, for the faceted look of the rest of the world.
      const Vector3 m1 = (a + b + c) / 3.f, m2 = (a + c + d) / 3.f;
      out.Tri(a, b, c, up, SwatchUv(SwatchAt(m1.x, m1.z, m1.y)));
      out.Tri(a, c, d, up, SwatchUv(SwatchAt(m2.x, m2.z, m2.y)));
    }
}

// The earth in section along the shafts' near walls, from the country down,
// open where each shaft is (the shaft's own walls and layers show there).
void WriteCutFace(MeshWriter& out, const std::vector<float>& xs) {
  const Vector3 towardsCamera{0, 0, -1};
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const float x0 = xs[i], x1 = xs[i + 1];
    if (InShaftMouth(0.5f * (x0 + x1), 0)) continue;
    const Vector2 uv = SwatchUv(kSoil + NearestLand(0.5f * (x0 + x1)));
    const Vector3 a{x0, TerrainHeight(x0, kCutZ), kCutZ}, b{x1, TerrainHeight(x1, kCutZ), kCutZ};
    const Vector3 c{x1, kEarthBottom, kCutZ}, d{x0, kEarthBottom, kCutZ};
    out.Tri(a, b, c, towardsCamera, uv);
    out.Tri(a, c, d, towardsCamera, uv);
  }
}

std::shared_ptr<Material> CountryMaterial() {
  auto m = Material::Create(ShaderKind::Lit);
  m->name = "Country";
  m->SetMainTexture(PaletteTexture());
  return m;
}

}  // namespace

float TerrainHeight(float x, float z) {
  // How far the point lies outside the strip of plots.
  const float ox = std::max({0.f, -kPlotHalf - x, x - kLastPlot - kPlotHalf});
  const float oz = std::max(0.f, std::abs(z) - kPlotHalf);
  const float out = std::hypot(ox, oz);
  // Flat by the plots, low bumps a little way out, hills towards the horizon.
  float y = kCountry + 0.35f * Smooth(1.f, 8.f, out) * (Noise(x, z, 3.f) - 0.5f);
  y += Smooth(6.f, 70.f, out) * (4.f + 10.f * Noise(x + 100.f, z, 28.f));
  const float river = FromRiver(x);
  if (river < kBankTop) y = kRiver + (y - kRiver) * Smooth(kRiverHalf, kBankTop, river);
  return y;
}

void BuildTerrain(Transform& world) {
  std::vector<float> xBreaks, zBreaks{-kPlotHalf, -kHoleHalf, kHoleHalf, kPlotHalf};
  for (int land = 0; land < kLands; ++land) {
    const float c = kLandSpacing * static_cast<float>(land);
    for (float d : {-kPlotHalf, -kHoleHalf, kHoleHalf, kPlotHalf}) xBreaks.push_back(c + d);
    if (land + 1 < kLands)
      for (float d : {-kBankTop + 0.5f, -kRiverHalf, 0.f, kRiverHalf, kBankTop - 0.5f})
        xBreaks.push_back(c + 0.5f * kLandSpacing + d);
  }
  const std::vector<float> xs = GridLines(-40.f, kLastPlot + 40.f, 2.f, 140.f, xBreaks);
  const std::vector<float> zs = GridLines(-40.f, 40.f, 2.f, 140.f, zBreaks);
  MeshWriter writer;
  WriteCountry(writer, xs, zs);
  WriteCutFace(writer, xs);
  GameObject* go = GameObject::Create("Country", &world);
  go->AddComponent<MeshFilter>()->SetMesh(writer.Finish());
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(CountryMaterial());
}

void BuildShaftEarth(Land& land, Transform& world) {
  const LandPalette& p = PaletteOf(land.landIdx);
  // Under the floor that follows the three layers whose tiles are out: undug
  // earth from there down, filling the shaft (just behind the cut face's
  // plane, so the layers' own slabs show in front of it) and reaching forward
  // under the plot. Seen from a camera in the earth in front of the shaft it
  // is the floor of the cut-away: rays that would graze the cut face far down
  // into the fog end on it instead.
  if (Transform* floor = land.dynamicCollide.get()) {
    constexpr float kDepth = 200.f;             // past the fog from any camera in the shaft
    constexpr float kBack = kHoleHalf - 0.01f;  // just inside the far wall
    constexpr float kFront = kPlotHalf - 0.1f;  // under the plot's near edge, short of the river
    static const std::shared_ptr<const Mesh> earthMesh = Primitives::MakeBox({2 * kFront, kDepth, kFront + kBack});
    GameObject* earth = GameObject::Create("EarthBelow", floor);
    earth->transform()->SetLocalPosition({0, 0.15f - 0.5f * kDepth, 0.5f * (kBack - kFront)});
    earth->AddComponent<MeshFilter>()->SetMesh(earthMesh);
    earth->AddComponent<MeshRenderer>()->SetSharedMaterial(Flat(Scaled(p.dark, 0.62f)));
  }
  // The shaft's mouth while the land is closed: country like the country round it.
  const Vector3 centre = land.transform()->position();
  GameObject* cover = Shape(PrimitiveType::Box, "ClosedLandCover", &world, Scaled(p.ground, 0.96f),
                            centre + Vector3{0, kCountry - 0.05f, 0}, {2 * kHoleHalf, 0.1f, 2 * kHoleHalf});
  cover->SetActive(false);
  land.gameObject()->AddComponent<LockedLandCover>()->cover = cover;
}

}  // namespace zv::content
