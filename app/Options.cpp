/*
 * Turns the command line into an Options value and an exit code, and supplies the fallback data
 * folder. Validators check the texts while CLI11 parses, so a bad value ends in the same error
 * path as an unknown flag. The safe area is the one option kept as text during the parse and
 * converted to numbers afterwards, by the function that also validates it.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "engine/platform/Platform.h"
#include "platform/desktop/DesktopAdNetworkConfig.h"

namespace zv::app {

namespace {
// A short message for a negative or non-numeric count (CLI11's own names the
// whole range of a double).
const CLI::Validator kNonNegative(
    [](std::string& value) -> std::string {
      // CLI11 takes an empty string as approval and other text as the error message. stod throws
      // on text that does not start with a number and on one out of range, and stops early at
      // trailing characters: "10s" gives 10 with used 2 of 3, so it is refused. NaN fails v >= 0
      // as well.
      try {
        size_t used = 0;
        const double v = std::stod(value, &used);
        if (used == value.size() && v >= 0) return {};
      } catch (const std::exception&) {
      }
      return "must be a number of zero or more, not \"" + value + "\"";
    },
    "NUMBER>=0");

// A seed is a whole number 0..2^64-1, written in decimal digits only: no sign,
// no exponent, nothing empty (every one of those would give a run that cannot
// be repeated from its command line).
const CLI::Validator kSeed(
    [](std::string& value) -> std::string {
      uint64_t v = 0;
      const char* end = value.data() + value.size();
      const auto [ptr, ec] = std::from_chars(value.data(), end, v);
      const bool digits = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
      // The digit test alone would let 18446744073709551616 through; from_chars reports that one
      // as out of range through ec.
      if (digits && ec == std::errc() && ptr == end) return {};
      return "must be a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
    },
    "SEED");

const CLI::Validator kAdsConfig(
    [](std::string& value) -> std::string {
      std::string why;
      return DesktopAdNetworkConfig::Parse(value, &why) ? std::string() : why;
    },
    "CONFIG");
const CLI::Validator kSafeArea(
    [](std::string& value) -> std::string {
      // These numbers are thrown away: a validator only judges the text, and ParseOptions reads it
      // again once the parse has succeeded.
      std::array<int, 4> insets{};
      std::string why;
      return ParseSafeArea(value, insets, why) ? std::string() : why;
    },
    "L,T,R,B");
}  // namespace

// Reads exactly four comma-separated insets, each 0 to 2000. On failure it sets why and leaves out
// untouched, because the numbers gather in a local array first.
bool ParseSafeArea(const std::string& text, std::array<int, 4>& out, std::string& why) {
  constexpr int kMostPixels = 2000;
  std::array<int, 4> insets{};
  size_t at = 0;
  for (size_t i = 0; i < insets.size(); ++i) {
    // The first three parts end at a comma and the last takes all the rest. For "0,90,0,40" the
    // parts start at 0, 2, 5 and 7. With a fifth number the last part still contains a comma and
    // fails the digit test; with fewer than four, find returns npos and the text is refused.
    const size_t end = i + 1 < insets.size() ? text.find(',', at) : text.size();
    const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // At most four digits means stoi sees 9999 at the highest, so it cannot overflow or throw; the
    // pixel limit is then tested on the number.
    if (end == std::string::npos || part.empty() || part.size() > 4 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      why = "the safe area is four whole numbers of pixels, left,top,right,bottom (e.g. 0,90,0,40)";
      return false;
    }
    insets[i] = std::stoi(part);
    if (insets[i] > kMostPixels) {
      why = "a safe-area inset is at most " + std::to_string(kMostPixels) + " pixels";
      return false;
    }
    at = end + 1;
  }
  out = insets;
  return true;
}

// A negative exitCode in the result means the run should go on; 0 follows a request for help and 2
// a bad command line.
ParseResult ParseOptions(int argc, const char* const* argv) {
  ParseResult result;
  Options& o = result.options;
  CLI::App cli{"Zorvalune: dig, carry, sell and grow across eight lands.", "zorvalune"};
  cli.add_flag("--headless", o.headless, "Run without a window or sound");
  cli.add_option("--data-dir", o.dataDir, "Folder that holds the saved game (default: see below)")->option_text("DIR");
  auto* secs = cli.add_option("--seconds", o.seconds, "Simulated seconds to run, then quit")
                   ->check(kNonNegative)
                   ->option_text("S");
  auto* frames =
      cli.add_option("--frames", o.frames, "Frames to run, then quit")->check(kNonNegative)->option_text("N");
  secs->excludes(frames);
  cli.add_flag("--fast", o.fast, "Do not pace frames to the clock");
  cli.add_option("--fps", o.fps, "Draw at most this many frames a second (the game still steps 60 a second)")
      ->check(CLI::Range(1.0, 1000.0))
      ->option_text("N");
  cli.add_flag("--autoplay", o.autoplay, "Let a bot play through synthetic touches");
  cli.add_option("--seed", o.seed, "Seed of the random generator")->check(kSeed)->option_text("N");
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as a PNG")->option_text("FILE");
  cli.add_option("--report", o.report, "Write a JSON report at exit (- for standard output)")->option_text("FILE|-");
  cli.add_option("--timeline", o.timeline,
                 "Write a CSV of the player's progress: a row per simulated minute and per milestone")
      ->option_text("FILE");
  cli.add_option("--ads", o.ads,
                 "Local test ad network: fill=0.8,delay=1.5,fail=0.1 (share of loads filled, seconds per load, "
                 "share of shows that fail) or none; default: fill=1,delay=1.5,fail=0 with a window, none headless")
      ->check(kAdsConfig)
      ->option_text("CONFIG");
  // ExistingFile tests only that the path names a file; the JSON inside is not looked at here.
  cli.add_option("--remote-config", o.remoteConfig, "JSON file of remote configuration values")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  // Has no kNonNegative check, unlike the other counts of seconds, since an offset below zero is
  // meaningful.
  cli.add_option("--clock-offset", o.clockOffset,
                 "Move the wall clock by SECONDS (negative: back); the saved visit stamp, the welcome-back reward "
                 "and analytics see the moved time")
      ->option_text("SECONDS");
  cli.add_option("--tuning", o.tuning,
                 "JSON file of changed tuning tables for this run, e.g. {\"landUnlock\": {\"1\": 600}}")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  cli.add_option("--lose-context", o.loseContextAt,
                 "Throw the GL context away before this frame and recover, as a phone may (a debug hook)")
      ->check(kNonNegative)
      ->option_text("FRAME");
  // Must outlive cli.parse, which writes into it through the reference given to add_option.
  std::string safeArea;
  cli.add_option("--safe-area", safeArea,
                 "Simulate a phone's notch and rounded corners: pixels the HUD keeps clear of at the left, top, right "
                 "and bottom edges, e.g. 0,90,0,40")
      ->check(kSafeArea)
      ->option_text("L,T,R,B");
  cli.add_flag("--debug-panel", o.debugPanel,
               "Show the debug panel's button (ad timers, test buttons, cheats, the F3 overlay) in any build");
  cli.add_flag("--verbose", o.verbose,
               "Show every log line on the terminal (by default only warnings and errors; all go to zorvalune.log "
               "in the data folder)");
  auto* exportSave = cli.add_option("--export-save", o.exportSave, "Write the whole saved game to FILE (JSON) and quit")
                         ->option_text("FILE");
  cli.add_option("--import-save", o.importSave,
                 "Check FILE (an export) and replace the saved game with it, keeping the current one beside it; quit")
      ->excludes(exportSave)
      ->option_text("FILE");
  cli.get_formatter()->column_width(30);
  // The help of --data-dir says "see below" and means this text, so keep the folder described here
  // in step with DefaultDataDir.
  cli.footer(
      "Controls: press anywhere outside the buttons and drag to walk that way (the mouse is the finger); walk onto\n"
      "the hole's tiles to dig, climb out by the ladder, walk into SELL to sell. Closing the window quits; a\n"
      "headless run without --seconds or --frames runs until Ctrl+C.\n"
      "Saved game: the folder given by --data-dir, else $XDG_DATA_HOME/zorvalune (~/.local/share/zorvalune).\n"
      "--seconds and --frames exclude each other, as do --export-save and --import-save.");
  try {
    // CallForHelp derives from ParseError in CLI11, so its handler has to come first; otherwise
    // asking for help would print as an error and give 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    result.exitCode = 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "zorvalune: " << e.what() << "\n" << cli.help();
    result.exitCode = 2;
  }
  // Skipped after a failed parse, when the text may not have passed its check, and without
  // --safe-area, which leaves the insets at their initial values.
  if (result.exitCode < 0 && !safeArea.empty()) {
    std::string why;
    ParseSafeArea(safeArea, o.safeArea, why);  // checked above
  }
  return result;
}

// When the platform has no preference path to offer, the folder is relative and so depends on the
// directory the program was started from.
std::string DefaultDataDir() {
  std::string dir = Platform::PreferencePath();
  return dir.empty() ? "./zorvalune-data" : dir;
}

}  // namespace zv::app
