#pragma once
// The command line shared by the game and its tests.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zv::app {

struct Options {
  bool headless = false;
  std::string dataDir;            // empty: the default data directory
  std::optional<double> seconds;  // simulated seconds to run
  std::optional<int64_t> frames;  // frames to run
  bool fast = false;              // do not pace frames to the clock
  std::optional<double> fps;      // drawn frames a second at most (the game still steps 60 a second)
  bool autoplay = false;
  std::optional<uint64_t> seed;
  std::string screenshot;                // PNG of the last frame
  std::string report;                    // JSON report at exit; "-" for stdout
  std::string timeline;                  // CSV of progress: a row per simulated minute and per milestone
  std::string ads;                       // local test ad network settings
  std::string remoteConfig;              // JSON file of remote configuration values
  double clockOffset = 0;                // seconds the wall clock is moved (negative: back), e.g. to be "away"
  std::string tuning;                    // JSON file of changed prices, chances and boost times
  std::optional<int64_t> loseContextAt;  // a debug hook: the GL context is thrown away before this frame
  std::array<int, 4> safeArea{};         // simulated phone insets in pixels: left, top, right, bottom
  bool debugPanel = false;               // show the debug panel's button in any build
  bool verbose = false;                  // every log line on the terminal, not only warnings and errors
  std::string exportSave;                // write the saved game to this file, then quit
  std::string importSave;                // replace the saved game from this file, then quit
};

// "L,T,R,B": four whole numbers of pixels, 0..2000 each; false (and why) otherwise.
bool ParseSafeArea(const std::string& text, std::array<int, 4>& out, std::string& why);

struct ParseResult {
  Options options;
  int exitCode = -1;  // >= 0: stop with this code (help printed, or a bad command line)
};

// Parses argv. A bad option or value prints a one-line reason and the usage to
// stderr and yields exit code 2; --help prints the usage and yields 0.
ParseResult ParseOptions(int argc, const char* const* argv);

// The data directory when there is no --data-dir: SDL's preference path for the
// game (on Linux $XDG_DATA_HOME/zorvalune, else ~/.local/share/zorvalune, the
// folder earlier versions used, so nothing moves), else ./zorvalune-data.
std::string DefaultDataDir();

}  // namespace zv::app
