#pragma once
// LogFile: the game's log lines, kept in a file in the data directory instead
// of on the terminal. The file is bounded: past kMaxBytes it becomes
// "zorvalune.log.1" (replacing the older one) and a new file starts, so the
// two together never pass twice that.
//
// While installed (Install), every line goes to the file; the terminal gets
// warnings and errors only, or every line when `verbose`. A sink that was
// already set (a test capturing lines) is handed every line instead of the
// terminal, and comes back when the LogFile goes.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"

namespace zv::app {

class LogFile {
 public:
  static constexpr uint64_t kMaxBytes = 1u << 20;
  static constexpr const char* kName = "zorvalune.log";

  explicit LogFile(const std::string& dataDir);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Routes the engine's log through this file from now on.
  void Install(bool verbose);
  // The file's path.
  const std::string& path() const { return path_; }
  // Appends one line (with its level) and rotates when the file is full.
  void Write(LogLevel level, const std::string& line);

 private:
  void OpenAppending();
  void Rotate();

  std::string path_;
  std::ofstream out_;
  uint64_t bytes_ = 0;
  bool installed_ = false;
  Debug::Sink previous_;
};

}  // namespace zv::app
