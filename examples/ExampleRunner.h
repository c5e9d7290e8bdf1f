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

struct Example {
  std::string name;
  std::function<void()> build;  // makes the scene (called inside a fresh runtime)
  std::vector<PixelCheck> checks;
  int frames = 30;  // frames run before the picture is taken
};

int RunExample(int argc, char** argv, const Example& example);

}  // namespace zv::examples
