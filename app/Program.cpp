#include "app/Program.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/LogFile.h"
#include "app/PerfReport.h"
#include "app/Report.h"
#include "app/SaveCommand.h"
#include "app/StatusLine.h"
#include "app/Timeline.h"
#include "app/Tuning.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FixedStepClock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/DebugManager.h"
#include "platform/PlatformServices.h"

namespace zv::app {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) { g_stopSignal = 1; }

// The game steps a fixed frame time whatever the screen draws at, so that a seed
// and a script give the same run.
constexpr float kFrameSeconds = 1.f / 60.f;
// A drawn frame catches up at most this many steps (a 12 fps phone still plays
// at full speed); a longer stall is dropped rather than raced through.
constexpr int kMaxStepsPerDrawnFrame = 5;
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

using SteadyClock = std::chrono::steady_clock;
SteadyClock::duration Seconds(double s) {
  return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(s));
}

// True once the run has done what --frames or --seconds asked, or was stopped.
bool RunDone(const Options& o, const Runtime& runtime, const RunStats& stats) {
  if (g_stopSignal || Application::quitRequested()) return true;
  if (o.frames && static_cast<int64_t>(stats.frames) >= *o.frames) return true;
  return o.seconds && runtime.clock().unscaledTime + 1e-9 >= *o.seconds;
}

// The frame loop. --fast: one step and one picture per turn, as quickly as the
// machine goes. Otherwise each drawn frame runs the steps that the real time
// since the last one owes (FixedStepClock), draws once, and waits for the next
// drawing time (--fps, else 60 a second; vsync may wait as well). The steps are
// the same either way, so a seed and a script play the same game at any rate.
void RunFrames(Runtime& runtime, Window* window, const Options& o, const FrameHook& onFrame, RunStats& stats) {
  const bool windowed = window && !window->offscreen();
  FixedStepClock clock(kFrameSeconds, kMaxStepsPerDrawnFrame);
  const auto drawInterval = Seconds(1.0 / (o.fps ? *o.fps : 60.0));
  auto lastDraw = SteadyClock::now() - Seconds(kFrameSeconds);  // the first frame runs a step
  auto nextDraw = SteadyClock::now();
  while (!RunDone(o, runtime, stats)) {
    if (window) window->PumpEvents(runtime);
    int owed = 1;
    if (!o.fast) {
      const auto now = SteadyClock::now();
      owed = clock.Advance(std::chrono::duration<double>(now - lastDraw).count());
      lastDraw = now;
    }
    if (window && o.loseContextAt && stats.frames == static_cast<uint64_t>(*o.loseContextAt))
      window->RecreateContext(runtime);
    for (int i = 0; i < owed && !RunDone(o, runtime, stats); ++i) {
      if (onFrame) onFrame(stats.frames);
      runtime.Step(kFrameSeconds);
      ++stats.frames;
    }
    runtime.Draw();
    if (windowed) window->SwapBuffers();
    if (!o.fast) {
      nextDraw += drawInterval;
      const auto now = SteadyClock::now();
      if (nextDraw < now - drawInterval * 4) nextDraw = now;  // fell behind: do not rush to catch up
      std::this_thread::sleep_until(nextDraw);
    }
  }
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
  ParseResult parsed = ParseOptions(argc, argv);
  if (parsed.exitCode >= 0) return parsed.exitCode;
  if (!parsed.options.exportSave.empty() || !parsed.options.importSave.empty()) return RunSaveCommand(parsed.options);
  return RunGame(parsed.options);
}

int RunGame(const Options& o, const FrameHook& onFrame) {
  Platform::InstallLogSink();
  // Before anything stamps the time: the saved game (and a damaged one set aside), the welcome back, analytics.
  WallClock::SetOffsetSeconds(o.clockOffset);
  struct RestoreClock {
    ~RestoreClock() { WallClock::SetOffsetSeconds(0); }  // tests run the program again in one process
  } restoreClock;
  // A tuning file is read whole before anything starts; a bad one changes nothing.
  std::string tuningError;
  std::optional<Tuning> tuning = o.tuning.empty() ? std::nullopt : Tuning::Load(o.tuning, tuningError);
  if (!o.tuning.empty() && !tuning) {
    std::cerr << "zorvalune: --tuning " << o.tuning << ": " << tuningError << "\n";
    return 2;
  }
  if (tuning) tuning->Apply();
  const bool headless = o.headless || !Platform::HasDisplay();
  const bool wantScreenshot = !o.screenshot.empty();

  const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::cerr << "zorvalune: cannot create the data directory " << dataDir << ": " << ec.message() << "\n";
    return 1;
  }
  Application::SetPersistentDataPath(dataDir);
  // The game's own log lines go to a file beside the save; the terminal keeps
  // warnings and errors (everything with --verbose).
  LogFile logFile(dataDir);
  logFile.Install(o.verbose);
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

  std::optional<Timeline> timeline;
  if (!o.timeline.empty()) {
    timeline.emplace(o.timeline);
    if (!timeline->ok()) return 1;
  }

  RunStats stats;
  nlohmann::ordered_json report;
  int exitCode = 0;
  // A window plays through the speakers; headless runs mix into SDL's dummy
  // device, unless SDL_AUDIODRIVER names another (SDL's "disk" driver records
  // what a player would hear).
  struct RestoreAudio {
    AudioOutput callers = Audio::PreferredOutput();
    ~RestoreAudio() { Audio::SetPreferredOutput(callers); }
  } restoreAudio;
  const char* askedDriver = std::getenv("SDL_AUDIODRIVER");
  const bool driverAsked = askedDriver && *askedDriver && std::string_view(askedDriver) != "dummy";
  Audio::SetPreferredOutput(windowed || driverAsked ? AudioOutput::Speakers : AudioOutput::Dummy);
  {
    Runtime runtime;
    Audio::Current();  // open the device before the first frame rather than at the first sound
    Screen::SetSize(window ? window->drawableWidth() : kScreenWidth, window ? window->drawableHeight() : kScreenHeight);
    // A phone's notch and corners, as --safe-area simulates them (none on a computer).
    const auto& [left, top, right, bottom] = o.safeArea;
    Screen::SetSafeAreaInsets({float(left), float(top), float(right), float(bottom)});
    struct ClearSafeArea {
      ~ClearSafeArea() { Screen::SetSafeAreaInsets({}); }  // a later run in this process starts with none
    } clearSafeArea;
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
    // The report's figures over every frame; without a report nothing is measured.
    runtime.profiler().SetCollecting(!o.report.empty());
    DebugManager::AllowInRelease(o.debugPanel);
    InstallPlatformServices({o.ads, o.remoteConfig, dataDir, headless, seed});
    content::RegisterContent();
    // The start-up scene brings up the services and hands over to the game scene.
    SceneManager::LoadScene(content::kStartupSceneIndex);
    Autoplay bot;
    if (o.autoplay) Input::Current().SetScript(std::ref(bot));

    // A headless run with no end says what it is doing and shows that it lives.
    std::optional<StatusLine> status;
    if (headless && !o.seconds && !o.frames) {
      status.emplace(stderr, isatty(STDERR_FILENO) != 0);
      status->Start(dataDir);
    }
    // The timeline samples the state each step leaves, before the next one.
    FrameHook hook = onFrame;
    if (status) {
      hook = [&status, &runtime, onFrame](uint64_t frame) {
        status->Tick(runtime.clock().unscaledTime);
        if (onFrame) onFrame(frame);
      };
    }
    if (timeline) {
      hook = [&timeline, &runtime, inner = hook](uint64_t frame) {
        timeline->Sample(runtime.clock().unscaledTime);
        if (inner) inner(frame);
      };
    }

    const auto wallStart = SteadyClock::now();
    RunFrames(runtime, window.get(), o, hook, stats);
    stats.wallSeconds = std::chrono::duration<double>(SteadyClock::now() - wallStart).count();
    stats.simSeconds = runtime.clock().unscaledTime;
    if (status) status->Finish();
    if (wantScreenshot && renderer && !WriteScreenshot(*renderer, o.screenshot)) exitCode = 1;
    report = BuildReport(stats);
    report["perf"] = PerfReport(runtime.profiler());
    if (tuning) report["tuning"] = tuning->changes();
    if (timeline) timeline->Finish(stats.simSeconds);
    runtime.NotifyQuit();
  }
  RemovePlatformServices();
  window.reset();  // after the runtime: the renderer frees its GL objects first
  if (!o.report.empty() && !WriteReport(report, o.report)) return 1;
  return exitCode;
}

}  // namespace zv::app
