#pragma once
// A fresh directory under /tmp, removed with everything in it at the end of its life.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zv::test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvalune-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes `text` to the file `name` in the directory.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
  // A path inside the directory: `dir / "data" / "report.json"`.
  std::filesystem::path operator/(const std::string& name) const { return std::filesystem::path(path_) / name; }

 private:
  std::string path_;
};

}  // namespace zv::test
