/*
 * Answers questions about the device through SDL and keeps no state of its own between calls.
 * Android and desktop part at compile time where the answers differ, while reading a file and
 * finding the save folder run the same code on both. Strings that SDL allocates are copied into a
 * std::string before they are freed. Failure comes back as false, an empty string or nullopt.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

// The source tree's assets, for a developer's build run where it was made.
#ifndef ZORVALUNE_ASSET_DIR
#define ZORVALUNE_ASSET_DIR "assets"
#endif

namespace zv {

bool Platform::HasDisplay() {
#if defined(__ANDROID__)
  return true;
#else
  // SDL counts the starts of a subsystem, so the quit below undoes only this probe and leaves
  // video running for whoever had started it before.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool real = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 &&
                    SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
#endif
}

std::string Platform::AssetBasePath() {
#if defined(__ANDROID__)
  return {};
#else
  // A variable set to an empty string counts as unset and falls through to the next choice.
  if (const char* env = SDL_getenv("ZORVALUNE_ASSETS"); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    std::string beside = std::string(base) + "assets";
    SDL_free(base);
    // With an error_code a failed lookup reads as false instead of throwing, and the compiled-in
    // folder is used.
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return ZORVALUNE_ASSET_DIR;
#endif
}

std::optional<std::string> Platform::ReadAsset(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  // Zero goes to the loop below as well, so an empty file gives an empty string, not nullopt.
  const Sint64 size = SDL_RWsize(file);
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    const size_t got = SDL_RWread(file, bytes.data(), 1, bytes.size());
    // A short read shrinks the string to what arrived, leaving no zero padding at its end.
    bytes.resize(got);
  } else {  // a stream that does not know its size: read it in pieces
    char chunk[4096];
    size_t got = 0;
    while ((got = SDL_RWread(file, chunk, 1, sizeof chunk)) > 0) bytes.append(chunk, got);
  }
  SDL_RWclose(file);
  return bytes;
}

std::string Platform::PreferencePath() {
  char* path = SDL_GetPrefPath("", "zorvalune");
  if (!path) return {};
  // SDL's path ends in a separator: "/a/b/" becomes "/a/b", while a lone "/" is kept.
  std::string dir(path);
  SDL_free(path);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

void Platform::InstallLogSink() {
#if defined(__ANDROID__)
  Debug::SetSink([](LogLevel level, const std::string& line) {
    const SDL_LogPriority priority = level == LogLevel::Error     ? SDL_LOG_PRIORITY_ERROR
                                     : level == LogLevel::Warning ? SDL_LOG_PRIORITY_WARN
                                                                  : SDL_LOG_PRIORITY_INFO;
    // Passed as an argument to "%s", so a percent sign in the line is not read as a format.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
  });
#endif
  // The desktop keeps Debug's own sink: standard error.
}

}  // namespace zv
