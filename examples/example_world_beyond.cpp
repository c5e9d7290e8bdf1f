// The world round the dig site, as the player's camera sees it: the game
// scene is started on saves of several depths and the picture is checked.
//  - deep in the shaft and at the plot's edge by the locked bridge, earth and
//    country fill the view: almost nothing shows the sky's empty colour;
//  - the tiles have a surface (grain, a bevel), and the stone round a dug tile
//    cracks;
//  - ore in an undug tile is set into the stone: drawn with the tiles and
//    without them, only a small part of it shows;
//  - a finished layer has its moment: a star burst over the new floor and the
//    "Depth n" label popping.
//   example_world_beyond [--check] [--screenshot FILE]   (FILE: the deep view)
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/world/DigBlock.h"
#include "game/world/DigPlane.h"
#include "game/world/DigTile.h"
#include "game/world/Land.h"
#include "game/world/LayerFinishShow.h"

using namespace zv;

namespace {

constexpr float kDt = 1.f / 60.f;

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f, 1};
  }
  // Pixels in the box (x0, y0)-(x1, y1), rows from the top, that pass `test`.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(const Color&)>& test) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
};

// One game scene on a save of `depth` layers of land 1.
struct Site {
  Runtime runtime;
  GlRenderer* renderer = nullptr;
  Player* player = nullptr;
  Land* land = nullptr;

  bool Start(int depth) {
    Screen::SetSize(540, 960);
    renderer = &runtime.AddSystem<GlRenderer>();
    if (!renderer->ok()) return false;
    renderer->SetDrawEveryFrame(false);
    PlayerPrefs::Use(std::shared_ptr<PreferenceStore>(PreferenceStore::OpenInMemory()));
    if (depth > 0) LandProfile::Instance()->FindOrAddLandData(0).SetDepth(depth);
    content::RegisterContent();
    SceneManager::LoadScene(content::kGameSceneIndex);
    runtime.RunFrames(3, kDt);
    player = GameManager::Instance()->Player();
    land = GameManager::Instance()->GetLand(0);
    return player && land;
  }
  // Puts the player at (x, y, z) of the hole's space and lets the camera settle.
  void Place(Vector3 local) {
    player->transform()->SetPosition(land->digGroup->TransformPoint(local));
    player->transform()->SetEulerAngles({0, 0, 0});
    runtime.RunFrames(60, kDt);
  }
  bool Draw(Picture& p) {
    renderer->DrawFrame();
    return renderer->ReadPixels(p.w, p.h, p.rgba);
  }
  // Screen pixel (x, row from the top) of a point in the hole's space.
  Vector2 OnScreen(Vector3 local) const {
    const Vector3 s = Camera::main()->WorldToScreenPoint(land->digGroup->TransformPoint(local));
    return {s.x, static_cast<float>(Screen::height()) - s.y};
  }
  void ShowFigure(bool shown) {
    for (Transform* c : player->transform()->children()) {
      const std::string& n = c->gameObject()->name();
      if (n == "body" || n == "legL" || n == "legR") c->gameObject()->SetActive(shown);
    }
  }
};

// The sky's colour below the horizon, which is what the world's empty space shows.
bool Empty(const Color& c) {
  const Color h = RenderSettings::Current().skyHorizonColor;
  return std::abs(c.r - h.r) < 0.12f && std::abs(c.g - h.g) < 0.1f && std::abs(c.b - h.b) < 0.1f;
}

bool Ore(const Color& c) { return c.r > 0.25f && c.g < 0.5f * c.r && c.b < 0.5f * c.r; }

int failures = 0;
void Check(bool ok, const std::string& what) {
  std::cout << (ok ? "ok    " : "FAIL  ") << what << "\n";
  if (!ok) ++failures;
}

// Share of neighbouring pixel pairs in the box whose brightness differs by
// more than 1.5 %: near 0 on flat colour, high on a grainy surface.
float Grain(const Picture& p, int x0, int y0, int x1, int y1) {
  int pairs = 0, differ = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x + 1 < x1; ++x) {
      const Color a = p.At(x, y), b = p.At(x + 1, y);
      const float la = a.r + a.g + a.b, lb = b.r + b.g + b.b;
      ++pairs;
      if (std::abs(la - lb) > 0.045f) ++differ;
    }
  return pairs ? static_cast<float>(differ) / static_cast<float>(pairs) : 0.f;
}

int Dark(const Picture& p, Vector2 at, int half) {
  return p.Count(static_cast<int>(at.x) - half, static_cast<int>(at.y) - half, static_cast<int>(at.x) + half,
                 static_cast<int>(at.y) + half, [](const Color& c) { return c.r + c.g + c.b < 1.2f; });
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) screenshot = argv[++i];
  std::unique_ptr<Window> window = Window::Open({540, 960, "Zorvalune: the world beyond", true, true});
  if (!window) return 1;

  // Deep in the shaft, and on the way down where the camera passes the
  // ground's level: earth round the shaft and below it.
  for (int depth : {20, 23, 26, 29, 32, 36, 40, 60}) {
    Site s;
    if (!s.Start(depth)) return 1;
    const float floor = (1.f - static_cast<float>(depth)) * Land::LAYER_HEIGHT;
    s.Place({0, floor, 0});
    Picture p;
    if (!s.Draw(p)) return 1;
    const int empty = p.Count(0, 0, p.w, p.h, Empty);
    const Vector3 eye = s.land->digGroup->InverseTransformPoint(Camera::main()->transform()->position());
    std::cout << "depth " << depth << ": " << empty << " empty pixels, camera at " << eye.x << " " << eye.y << " "
              << eye.z << "\n";
    Check(empty < p.w * p.h / 100, "at depth " + std::to_string(depth) + ", earth fills the view round the shaft");
    if (!screenshot.empty() && depth == 60 && !WritePng(screenshot, p.w, p.h, p.rgba)) return 1;
    if (!screenshot.empty() && empty >= p.w * p.h / 100)
      WritePng(screenshot + ".depth" + std::to_string(depth) + ".png", p.w, p.h, p.rgba);
  }
  {  // At the plot's right edge, by the locked bridge: country beyond it.
    Site s;
    if (!s.Start(0)) return 1;
    s.Place({11.5f, 0.55f, 1.f});
    Picture p;
    if (!s.Draw(p)) return 1;
    const int empty = p.Count(0, 0, p.w, p.h, Empty);
    std::cout << "bridge: " << empty << " empty pixels\n";
    Check(empty < p.w * p.h / 100, "by the locked bridge, country and river lie beyond the plot");
    if (!screenshot.empty() && !WritePng(screenshot + ".bridge.png", p.w, p.h, p.rgba)) return 1;
  }
  {  // A layer with ore in its tiles, seen from the near rim.
    Site s;
    if (!s.Start(1)) return 1;
    s.ShowFigure(false);
    s.Place({0, 0.55f, -3.7f});
    DigBlock* block = s.land->CurrentPlane() ? s.land->CurrentPlane()->digBlock.get() : nullptr;
    if (!block) return 1;
    Picture with, without;
    if (!s.Draw(with)) return 1;
    for (const Ref<DigTile>& t : block->digTileList)
      if (auto* r = t ? t->GetComponent<MeshRenderer>() : nullptr) r->SetEnabled(false);
    if (!s.Draw(without)) return 1;
    for (const Ref<DigTile>& t : block->digTileList)
      if (auto* r = t ? t->GetComponent<MeshRenderer>() : nullptr) r->SetEnabled(true);
    const Vector2 lo = s.OnScreen({-2.5f, 0, -2.5f}), hi = s.OnScreen({2.5f, 0, 2.5f});
    const int x0 = static_cast<int>(std::min(lo.x, hi.x)), x1 = static_cast<int>(std::max(lo.x, hi.x));
    const int y0 = static_cast<int>(std::min(lo.y, hi.y)), y1 = static_cast<int>(std::max(lo.y, hi.y));
    const int shown = with.Count(x0, y0, x1, y1, Ore), whole = without.Count(x0, y0, x1, y1, Ore);
    std::cout << "ore: " << shown << " of " << whole << " pixels show\n";
    Check(whole > 100 && shown * 2 < whole, "ore in undug tiles is set into the stone, only a cap shows");

    // The tile under the middle of the layer, away from ore and seams.
    const Vector2 mid = s.OnScreen({0, 0, 1.f});
    const float grain = Grain(with, static_cast<int>(mid.x) - 20, static_cast<int>(mid.y) - 8,
                              static_cast<int>(mid.x) + 20, static_cast<int>(mid.y) + 8);
    std::cout << "tile surface: " << grain << " of neighbouring pixels differ\n";
    Check(grain > 0.15f, "tiles have a grainy surface");

    // Digging the middle tile cracks the four round it.
    const Vector2 near = s.OnScreen({0, 0, -1.f});
    const int before = Dark(with, near, 14);
    Collider* person = s.player->gameObject()->GetComponentInChildren<Collider>();
    if (!person) return 1;
    block->digTileList[12]->TriggerDig(*person);
    s.runtime.RunFrames(90, kDt);
    Picture cracked;
    if (!s.Draw(cracked)) return 1;
    const int after = Dark(cracked, near, 14);
    std::cout << "cracks: " << before << " dark pixels on the tile before, " << after << " after\n";
    Check(after > before + 6, "the stone beside a dug tile cracks");
  }
  {  // The last tile of a layer: the layer's moment.
    Site s;
    if (!s.Start(1)) return 1;
    s.ShowFigure(false);
    s.Place({0, 0.55f, -3.7f});
    DigBlock* block = s.land->CurrentPlane() ? s.land->CurrentPlane()->digBlock.get() : nullptr;
    Collider* person = s.player->gameObject()->GetComponentInChildren<Collider>();
    if (!block || !person) return 1;
    for (const Ref<DigTile>& t : block->digTileList)
      if (t) t->TriggerDig(*person);
    s.runtime.RunFrames(8, kDt);
    const auto stars = [](const Color& c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.6f; };
    const auto white = [](const Color& c) { return c.r > 0.92f && c.g > 0.92f && c.b > 0.92f; };
    Picture peak, later;
    if (!s.Draw(peak)) return 1;
    const Vector2 label =
        s.OnScreen(s.land->digGroup->InverseTransformPoint(s.land->digDepthTxt->transform()->position()));
    const auto labelBox = [&](const Picture& p) {
      return p.Count(static_cast<int>(label.x) - 120, static_cast<int>(label.y) - 50, static_cast<int>(label.x) + 120,
                     static_cast<int>(label.y) + 50, white);
    };
    const int starsAtPeak = peak.Count(0, 0, peak.w, peak.h, stars), labelAtPeak = labelBox(peak);
    s.runtime.RunFrames(120, kDt);
    if (!s.Draw(later)) return 1;
    const int starsLater = later.Count(0, 0, later.w, later.h, stars), labelLater = labelBox(later);
    std::cout << "layer done: stars " << starsAtPeak << " then " << starsLater << ", label " << labelAtPeak << " then "
              << labelLater << " white pixels\n";
    Check(starsAtPeak > starsLater + 150, "a finished layer bursts with stars over the new floor");
    Check(labelAtPeak * 10 > labelLater * 15, "the \"Depth n\" label pops when the layer is finished");
    if (!screenshot.empty() && !WritePng(screenshot + ".layerdone.png", peak.w, peak.h, peak.rgba)) return 1;
  }
  if (failures) std::cerr << "world beyond: " << failures << " checks failed\n";
  return failures ? 1 : 0;
}
