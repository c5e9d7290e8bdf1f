// The debug panel as a tester uses it: opened by a tap on its button, the
// pacing table and provider filled in, a test reward flashing "reward" when it
// pays, the cheats paying coins, mines and pets, the developer overlay
// switched on and off; and pictures of the panel and the overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/Content.h"
#include "content/DebugPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/characters/Player.h"
#include "game/core/GameManager.h"
#include "game/data/Profile.h"
#include "game/services/DebugManager.h"
#include "game/services/PerfOverlay.h"
#include "game/ui/DebugMenu.h"
#include "tests/game/AdsRig.h"
#include "tests/support/GameSceneBoot.h"
#include "tests/support/SaveTestSupport.h"

namespace zv {
namespace {

struct DebugPanelRig {
  test::ScopedMemoryPrefs prefs;
  std::unique_ptr<test::AdsRig> ads;
  TouchScript touches;

  // The game scene with the debug panel of the start-up scene kept across the load.
  explicit DebugPanelRig(GlRenderer** renderer = nullptr, Window* window = nullptr) {
    DebugManager::AllowInRelease(true);
    ads = std::make_unique<test::AdsRig>(test::AdsRig::LaunchesBefore(0));
    if (window && renderer) {
      *renderer = &ads->rt.AddSystem<GlRenderer>();
      (*renderer)->SetDrawEveryFrame(true);
    }
    Screen::SetSize(540, 960);
    ads->BringUpAds();
    content::BuildDebugPanel();
    test::LoadGameScene(ads->rt, test::kFrame);
    Input::Current().SetScript(std::ref(touches));
    Frames(2);
  }
  ~DebugPanelRig() { DebugManager::AllowInRelease(false); }

  void Frames(int n) { ads->Frames(n); }
  DebugManager& M() { return *DebugManager::instance(); }
  GameObject* Find(const char* name) { return GameObject::Find(std::string(content::kDebugRoot) + "/" + name); }
  // A tap at the middle of the shown object at `path` under the debug root.
  bool Tap(const char* path) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return false;
    Find("")->GetComponent<Canvas>()->UpdateLayout();
    Vector3 corners[4];
    go->GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector2 a = RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const Vector2 b = RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    touches.Press((a + b) * 0.5f).Hold(2).Release().Wait(1);
    Frames(5);
    return true;
  }
};

TEST(DebugPanelScenario, ATesterOpensThePanelWatchesATestRewardAndUsesTheCheats) {
  DebugPanelRig rig;
  DebugManager& m = rig.M();
  ASSERT_TRUE(rig.Find("DebugButton")->activeSelf());
  EXPECT_FALSE(m.debugPanel->activeSelf());

  ASSERT_TRUE(rig.Tap("DebugButton"));
  ASSERT_TRUE(m.debugPanel->activeSelf());
  EXPECT_EQ(m.AdsProvider->text(), "MAX");
  EXPECT_EQ(m.interab->text(), "120") << "the default pacing matches no reference value";
  EXPECT_EQ(m.interremote->text(), "-");

  // A test reward: the advertisement is watched to the end and pays.
  const int asked = rig.ads->sdk->ShowCount(test::Format::Rewarded);
  ASSERT_TRUE(rig.Tap("DebugPanel/Reward"));
  EXPECT_EQ(rig.ads->sdk->ShowCount(test::Format::Rewarded), asked + 1);
  EXPECT_EQ(m.reward->color(), Color(1, 1, 1, 1));
  rig.ads->sdk->Display(test::Format::Rewarded);
  rig.ads->sdk->GrantReward();
  rig.Frames(1);
  rig.ads->sdk->Hide(test::Format::Rewarded);
  rig.Frames(1);
  EXPECT_EQ(m.reward->color(), DebugManager::kRewardFlash) << "the reward paid: it flashes";
  rig.Frames(125);  // two seconds of game time
  EXPECT_EQ(m.reward->color(), Color(1, 1, 1, 1));

  // The cheats.
  const float coins = Profile::Instance()->Coin();
  ASSERT_TRUE(rig.Tap("DebugPanel/+500"));
  EXPECT_EQ(Profile::Instance()->Coin(), coins + 500);
  Player& player = *GameManager::Instance()->Player();
  const size_t carried = player.mineList.size();
  ASSERT_TRUE(rig.Tap("DebugPanel/+100 mines"));
  EXPECT_EQ(player.mineList.size(), carried + 100);
  ASSERT_TRUE(rig.Tap("DebugPanel/All pets"));
  PetInventoryData& pets = *Profile::Instance()->PetInInventory();
  size_t catalogue = 0;
  for (const PetShopData& land : pets.PetBaseDataAsset().PetShopDatas()) catalogue += land.petDatas.size();
  EXPECT_GT(catalogue, 0u);
  EXPECT_EQ(pets.petNewDatas.size(), catalogue);

  // The overlay keeps the profiler's history only while shown.
  ASSERT_TRUE(rig.Tap("DebugPanel/Perf"));
  EXPECT_TRUE(m.perfOverlay->activeSelf());
  EXPECT_GT(rig.ads->rt.profiler().historyCapacity(), 0u);
  ASSERT_TRUE(rig.Tap("DebugPanel/Perf"));
  EXPECT_EQ(rig.ads->rt.profiler().historyCapacity(), 0u);

  ASSERT_TRUE(rig.Tap("DebugPanel/Close"));
  EXPECT_FALSE(m.debugPanel->activeSelf());
}

TEST(DebugPanelScenario, WithoutThePanelTheCheatsPayNothing) {
  if (Debug::isDebugBuild()) GTEST_SKIP() << "debug builds always allow the panel";
  DebugPanelRig rig;
  DebugManager::AllowInRelease(false);
  const float coins = Profile::Instance()->Coin();
  rig.M().debugPanel->GetComponent<DebugMenu>()->AddCoinPro();
  EXPECT_EQ(Profile::Instance()->Coin(), coins);
}

// Fraction of the pixels of the rectangle (pixels, origin top-left) near `c`.
double ShareNear(const std::vector<uint8_t>& rgba, int w, int x0, int y0, int x1, int y1, Color c) {
  int near = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) {
      const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      const float d = std::abs(p[0] / 255.f - c.r) + std::abs(p[1] / 255.f - c.g) + std::abs(p[2] / 255.f - c.b);
      near += d < 0.25f;
    }
  return all ? double(near) / all : 0;
}

TEST(DebugPanelScenario, PicturesOfThePanelAndTheOverlay) {
  std::unique_ptr<Window> window = Window::Open({540, 960, "test", true, false});
  if (!window) GTEST_SKIP() << "no offscreen GLES context here";
  GlRenderer* renderer = nullptr;
  DebugPanelRig rig(&renderer, window.get());
  ASSERT_TRUE(rig.Tap("DebugButton"));
  rig.M().onClickPerf();
  rig.Frames(40);  // the overlay's graph fills and its figures are written
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(w, h, rgba));
  const std::string dir = ::testing::TempDir();
  WritePng(dir + "/debug_panel.png", w, h, rgba);

  // The panel (960 x 1280 units of the 1080 x 1920 layout) covers x 30..510 and
  // y 20..660 of the 540 x 960 picture, in its colour between its rows.
  EXPECT_GT(ShareNear(rgba, w, 60, 200, 480, 250, {0.14f, 0.17f, 0.28f, 1}), 0.5) << "the panel";
  // The overlay's graph (x 20..520, y 687..782): stage colours on its dark ground.
  const auto& colors = PerfOverlay::StageColors();
  double staged = 0;
  for (const Color& c : colors) staged += ShareNear(rgba, w, 30, 690, 510, 780, c);
  EXPECT_GT(staged, 0.005) << "stage colours in the graph";
  EXPECT_GT(ShareNear(rgba, w, 30, 690, 510, 780, {0.04f, 0.05f, 0.1f, 1}), 0.3) << "the graph's ground";
}

}  // namespace
}  // namespace zv
