// Pictures of the workers: the hiring menu open on a hired worker's tab, and
// four workers at work in a hole 20 layers deep.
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
#include "game/characters/Worker.h"
#include "game/data/LandData.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/WorkerData.h"
#include "game/sites/UnlockItem.h"
#include "game/sites/UnlockRegion.h"
#include "game/ui/MainScene.h"
#include "tests/support/DrawnGameRig.h"
#include "tests/support/Pixels.h"

namespace zv::test {
namespace {

constexpr Color kHiredGreen{0.2f, 0.62f, 0.32f, 1};  // a hired worker's portrait ground
constexpr Color kGrey{0.42f, 0.45f, 0.52f, 1};       // an unhired portrait, a button the coins do not cover
constexpr Color kBuyGreen{0.3f, 0.78f, 0.35f, 1};    // a button the coins cover
constexpr Color kValueBox{0.22f, 0.26f, 0.4f, 1};

class WorkerPictures : public ::testing::Test, public DrawnGameRig {
 protected:
  void Shoot(const char* name) {
    Frames(2);
    ASSERT_TRUE(renderer_->ReadPixels(w_, h_, rgba_));
    WritePng(::testing::TempDir() + "/" + name, w_, h_, rgba_);
  }
  // The middle part of the shown object at `path`, in picture pixels (origin top-left).
  struct Box {
    int x0, y0, x1, y1;
  };
  Box Inner(const char* path, float keep = 0.6f) {
    const Rect r = RectOf(path);
    const float mx = r.width * (1 - keep) / 2, my = r.height * (1 - keep) / 2;
    const int top = h_ - static_cast<int>(r.y + r.height);
    return {static_cast<int>(r.x + mx), static_cast<int>(top + my), static_cast<int>(r.x + r.width - mx),
            static_cast<int>(top + r.height - my)};
  }
  double Share(const char* path, Color c, float keep = 0.6f) {
    const Box b = Inner(path, keep);
    return ShareNear(rgba_, w_, h_, {b.x0, b.y0, b.x1, b.y1}, c);
  }
  Worker& W(int i) { return *dynamic_cast<Worker*>(&LandAt(0).Workers()[static_cast<size_t>(i)]->AsPawn()); }

  std::vector<uint8_t> rgba_;
};

TEST_F(WorkerPictures, TheMenuOpenOnAHiredWorkersTab) {
  // The first worker hired at level 5 (its next level costs 161), 150 coins: it
  // cannot be upgraded, the other three can be hired.
  const bool drawn = BootDrawn({.save = [] {
    LandProfile::Instance()->SetUnlockRemain(0, 0, 0);
    WorkerData& first = LandProfile::Instance()->FindOrAddLandData(0).workerDatas[0];
    first._hired = true;
    first._level = 5;
    LandProfile::Instance()->SaveData();
    Profile::Instance()->SetFirstTimeBuy(false);
    Profile::Instance()->SetCoin(150.f);
  }});
  if (!drawn) GTEST_SKIP() << "no offscreen GLES context here";
  const UnlockRegion* pad = UnlockRegion::Find(LandAt(0), 0);
  Place(pad->unlockItem->buildingGroup->Find("EmployTrigger")->position() + Vector3{0, 0.05f, 0});
  ASSERT_TRUE(Screen().employMenu->activeSelf());
  Frames(30);  // the popup's opening is over
  Shoot("worker_menu.png");
  const std::string tab1 = "HUD/EmployMenu/Panel/WorkerTab1/", tab2 = "HUD/EmployMenu/Panel/WorkerTab2/";
  EXPECT_GT(Share((tab1 + "WorkerIcon_Left").c_str(), kHiredGreen, 1.f), 0.2) << "the hired portrait";
  EXPECT_GT(Share((tab2 + "WorkerIcon_normal").c_str(), kGrey, 1.f), 0.2) << "an unhired portrait";
  EXPECT_GT(Share((tab1 + "Acce_bg").c_str(), kValueBox), 0.4) << "the speed box of the hired worker";
  EXPECT_GT(Share((tab1 + "Cum_bg").c_str(), kValueBox), 0.4) << "its capacity box";
  EXPECT_GT(Share("HUD/EmployMenu/Panel/Button1/UnlockButton", kGrey), 0.4) << "the upgrade the coins do not cover";
  EXPECT_GT(Share("HUD/EmployMenu/Panel/Button2/NormalButton", kBuyGreen), 0.4) << "a hire they cover";
  // Past the first hire no hand points at the buttons.
  EXPECT_EQ(RectOf((tab2 + "Hand").c_str()).width, 0.f);
}

TEST_F(WorkerPictures, FourWorkersInAHoleTwentyLayersDeep) {
  const bool drawn = BootDrawn({.depth = 20, .save = [] {
                                  LandData& land = LandProfile::Instance()->FindOrAddLandData(0);
                                  for (WorkerData& w : land.workerDatas) w._hired = true, w._level = 1;
                                  LandProfile::Instance()->SaveData();
                                }});
  if (!drawn) GTEST_SKIP() << "no offscreen GLES context here";
  // All four down in the hole, digging or collecting.
  auto inHole = [this](int i) {
    const auto s = W(i).workerState();
    return s == Worker::WorkerState::DigTiles || s == Worker::WorkerState::CollectMine;
  };
  for (int f = 0; f < 60 * 60 && !(inHole(0) && inHole(1) && inHole(2) && inHole(3)); ++f) Frames(1);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(inHole(i)) << "worker " << i;
  for (int i = 0; i < 4; ++i) W(i).enableMove = false;  // held still for the two pictures
  // The player on the surface behind the hole's far rim: its camera, behind
  // it, hangs over the hole and looks down onto the floor.
  Place(At(0, 0, 4.2f));
  Frames(90);  // the camera has followed
  Shoot("workers_depth20.png");
  const std::vector<uint8_t> with = rgba_;
  // Each worker shows where it stands: hidden, the picture changes there.
  std::vector<Vector3> at;
  for (int i = 0; i < 4; ++i)
    at.push_back(Camera::main()->WorldToScreenPoint(W(i).transform()->position() + Vector3{0, 0.8f, 0}));
  for (int i = 0; i < 4; ++i) W(i).gameObject()->SetActive(false);
  Shoot("workers_hidden.png");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("worker " + std::to_string(i));
    const int x = static_cast<int>(at[i].x), y = h_ - static_cast<int>(at[i].y);
    ASSERT_TRUE(x >= 12 && x < w_ - 12 && y >= 12 && y < h_ - 12) << "on screen at " << x << ", " << y;
    EXPECT_GT(ShareChanged(with, rgba_, w_, h_, Around(at[i], 8, h_)), 0.12);
  }
}

}  // namespace
}  // namespace zv::test
