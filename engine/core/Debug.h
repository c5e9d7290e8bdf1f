#pragma once
// The engine's log: info, warning and error lines. Each level can be switched
// off (release builds do so at start-up) and lines can be captured by tests.
// A call whose level is off formats nothing and allocates nothing: the check
// comes before the message is built, so a log line in a per-frame path costs a
// load and a branch when filtered out.
#include <atomic>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace zv {

enum class LogLevel { Info, Warning, Error };

class Debug {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <class... Args>
  static void Log(const Args&... args) {
    if (Passes(LogLevel::Info)) Write(LogLevel::Info, Join(args...));
  }
  template <class... Args>
  static void LogWarning(const Args&... args) {
    if (Passes(LogLevel::Warning)) Write(LogLevel::Warning, Join(args...));
  }
  template <class... Args>
  static void LogError(const Args&... args) {
    if (Passes(LogLevel::Error)) Write(LogLevel::Error, Join(args...));
  }

  // True when lines of `level` reach the log. Any thread.
  static bool Passes(LogLevel level) { return passes_[static_cast<int>(level)].load(std::memory_order_relaxed); }
  // Switches one level on or off.
  static void SetLevelEnabled(LogLevel level, bool enabled) {
    passes_[static_cast<int>(level)].store(enabled, std::memory_order_relaxed);
  }
  // True when any level reaches the log.
  static bool logEnabled();
  // Off: informational lines are dropped; warnings and errors are always written.
  static void SetLogEnabled(bool enabled);
  // Replaces where lines go (stderr by default); returns the previous sink.
  static Sink SetSink(Sink sink);
  // True in builds made without NDEBUG.
  static constexpr bool isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
  }

  // Writes a finished line if its level passes.
  static void Write(LogLevel level, const std::string& line);

 private:
  static inline std::atomic<bool> passes_[3] = {true, true, true};

  template <class... Args>
  static std::string Join(const Args&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args, std::string> && ...)) {
      return std::string(args...);
    } else {
      std::ostringstream out;
      (out << ... << args);
      return out.str();
    }
  }
};

// Remembers the state a line was last logged for, so that a check made every
// frame logs once per state instead of once per call:
//   if (readyLogged_.Changed(ready)) Debug::Log("ready: ", ready);
template <class T>
class LoggedState {
 public:
  // True the first time and whenever `state` differs from the last one seen.
  bool Changed(const T& state) {
    if (known_ && state == last_) return false;
    known_ = true;
    last_ = state;
    return true;
  }

 private:
  T last_{};
  bool known_ = false;
};

// Collects log lines while it exists (and keeps them from reaching stderr).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  size_t Count(LogLevel level) const;

 private:
  std::vector<Line> lines_;
  Debug::Sink previous_;
  bool wasPassing_[3];
};

}  // namespace zv
