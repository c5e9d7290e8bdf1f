#pragma once
// A switchable debug log on top of the engine's log. Created on first use,
// open from the start.
#include <mutex>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"

namespace zv {

class LoggerW {
 public:
  static LoggerW* INSTANCE();

  template <class M>
  void DebugLog(const M& message) {
    if (open) Debug::Log(message);
  }
  void CloseLogger() { open = false; }
  void OpenLogger() { open = true; }

  template <class M>
  static void Log(const M& message) {
    INSTANCE()->DebugLog(message);
  }
  static void Close() { INSTANCE()->CloseLogger(); }
  static void Open() { INSTANCE()->OpenLogger(); }

  bool open = true;

 private:
  LoggerW() = default;
  static std::mutex obj;
  static LoggerW* _instance;
};

}  // namespace zv
