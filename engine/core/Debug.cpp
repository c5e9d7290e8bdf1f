#include "engine/core/Debug.h"

#include <cstdio>

namespace zv {
namespace {
struct LogState {
  Debug::Sink sink;
};
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}
constexpr LogLevel kLevels[] = {LogLevel::Info, LogLevel::Warning, LogLevel::Error};
}  // namespace

bool Debug::logEnabled() {
  for (LogLevel l : kLevels)
    if (Passes(l)) return true;
  return false;
}
// Switching the log off silences informational lines only: a warning or an
// error (a save that failed, a document that could not be read) always shows.
// A single level can still be switched off with SetLevelEnabled.
void Debug::SetLogEnabled(bool enabled) {
  SetLevelEnabled(LogLevel::Info, enabled);
  if (enabled) {
    SetLevelEnabled(LogLevel::Warning, true);
    SetLevelEnabled(LogLevel::Error, true);
  }
}

Debug::Sink Debug::SetSink(Sink sink) {
  Sink old = std::move(State().sink);
  State().sink = std::move(sink);
  return old;
}

void Debug::Write(LogLevel level, const std::string& line) {
  if (!Passes(level)) return;
  LogState& s = State();
  if (s.sink)
    s.sink(level, line);
  else
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

LogCapture::LogCapture() {
  for (LogLevel l : kLevels) wasPassing_[static_cast<int>(l)] = Debug::Passes(l);
  previous_ = Debug::SetSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
  Debug::SetLogEnabled(true);
}

LogCapture::~LogCapture() {
  Debug::SetSink(std::move(previous_));
  for (LogLevel l : kLevels) Debug::SetLevelEnabled(l, wasPassing_[static_cast<int>(l)]);
}

bool LogCapture::Contains(const std::string& fragment) const {
  for (const Line& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const Line& l : lines_) n += l.level == level;
  return n;
}

}  // namespace zv
