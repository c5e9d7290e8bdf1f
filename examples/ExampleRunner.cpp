/*
 * Runs one example from its command line to an exit code: the scene is stepped at a fixed rate, a
 * last frame is drawn and read back as RGBA bytes, and --check passes those bytes through the
 * single-pixel tests, then the whole-picture ones. Checks give positions in 540 x 960 units from
 * the bottom left; they are scaled to the real size and flipped, since the bytes start at the top
 * row.
 */
#include "examples/ExampleRunner.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"

namespace zv::examples {

std::function<bool(const Color&)> Near(Color e, float tol) {
  return [e, tol](const Color& c) {
    return std::abs(c.r - e.r) <= tol && std::abs(c.g - e.g) <= tol && std::abs(c.b - e.b) <= tol;
  };
}

bool OreRed(const Color& c) { return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f; }

// The lead must be at least 0.12 over both others: red 0.5 against green 0.4 fails, since 0.5 is
// below 0.52. `channel` indexes the array, so it must be 0, 1 or 2.
std::function<bool(const Color&)> Mostly(int channel) {
  return [channel](const Color& c) {
    const float v[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
      if (i != channel && v[channel] < v[i] + 0.12f) return false;
    return true;
  };
}

Color Frame::At(int x, int yFromBottom) const {
  const int y = height - 1 - yFromBottom;
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const uint8_t* p = &(*rgba)[(size_t(y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
}

int Frame::Count(float x0, float y0, float x1, float y1, const std::function<bool(const Color&)>& test) const {
  const float sx = float(width) / 540.f, sy = float(height) / 960.f;
  int n = 0;
  // The far edges are left out, so adjoining areas share no pixel. The result counts real pixels:
  // a 10 x 10 area holds 100 at 540 x 960 but 400 at twice that size.
  for (int y = int(y0 * sy); y < int(y1 * sy); ++y)
    for (int x = int(x0 * sx); x < int(x1 * sx); ++x)
      if (test(At(x, y))) ++n;
  return n;
}

// The lambda keeps its own copy of the test, as it runs after this call has returned. Exactly
// `count` pixels is not enough.
FrameCheck MoreThan(std::string what, Area a, ColorTest test, int count) {
  return {std::move(what), [a, test = std::move(test), count](const Frame& f) { return f.Count(a, test) > count; }};
}

FrameCheck FewerThan(std::string what, Area a, ColorTest test, int count) {
  return {std::move(what), [a, test = std::move(test), count](const Frame& f) { return f.Count(a, test) < count; }};
}

FrameCheck RatherThan(std::string what, Area a, ColorTest test, int count, ColorTest other, int fewer) {
  return {std::move(what), [a, test = std::move(test), count, other = std::move(other), fewer](const Frame& f) {
            return f.Count(a, test) > count && f.Count(a, other) < fewer;
          }};
}

namespace {
int CheckFrame(const Example& ex, int w, int h, const std::vector<uint8_t>& rgba) {
  int failures = 0;
  // Not blank: a real picture has many colours.
  std::set<uint32_t> colours;
  // Samples one pixel in 97 and stops early once 64 colours are found.
  for (size_t i = 0; i + 3 < rgba.size() && colours.size() < 64; i += 4 * 97)
    colours.insert(uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
  if (colours.size() < 8) {
    std::cerr << ex.name << ": the frame is nearly blank (" << colours.size() << " colours)\n";
    ++failures;
  }
  for (const PixelCheck& c : ex.checks) {
    const int x = int(c.at.x * float(w) / 540.f), yUp = int(c.at.y * float(h) / 960.f);
    const int y = h - 1 - yUp;  // rows of the picture run from the top
    if (x < 0 || y < 0 || x >= w || y >= h) {
      std::cerr << ex.name << ": check \"" << c.what << "\" is outside the frame\n";
      ++failures;
      continue;
    }
    const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
    const Color got{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
    if (!c.test(got)) {
      // The message gives the position as the check wrote it, not the scaled pixel.
      std::fprintf(stderr, "%s: %s: pixel (%d, %d) is (%d, %d, %d)\n", ex.name.c_str(), c.what.c_str(), int(c.at.x),
                   int(c.at.y), p[0], p[1], p[2]);
      ++failures;
    }
  }
  const Frame frame{w, h, &rgba};
  for (const FrameCheck& c : ex.frameChecks)
    if (!c.test(frame)) {
      std::cerr << ex.name << ": " << c.what << ": not so\n";
      ++failures;
    }
  return failures;
}
}  // namespace

int RunExample(int argc, char** argv, const Example& ex) {
  bool check = false;
  std::string screenshot;
  int frames = ex.frames;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--check"))
      check = true;
    else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
      screenshot = argv[++i];
    else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::atoi(argv[++i]);
    else {
      std::cerr << "usage: " << argv[0] << " [--check] [--screenshot FILE] [--frames N]\n";
      return 2;
    }
  }
  const char* display = std::getenv("DISPLAY");
  // Without a display even a plain run goes offscreen, where the frame count ends it; in a window
  // the loop runs until quit and --frames has no effect.
  const bool offscreen = check || !screenshot.empty() || !display || !*display;
  std::unique_ptr<Window> window = Window::Open({540, 960, "Zorvalune: " + ex.name, offscreen, true});
  if (!window) return 1;
  int failures = 0;
  {
    Runtime runtime;
    Screen::SetSize(window->drawableWidth(), window->drawableHeight());
    GlRenderer& renderer = runtime.AddSystem<GlRenderer>();
    if (!renderer.ok()) return 1;
    renderer.SetDrawEveryFrame(!offscreen);
    ex.build();
    for (int f = 0; offscreen ? f < frames : !Application::quitRequested(); ++f) {
      window->PumpEvents(runtime);
      // The step is fixed however long a frame really takes, so 30 frames are half a second of
      // game time.
      runtime.RunFrame(1.f / 60.f);
      if (!offscreen) window->SwapBuffers();
    }
    // Offscreen runs have drawing on every frame switched off, so the picture to read is drawn
    // here.
    renderer.DrawFrame();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!renderer.ReadPixels(w, h, rgba)) return 1;
    // Saved before the checks run, so a failing example still leaves its picture.
    if (!screenshot.empty() && !WritePng(screenshot, w, h, rgba)) return 1;
    if (check) failures = CheckFrame(ex, w, h, rgba);
    const RenderStats& s = renderer.stats();
    std::cout << ex.name << ": " << s.drawCalls << " draw calls, " << s.instances << " instances, " << s.triangles
              << " triangles\n";
  }
  return failures ? 1 : 0;
}

}  // namespace zv::examples
