#include "app/Program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/Report.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace zv::app {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) { g_stopSignal = 1; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

// Headless runs step a fixed frame time so that a seed and a script give the same run.
constexpr float kFrameSeconds = 1.f / 60.f;

}  // namespace

int RunProgram(int argc, const char* const* argv) {
  ParseResult parsed = ParseOptions(argc, argv);
  if (parsed.exitCode >= 0) return parsed.exitCode;
  return RunGame(parsed.options);
}

int RunGame(const Options& o) {
  const bool headless = o.headless || !HasDisplay();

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

  Random::InitState(o.seed ? *o.seed
                           : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  RunStats stats;
  nlohmann::ordered_json report;
  // A window plays through the speakers; headless runs mix into SDL's dummy device.
  const AudioOutput callersOutput = Audio::PreferredOutput();
  Audio::SetPreferredOutput(headless ? AudioOutput::Dummy : AudioOutput::Speakers);
  {
    Runtime runtime;
    Audio::Current();  // open the device before the first frame rather than at the first sound
    content::RegisterContent();
    SceneManager::LoadScene(content::kGameSceneIndex);

    const auto wallStart = std::chrono::steady_clock::now();
    auto nextFrame = wallStart;
    const auto frameBudget = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    while (!g_stopSignal && !Application::quitRequested()) {
      if (o.frames && static_cast<int64_t>(stats.frames) >= *o.frames) break;
      if (o.seconds && runtime.clock().unscaledTime + 1e-9 >= *o.seconds) break;
      runtime.RunFrame(kFrameSeconds);
      ++stats.frames;
      if (!o.fast) {  // keep to real time: 60 frames a second
        nextFrame += frameBudget;
        std::this_thread::sleep_until(nextFrame);
      }
    }
    (void)headless;
    stats.simSeconds = runtime.clock().unscaledTime;
    stats.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    report = BuildReport(stats);
    runtime.NotifyQuit();
  }
  Audio::SetPreferredOutput(callersOutput);
  if (!o.report.empty() && !WriteReport(report, o.report)) return 1;
  return 0;
}

}  // namespace zv::app
