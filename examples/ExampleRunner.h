#pragma once
// The frame of every example: opens a window (or an offscreen one), builds the
// example's scene, runs it and, when asked, writes the last frame as a PNG and
// checks pixels of it. Each example is a short program and a screenshot test:
//   example_x                       a window, until it is closed
//   example_x --check [--screenshot F] [--frames N]
//                                   offscreen; exit code 1 when a check fails
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace zv::examples {

using ColorTest = std::function<bool(const Color&)>;

// What a pixel of the last frame must look like.
struct PixelCheck {
  Vector2 at;  // pixels from the bottom-left of a 540 x 960 frame
  std::string what;
  std::function<bool(const Color&)> test;
};

// A colour within `tolerance` (0..1, each channel) of `expected`.
std::function<bool(const Color&)> Near(Color expected, float tolerance = 0.06f);
// A colour whose `channel` (0 red, 1 green, 2 blue) clearly leads the other two.
std::function<bool(const Color&)> Mostly(int channel);
// A strong red: land 1's ore.
bool OreRed(const Color& c);

// A rectangle of the picture: bottom-left origin, 540 x 960 frame units.
struct Area {
  float x0, y0, x1, y1;
};

// A picture: RGBA rows from the top.
struct Frame {
  int width = 0, height = 0;
  const std::vector<uint8_t>* rgba = nullptr;
  Color At(int x, int yFromBottom) const;
  // Pixels inside the rectangle (bottom-left origin, 540 x 960 frame units) that pass `test`.
  int Count(float x0, float y0, float x1, float y1, const std::function<bool(const Color&)>& test) const;
  int Count(const Area& a, const ColorTest& test) const { return Count(a.x0, a.y0, a.x1, a.y1, test); }
};

// A check of the whole picture.
struct FrameCheck {
  std::string what;
  std::function<bool(const Frame&)> test;
};

// The picture shows something in `area`: more than `count` of its pixels pass `test`.
FrameCheck MoreThan(std::string what, Area area, ColorTest test, int count);
// Something is missing from `area`: fewer than `count` of its pixels pass `test`.
FrameCheck FewerThan(std::string what, Area area, ColorTest test, int count);
// `area` shows one colour and not another: more than `count` pixels pass `test`,
// fewer than `fewer` pass `other`.
FrameCheck RatherThan(std::string what, Area area, ColorTest test, int count, ColorTest other, int fewer);

struct Example {
  // Every member has an initialiser, so an example may name only those it sets.
  std::string name{};
  std::function<void()> build{};  // makes the scene (called inside a fresh runtime)
  int frames = 30;                // frames run before the picture is taken
  std::vector<PixelCheck> checks{};
  std::vector<FrameCheck> frameChecks{};
};

int RunExample(int argc, char** argv, const Example& example);

}  // namespace zv::examples
