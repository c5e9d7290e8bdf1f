// The debug panel as a tester uses it: opened by a tap on its button, the
// pacing table and provider filled in, a test reward flashing "reward" when it
// pays, the cheats paying coins, mines and pets, the developer overlay
// switched on and off; and pictures of the panel and the overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/DebugPanel.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/Profile.h"
#include "game/services/DebugManager.h"
#include "game/services/PerfOverlay.h"
#include "game/ui/DebugMenu.h"
#include "tests/support/GameRig.h"
#include "tests/support/Pixels.h"

namespace zv {
namespace {

using Format = AdMediationSdk::Format;

class DebugPanelScenario : public ::testing::Test, public test::GameRig {
 protected:
  // The game with scripted ads and the start-up scene's debug panel, allowed in any build.
  void BootWithPanel() {
    DebugManager::AllowInRelease(true);
    Boot({.ads = true, .adReady = true, .debugPanel = true});
    Frames(2);
  }
  ~DebugPanelScenario() override { DebugManager::AllowInRelease(false); }

  DebugManager& M() { return *DebugManager::instance(); }
  GameObject* Find(const char* path) { return GameObject::Find(std::string(content::kDebugRoot) + "/" + path); }
  // A tap on the shown object at `path` under the panel's root (an overlay
  // canvas: its world corners are screen pixels).
  bool TapPanel(const char* path) {
    const Rect r = PanelRect(path);
    if (r.width <= 0) return false;
    Tap(r.center());
    return true;
  }
  // The screen rectangle (pixels) of the shown object at `path` under the panel's root; empty when hidden.
  Rect PanelRect(const char* path) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return {};
    GameObject::Find(content::kDebugRoot)->GetComponent<Canvas>()->UpdateLayout();
    Vector3 corners[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector2 low = RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const Vector2 high = RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

// A tap meant for the game must never open the panel: its button lies over no
// button of the game screen (once it covered the pet button, and a tester, or
// the bot in a debug build, opened the panel instead of the pets).
TEST_F(DebugPanelScenario, ItsButtonCoversNoButtonOfTheGameScreen) {
  BootWithPanel();
  const Rect debug = PanelRect("DebugButton");
  ASSERT_GT(debug.width, 0.f);
  int looked = 0;
  for (Button* button : GameObject::FindObjectsOfType<Button>()) {
    GameObject* go = button->gameObject();
    if (!go->activeInHierarchy() || go == Find("DebugButton")) continue;
    if (go->transform()->IsChildOf(GameObject::Find(content::kDebugRoot)->transform())) continue;
    const Rect r = Screen().ScreenRectOf(*go->GetComponent<RectTransform>());
    if (r.width <= 0) continue;
    ++looked;
    const bool overlap =
        r.xMin() < debug.xMax() && debug.xMin() < r.xMax() && r.yMin() < debug.yMax() && debug.yMin() < r.yMax();
    EXPECT_FALSE(overlap) << go->name();
  }
  EXPECT_GE(looked, 2) << "the settings and pet buttons at least";
}

TEST_F(DebugPanelScenario, ATesterOpensThePanelWatchesATestRewardAndUsesTheCheats) {
  BootWithPanel();
  DebugManager& m = M();
  ASSERT_TRUE(Find("DebugButton")->activeSelf());
  EXPECT_FALSE(m.debugPanel->activeSelf());

  ASSERT_TRUE(TapPanel("DebugButton"));
  ASSERT_TRUE(m.debugPanel->activeSelf());
  EXPECT_EQ(m.AdsProvider->text(), "MAX");
  EXPECT_EQ(m.interab->text(), "120") << "the default pacing matches no reference value";
  EXPECT_EQ(m.interremote->text(), "-");
  EXPECT_EQ(m.InterRemote, 50) << "the ads manager handed over its reference values";

  // A test reward: the advertisement is watched to the end and pays.
  const int asked = AdsAsked();
  ASSERT_TRUE(TapPanel("DebugPanel/Reward"));
  EXPECT_EQ(AdsAsked(), asked + 1);
  EXPECT_EQ(m.reward->color(), Color(1, 1, 1, 1));
  WatchAd();
  EXPECT_EQ(m.reward->color(), DebugManager::kRewardFlash) << "the reward paid: it flashes";
  Frames(125);  // two seconds of game time
  EXPECT_EQ(m.reward->color(), Color(1, 1, 1, 1));

  // The cheats.
  const float coins = Profile::Instance()->Coin();
  ASSERT_TRUE(TapPanel("DebugPanel/+500"));
  EXPECT_EQ(Profile::Instance()->Coin(), coins + 500);
  const size_t carried = P().mineList.size();
  ASSERT_TRUE(TapPanel("DebugPanel/+100 mines"));
  EXPECT_EQ(P().mineList.size(), carried + 100);
  ASSERT_TRUE(TapPanel("DebugPanel/All pets"));
  PetInventoryData& pets = *Profile::Instance()->PetInInventory();
  size_t catalogue = 0;
  for (const PetShopData& land : pets.PetBaseDataAsset().PetShopDatas()) catalogue += land.petDatas.size();
  EXPECT_GT(catalogue, 0u);
  EXPECT_EQ(pets.petNewDatas.size(), catalogue);

  // The overlay keeps the profiler's history only while shown.
  ASSERT_TRUE(TapPanel("DebugPanel/Perf"));
  EXPECT_TRUE(m.perfOverlay->activeSelf());
  EXPECT_GT(rt().profiler().historyCapacity(), 0u);
  ASSERT_TRUE(TapPanel("DebugPanel/Perf"));
  EXPECT_EQ(rt().profiler().historyCapacity(), 0u);

  ASSERT_TRUE(TapPanel("DebugPanel/Close"));
  EXPECT_FALSE(m.debugPanel->activeSelf());
}

TEST_F(DebugPanelScenario, WithoutThePanelTheCheatsPayNothing) {
  if (Debug::isDebugBuild()) GTEST_SKIP() << "debug builds always allow the panel";
  BootWithPanel();
  DebugManager::AllowInRelease(false);
  const float coins = Profile::Instance()->Coin();
  M().debugPanel->GetComponent<DebugMenu>()->AddCoinPro();
  EXPECT_EQ(Profile::Instance()->Coin(), coins);
}

// Fraction of the pixels of the rectangle (pixels, origin top-left) near `c`.
double ShareNear(const std::vector<uint8_t>& rgba, int w, int x0, int y0, int x1, int y1, Color c) {
  return test::ShareNear(rgba, w, 960, {x0, y0, x1, y1}, c);
}

TEST_F(DebugPanelScenario, PicturesOfThePanelAndTheOverlay) {
  std::unique_ptr<Window> window = Window::Open({540, 960, "test", true, false});
  if (!window) GTEST_SKIP() << "no offscreen GLES context here";
  BootWithPanel();
  GlRenderer& renderer = rt().AddSystem<GlRenderer>();
  renderer.SetDrawEveryFrame(true);
  Screen::SetSize(540, 960);
  ASSERT_TRUE(TapPanel("DebugButton"));
  M().onClickPerf();
  Frames(40);  // the overlay's graph fills and its figures are written
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer.ReadPixels(w, h, rgba));
  WritePng(::testing::TempDir() + "/debug_panel.png", w, h, rgba);

  // The panel (960 x 1280 units of the 1080 x 1920 layout) covers x 30..510 and
  // y 20..660 of the 540 x 960 picture, in its colour between its rows.
  EXPECT_GT(ShareNear(rgba, w, 60, 200, 480, 250, {0.14f, 0.17f, 0.28f, 1}), 0.5) << "the panel";
  // The overlay's graph (x 20..520, y 687..782): stage colours on its dark ground.
  double staged = 0;
  for (const Color& c : PerfOverlay::StageColors()) staged += ShareNear(rgba, w, 30, 690, 510, 780, c);
  EXPECT_GT(staged, 0.005) << "stage colours in the graph";
  EXPECT_GT(ShareNear(rgba, w, 30, 690, 510, 780, {0.04f, 0.05f, 0.1f, 1}), 0.3) << "the graph's ground";
}

}  // namespace
}  // namespace zv
