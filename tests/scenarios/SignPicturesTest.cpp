// Pictures of the signs: the player's tag keeps off the boards and names it
// would cover over the head (the depth sign, the counter, the black market),
// and the first screen shows every sign of land 1 whole, clear of the HUD.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "game/world/SignBoard.h"
#include "tests/support/DrawnGameRig.h"
#include "tests/support/Pixels.h"

namespace zv::test {
namespace {

class SignPictures : public ::testing::Test, public DrawnGameRig {
 protected:
  std::vector<uint8_t> Shoot(const std::string& name) {
    Frames(2);
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(renderer_->ReadPixels(w_, h_, rgba));
    WritePng(::testing::TempDir() + "/" + name + ".png", w_, h_, rgba);
    return rgba;
  }
  // A screen rectangle (pixels, origin bottom-left) as a picture box (origin top-left).
  PixelBox Box(const Rect& r) const {
    return {static_cast<int>(r.x), h_ - static_cast<int>(r.yMax()), static_cast<int>(r.xMax()),
            h_ - static_cast<int>(r.y)};
  }
  // Land 1's boards in view of the game camera.
  std::vector<SignBoard*> BoardsInView() {
    std::vector<SignBoard*> out;
    const Land& land = LandAt(0);
    for (SignBoard* b : SignBoard::All()) {
      if (!b->transform()->IsChildOf(land.transform())) continue;
      const Rect r = b->ScreenRect(*Camera::main());
      if (r.width > 0 && r.xMax() > 0 && r.x < 540 && r.yMax() > 0 && r.y < 960) out.push_back(b);
    }
    return out;
  }
};

// The share of a board's pixels that the tag changes: drawn with it and without it.
TEST_F(SignPictures, TheTagKeepsOffTheSignsItWouldCoverOverTheHead) {
  if (!BootDrawn({.depth = 12})) GTEST_SKIP() << "no GLES context";
  struct Case {
    const char* name;
    Vector3 local;     // from land 1's hole centre, on the surface
    const char* site;  // the site's object under the land: every board of it stays clear
  };
  const Land& land = LandAt(0);
  for (const Case& c :
       {Case{"depthSign", {-2.9f, 0, 3.2f}, "DepthInfo"}, Case{"counter", {-6.5f, 0, -3.6f}, "SellRegion"},
        Case{"blackMarket", {6.5f, 0, -3.6f}, "BlackRegion"}}) {
    SCOPED_TRACE(c.name);
    LandAt(0).ShowBlack(true);
    Place(At(c.local.x, 0, c.local.z));
    Seconds(1.5f);  // the camera eases onto the player
    const Transform* site = land.transform()->Find(c.site);
    ASSERT_NE(site, nullptr);
    const std::vector<SignBoard*> signs = site->gameObject()->GetComponentsInChildren<SignBoard>();
    ASSERT_FALSE(signs.empty());
    const std::vector<uint8_t> with = Shoot(std::string("tag_") + c.name);
    GameObject* tag = GameObject::Find("PlayerCanvas");
    ASSERT_NE(tag, nullptr);
    tag->SetActive(false);
    const std::vector<uint8_t> without = Shoot(std::string("notag_") + c.name);
    tag->SetActive(true);
    for (const SignBoard* sign : signs)
      EXPECT_LT(ShareChanged(with, without, w_, h_, Box(sign->ScreenRect(*Camera::main()))), 0.02)
          << "the tag lies over " << sign->gameObject()->name();
  }
}

TEST_F(SignPictures, TheFirstScreenShowsEverySignWholeAndClearOfTheHud) {
  if (!BootDrawn()) GTEST_SKIP() << "no GLES context";
  Seconds(0.5f);
  const std::vector<uint8_t> first = Shoot("first_screen");
  const std::vector<SignBoard*> boards = BoardsInView();
  EXPECT_GE(boards.size(), 3u) << "the depth sign, the motorcycle's and the monument's boards are in view";
  const Rect hud[] = {RectOf("HUD/TopBar/Title"), RectOf("HUD/TopBar/Coins"), RectOf("HUD/TopBar/Gems"),
                      RectOf("HUD/TopBar/SettingButton"), RectOf("HUD/PetButton")};
  for (SignBoard* b : boards) {
    const std::string name = b->transform()->parent()->gameObject()->name() + "/" + b->gameObject()->name();
    SCOPED_TRACE(name);
    const Rect r = b->ScreenRect(*Camera::main());
    EXPECT_GE(r.x, 0.f) << "cut off at the left";
    EXPECT_LE(r.xMax(), 540.f) << "cut off at the right";
    EXPECT_LE(r.yMax(), 960.f) << "cut off at the top";
    for (const Rect& h : hud) {
      ASSERT_GT(h.width, 0.f);
      const bool apart = r.xMax() <= h.x || h.xMax() <= r.x || r.yMax() <= h.y || h.yMax() <= r.y;
      EXPECT_TRUE(apart) << "under the HUD";
    }
    // The board is seen there: drawn without it, the picture of its rectangle changes.
    b->gameObject()->SetActive(false);
    const std::vector<uint8_t> without = Shoot("first_screen_without");
    b->gameObject()->SetActive(true);
    EXPECT_GT(ShareChanged(first, without, w_, h_, Box(r)), 0.1) << "not seen";
  }
}

// The player round the stalls is seen: each view drawn with the figure and
// without it differs in about a whole figure's pixels.
TEST_F(SignPictures, ThePlayerBehindAndInFrontOfTheStallsIsSeen) {
  if (!BootDrawn({.depth = 12})) GTEST_SKIP() << "no GLES context";
  LandAt(0).ShowBlack(true);
  auto showFigure = [this](bool shown) {
    for (Transform* c : P().transform()->children()) {
      const std::string& n = c->gameObject()->name();
      if (n == "body" || n == "legL" || n == "legR") c->gameObject()->SetActive(shown);
    }
  };
  for (const char* site : {"SellRegion", "BlackRegion"})
    for (const float z : {-0.2f, 3.0f}) {  // at the trade spot; behind the stall's back
      SCOPED_TRACE(std::string(site) + (z > 0 ? " behind" : " in front"));
      const Transform* t = LandAt(0).transform()->Find(site);
      ASSERT_NE(t, nullptr);
      Place(t->TransformPoint({0, 0, z}));
      Seconds(1.5f);
      const std::vector<uint8_t> with = Shoot("figure");
      showFigure(false);
      const std::vector<uint8_t> without = Shoot("nofigure");
      showFigure(true);
      EXPECT_GT(ShareChanged(with, without, w_, h_, {0, 0, w_, h_}) * w_ * h_, 1000.0) << "the player is hidden";
    }
}

// A world label (a depth marker of the hole's wall, say) that passes behind the
// top bar does not show through it: the bar's pixels are the same with it and without.
TEST_F(SignPictures, AWorldLabelBehindTheTopBarDoesNotShowThroughIt) {
  if (!BootDrawn()) GTEST_SKIP() << "no GLES context";
  Seconds(0.5f);
  Camera& cam = *Camera::main();
  for (const char* path : {"HUD/TopBar/Title", "HUD/TopBar/Coins"}) {
    SCOPED_TRACE(path);
    const Rect bar = RectOf(path);
    ASSERT_GT(bar.width, 0.f);
    const Vector2 c = bar.center();
    GameObject* go = GameObject::Create("Marker");
    go->transform()->SetPosition(cam.ScreenToWorldPoint({c.x, c.y, 8.f}));
    go->transform()->SetRotation(cam.transform()->rotation());
    auto* label = go->AddComponent<TextMesh>();
    label->SetText("380");
    label->SetFontSize(0.5f);
    label->outlineWidth = 0.25f;
    const std::vector<uint8_t> with = Shoot("marker_behind_bar");
    GameObject* topBar = GameObject::Find("HUD/TopBar");
    topBar->SetActive(false);
    const std::vector<uint8_t> barless = Shoot("marker_without_bar");
    topBar->SetActive(true);
    go->SetActive(false);
    const std::vector<uint8_t> without = Shoot("marker_gone");
    Destroy(go);
    // Inside the bar's rounded ends.
    const Rect inner{bar.x + 0.2f * bar.width, bar.y + 0.2f * bar.height, 0.6f * bar.width, 0.6f * bar.height};
    EXPECT_LT(ShareChanged(with, without, w_, h_, Box(inner)), 0.01) << "the label reads through the bar";
    EXPECT_GT(ShareChanged(barless, without, w_, h_, Box(inner)), 0.05) << "the label stands behind the bar";
  }
}

}  // namespace
}  // namespace zv::test
