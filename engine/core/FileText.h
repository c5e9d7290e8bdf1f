#pragma once
// FileText: reads a small settings file whole into memory, never throwing. A
// folder where a file was expected, a read error or a file past `maxBytes` is
// an answer with its one-line reason, not an abort.
#include <cstddef>
#include <optional>
#include <string>

namespace zv {

class FileText {
 public:
  // Settings files are a few hundred bytes; anything much larger is not one.
  static constexpr size_t kSettingsMaxBytes = 1 << 20;

  // The file's bytes, or none with `why` set.
  static std::optional<std::string> Read(const std::string& path, std::string& why,
                                         size_t maxBytes = kSettingsMaxBytes);
};

}  // namespace zv
