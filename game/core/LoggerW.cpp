#include "game/core/LoggerW.h"

namespace zv {

std::mutex LoggerW::obj;
LoggerW* LoggerW::_instance = nullptr;

LoggerW* LoggerW::INSTANCE() {
  if (!_instance) {
    std::lock_guard<std::mutex> lock(obj);
    if (!_instance) {
      static LoggerW logger;  // lives to the end of the run
      _instance = &logger;
    }
  }
  return _instance;
}

}  // namespace zv
