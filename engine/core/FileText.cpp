/*
 * Checks type and size with stat before opening, then reads in chunks and returns either the text
 * or a reason in `why`, which stays untouched on success.
 */
#include "engine/core/FileText.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zv {

std::optional<std::string> FileText::Read(const std::string& path, std::string& why, size_t maxBytes) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  // Opening a folder for reading can succeed, and opening a pipe can block, so both are turned
  // away before fopen.
  if (!S_ISREG(st.st_mode)) {
    why = "it is not a file";
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buf[16384];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
    text.append(buf, n);
    if (text.size() > maxBytes) {  // it grew while being read
      why = "it is larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
  }
  // fread gives 0 at the end of the file and on an error alike; only ferror tells them apart.
  if (std::ferror(f.get())) {
    why = std::strerror(errno ? errno : EIO);
    return std::nullopt;
  }
  return text;
}

}  // namespace zv
