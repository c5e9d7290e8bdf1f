// The player is never hidden from the player's camera by the world: the game
// scene is started at several depths, the player stands at the hole's corners,
// near row, middle and far row in turn, and each view is drawn twice, with
// the figure and without it. The pixels that differ are the figure's pixels
// on the screen; a view in which too few differ hides the player.
//   example_player_view [--check] [--screenshot FILE]   (FILE: the deepest near-row view)
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/world/Land.h"

using namespace zv;

namespace {

// A figure seen whole from the following camera covers about two thousand
// pixels; the head peeping over the near rim, a few hundred.
constexpr int kMinFigurePixels = 1000;
constexpr int kSettleFrames = 60;  // the camera eases onto a moved player

const int kDepths[] = {0, 2, 3, 5, 10, 15, 20, 22, 24, 30, 40, 120};
struct Spot {
  const char* name;
  float x, z;  // from the hole's centre
};
const Spot kSpots[] = {{"near-left corner", -2.1f, -2.1f},
                       {"near row", 0, -2.1f},
                       {"near-right corner", 2.1f, -2.1f},
                       {"middle", 0, 0},
                       {"far-left corner", -2.1f, 2.1f}};

void ShowFigure(Player& p, bool shown) {
  for (Transform* c : p.transform()->children()) {
    const std::string& n = c->gameObject()->name();
    if (n == "body" || n == "legL" || n == "legR") c->gameObject()->SetActive(shown);
  }
}

int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 24) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) screenshot = argv[++i];
  std::unique_ptr<Window> window = Window::Open({540, 960, "Zorvalune: player view", true, true});
  if (!window) return 1;
  int failures = 0;
  for (int depth : kDepths) {
    Runtime runtime;
    Screen::SetSize(window->drawableWidth(), window->drawableHeight());
    GlRenderer& renderer = runtime.AddSystem<GlRenderer>();
    if (!renderer.ok()) return 1;
    renderer.SetDrawEveryFrame(false);
    PlayerPrefs::Use(std::shared_ptr<PreferenceStore>(PreferenceStore::OpenInMemory()));
    if (depth > 0) LandProfile::Instance()->FindOrAddLandData(0).SetDepth(depth);
    content::RegisterContent();
    SceneManager::LoadScene(content::kGameSceneIndex);
    runtime.RunFrames(3, 1.f / 60.f);
    Player* player = GameManager::Instance()->Player();
    Land* land = GameManager::Instance()->GetLand(0);
    if (!player || !land) return 1;
    for (const Spot& spot : kSpots) {
      const float floor = (1.f - static_cast<float>(land->digDepth)) * Land::LAYER_HEIGHT;
      player->transform()->SetPosition(land->digGroup->TransformPoint({spot.x, floor, spot.z}));
      player->transform()->SetEulerAngles({0, 0, 0});
      runtime.RunFrames(kSettleFrames, 1.f / 60.f);
      int w = 0, h = 0;
      std::vector<uint8_t> with, without;
      renderer.DrawFrame();
      if (!renderer.ReadPixels(w, h, with)) return 1;
      ShowFigure(*player, false);
      renderer.DrawFrame();
      if (!renderer.ReadPixels(w, h, without)) return 1;
      ShowFigure(*player, true);
      const int seen = Differing(with, without);
      const bool ok = seen >= kMinFigurePixels;
      std::cout << "depth " << depth << ", " << spot.name << ": " << seen << " figure pixels" << (ok ? "" : "  HIDDEN")
                << "\n";
      if (!ok) ++failures;
      if (!screenshot.empty() && depth == kDepths[std::size(kDepths) - 1] && spot.z < 0 && spot.x == 0)
        if (!WritePng(screenshot, w, h, with)) return 1;
    }
  }
  if (failures) std::cerr << "player view: the player is hidden in " << failures << " views\n";
  return failures ? 1 : 0;
}
