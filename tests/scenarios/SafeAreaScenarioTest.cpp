// A phone's notch and rounded corners: with safe-area insets the HUD's top bar
// and boost buttons move inside them, pixel for pixel, and the game under it
// stays where it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {
int RunZorvalune(std::vector<std::string> args) {
  args.insert(args.begin(), "zorvalune");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return zv::app::RunProgram(static_cast<int>(argv.size()), argv.data());
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The counters' pills and the settings button are a dark grey; the sky behind
  // the top bar is a light blue.
  bool Pill(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return p[0] < 110 && p[1] < 110 && p[2] < 120;
  }
  // The world shows there (the country, the sky): no HUD pill.
  bool World(int x, int y) const { return !Pill(x, y); }
  bool Same(const Picture& o, int x, int y) const {
    const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
    return rgba[i] == o.rgba[i] && rgba[i + 1] == o.rgba[i + 1] && rgba[i + 2] == o.rgba[i + 2];
  }
};

Picture Shot(const zv::test::TempDir& dir, const std::string& name, const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"--headless",   "--fast",
                                   "--frames",     "60",
                                   "--seed",       "1",
                                   "--data-dir",   (dir / name).string(),
                                   "--screenshot", (dir / (name + ".png")).string()};
  args.insert(args.end(), extra.begin(), extra.end());
  Picture p;
  if (RunZorvalune(args) != 0 || !zv::ReadPng((dir / (name + ".png")).string(), p.w, p.h, p.rgba)) return p;
  return p;
}
}  // namespace

TEST(SafeArea, TheHudKeepsClearOfTheNotchAndTheCorners) {
  zv::test::TempDir dir;
  const Picture plain = Shot(dir, "plain", {});
  const Picture notched = Shot(dir, "notched", {"--safe-area", "30,90,30,60"});
  ASSERT_EQ(plain.w, 540);
  ASSERT_EQ(notched.w, 540);
  ASSERT_EQ(notched.h, 960);

  // The coin counter: at the very top without insets; there is only the world there
  // with them, and it stands 90 pixels lower and 30 to the right.
  EXPECT_TRUE(plain.Pill(100, 42));
  EXPECT_TRUE(notched.World(100, 42)) << "nothing of the HUD under the notch";
  EXPECT_TRUE(notched.Pill(130, 132));
  EXPECT_TRUE(plain.World(100, 132));
  // The settings button (between its white lines) moves in from the right corner and down.
  EXPECT_TRUE(plain.Pill(492, 48));
  EXPECT_TRUE(notched.World(492, 48));
  EXPECT_TRUE(notched.Pill(462, 138));
  // The strip under the notch shows the game's world, as it was.
  int same = 0;
  for (int x = 0; x < 540; x += 4) same += plain.Same(notched, x, 2);
  EXPECT_GT(same, 540 / 4 * 9 / 10);
  EXPECT_EQ(zv::Screen::safeAreaInsets(), zv::Screen::Insets{}) << "the run's insets ended with it";
}

TEST(SafeArea, ABadInsetIsABadOption) {
  zv::test::TempDir dir;
  for (const char* bad : {"1,2,3", "1,2,3,4,5", "-1,0,0,0", "0,9.5,0,0", "0,,0,0", "0,5000,0,0", "a,b,c,d"})
    EXPECT_EQ(RunZorvalune({"--headless", "--frames", "1", "--data-dir", dir.path(), "--safe-area", bad}), 2) << bad;
}
