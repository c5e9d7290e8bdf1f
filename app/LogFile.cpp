#include "app/LogFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zv::app {

namespace {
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
}  // namespace

LogFile::LogFile(const std::string& dataDir) : path_((std::filesystem::path(dataDir) / kName).string()) {
  OpenAppending();
  if (bytes_ >= kMaxBytes) Rotate();
}

LogFile::~LogFile() {
  if (installed_) Debug::SetSink(std::move(previous_));
}

void LogFile::OpenAppending() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path_, ec);
  bytes_ = ec ? 0 : static_cast<uint64_t>(size);
  out_.open(path_, std::ios::app);
}

void LogFile::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  if (ec) std::filesystem::remove(path_, ec);  // cannot keep it: start afresh all the same
  OpenAppending();
}

void LogFile::Write(LogLevel level, const std::string& line) {
  if (!out_) return;
  out_ << Prefix(level) << line << '\n';
  if (level != LogLevel::Info) out_.flush();  // a crash keeps the warnings that led up to it
  bytes_ += line.size() + 10;
  if (bytes_ >= kMaxBytes) Rotate();
}

void LogFile::Install(bool verbose) {
  if (installed_) return;
  installed_ = true;
  // The sink is dropped (and the previous one restored) before this object goes.
  previous_ = Debug::SetSink([this, verbose](LogLevel level, const std::string& line) {
    Write(level, line);
    if (previous_)
      previous_(level, line);
    else if (verbose || level != LogLevel::Info)
      std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
  });
}

}  // namespace zv::app
