#pragma once
// The engine's log: info, warning and error lines. Output can be switched off
// (release builds do so at start-up) and captured by tests.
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
    Write(LogLevel::Info, Join(args...));
  }
  template <class... Args>
  static void LogWarning(const Args&... args) {
    Write(LogLevel::Warning, Join(args...));
  }
  template <class... Args>
  static void LogError(const Args&... args) {
    Write(LogLevel::Error, Join(args...));
  }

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

  static void Write(LogLevel level, const std::string& line);

 private:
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
  bool wasEnabled_;
};

}  // namespace zv
