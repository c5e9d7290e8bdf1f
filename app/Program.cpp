#include "app/Program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/Report.h"
#include "app/SaveCommand.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/desktop/DesktopServices.h"

namespace zv::app {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) { g_stopSignal = 1; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

// Every run steps a fixed frame time so that a seed and a script give the same run.
constexpr float kFrameSeconds = 1.f / 60.f;
// The window's size (portrait 9:16); headless runs use the same screen so that
// they lay the interface out exactly as a screenshot shows it.
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;

// Draws the current state once more and writes it as a PNG.
bool WriteScreenshot(GlRenderer& renderer, const std::string& path) {
  renderer.DrawFrame();
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!renderer.ReadPixels(w, h, rgba)) {
    std::cerr << "zorvalune: cannot read the frame back for the screenshot\n";
    return false;
  }
  if (!WritePng(path, w, h, rgba)) {
    std::cerr << "zorvalune: cannot write the screenshot " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
  ParseResult parsed = ParseOptions(argc, argv);
  if (parsed.exitCode >= 0) return parsed.exitCode;
  if (!parsed.options.exportSave.empty() || !parsed.options.importSave.empty()) return RunSaveCommand(parsed.options);
  return RunGame(parsed.options);
}

int RunGame(const Options& o, const FrameHook& onFrame) {
  const bool headless = o.headless || !HasDisplay();
  const bool wantScreenshot = !o.screenshot.empty();

  const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::cerr << "zorvalune: cannot create the data directory " << dataDir << ": " << ec.message() << "\n";
    return 1;
  }
  Application::SetPersistentDataPath(dataDir);
  // The saved game opens before anything can read it; a directory that another
  // running copy holds is refused (two copies writing one save mix it up).
  PreferenceStore::OpenResult prefs = PreferenceStore::OpenDirectory(dataDir);
  if (!prefs.store) {
    std::cerr << "zorvalune: " << prefs.error << "\n";
    return 1;
  }
  PlayerPrefs::Use(std::move(prefs.store));
  struct ClosePrefs {
    ~ClosePrefs() { PlayerPrefs::Use(nullptr); }  // closes the store and frees the directory
  } closePrefs;

  const uint64_t seed =
      o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::InitState(seed);

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  // A window when playing; an offscreen one when only a picture is wanted; no
  // GL at all otherwise. The game runs the same in all three.
  std::unique_ptr<Window> window;
  if (!headless || wantScreenshot) {
    window = Window::Open({kScreenWidth, kScreenHeight, "Zorvalune", headless, !o.fast});
    if (!window && !headless) std::cerr << "zorvalune: no window; running headless\n";
    if (!window && wantScreenshot) {
      std::cerr << "zorvalune: cannot draw, so no screenshot will be written\n";
      return 1;
    }
  }
  const bool windowed = window && !window->offscreen();

  RunStats stats;
  nlohmann::ordered_json report;
  int exitCode = 0;
  // A window plays through the speakers; headless runs mix into SDL's dummy device.
  struct RestoreAudio {
    AudioOutput callers = Audio::PreferredOutput();
    ~RestoreAudio() { Audio::SetPreferredOutput(callers); }
  } restoreAudio;
  Audio::SetPreferredOutput(windowed ? AudioOutput::Speakers : AudioOutput::Dummy);
  {
    Runtime runtime;
    Audio::Current();  // open the device before the first frame rather than at the first sound
    Screen::SetSize(window ? window->drawableWidth() : kScreenWidth, window ? window->drawableHeight() : kScreenHeight);
    GlRenderer* renderer = nullptr;
    if (window) {
      renderer = &runtime.AddSystem<GlRenderer>();
      renderer->SetDrawEveryFrame(windowed);  // headless pictures draw only the last frame
      if (!renderer->ok()) {
        std::cerr << "zorvalune: the renderer does not start\n";
        exitCode = 1;
      }
    }
    if (exitCode) return exitCode;
    InstallDesktopServices({o.ads, o.remoteConfig, dataDir, headless, seed});
    content::RegisterContent();
    // The start-up scene brings up the services and hands over to the game scene.
    SceneManager::LoadScene(content::kStartupSceneIndex);
    Autoplay bot;
    if (o.autoplay) Input::Current().SetScript(std::ref(bot));

    const auto wallStart = std::chrono::steady_clock::now();
    auto nextFrame = wallStart;
    const auto frameBudget =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    while (!g_stopSignal && !Application::quitRequested()) {
      if (o.frames && static_cast<int64_t>(stats.frames) >= *o.frames) break;
      if (o.seconds && runtime.clock().unscaledTime + 1e-9 >= *o.seconds) break;
      if (window) window->PumpEvents(runtime);
      if (onFrame) onFrame(stats.frames);
      runtime.RunFrame(kFrameSeconds);
      if (windowed) window->SwapBuffers();
      ++stats.frames;
      if (!o.fast) {  // keep to real time: 60 frames a second (vsync may already wait)
        nextFrame += frameBudget;
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame < now - frameBudget * 4) nextFrame = now;  // fell behind: do not rush to catch up
        std::this_thread::sleep_until(nextFrame);
      }
    }
    stats.simSeconds = runtime.clock().unscaledTime;
    stats.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (wantScreenshot && renderer && !WriteScreenshot(*renderer, o.screenshot)) exitCode = 1;
    report = BuildReport(stats);
    runtime.NotifyQuit();
  }
  RemoveDesktopServices();
  window.reset();  // after the runtime: the renderer frees its GL objects first
  if (!o.report.empty() && !WriteReport(report, o.report)) return 1;
  return exitCode;
}

}  // namespace zv::app
