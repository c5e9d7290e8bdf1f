#pragma once
// StatusLine: a headless run with no end (no --seconds or --frames) shows
// that it lives. It says once what it is doing (headless, how to stop it,
// where the game is saved), then, on a terminal only, keeps one line up to
// date a few times a second: simulated time, level, coins and depth. With
// output going to a file or a pipe there is only the first line.
#include <chrono>
#include <cstdio>
#include <string>

namespace zv::app {

class StatusLine {
 public:
  static constexpr double kEverySeconds = 0.25;  // wall time between refreshes

  // `out` is where the lines go; `terminal` whether it is one.
  StatusLine(std::FILE* out, bool terminal) : out_(out), terminal_(terminal) {}
  ~StatusLine() { Finish(); }
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  // The opening line.
  void Start(const std::string& dataDir);
  // Refreshes the status when it is due (cheap otherwise).
  void Tick(double simSeconds);
  // Ends the status line, so what follows starts on a line of its own.
  void Finish();

  // The status as shown, e.g. "1:02:03  level 5  coins 1.2k  depth 14".
  static std::string Describe(double simSeconds);

 private:
  std::FILE* out_;
  bool terminal_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point next_{};
};

}  // namespace zv::app
