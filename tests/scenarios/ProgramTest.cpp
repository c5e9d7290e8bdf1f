// The program as a player or a tool starts it: command line, headless run, report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Program.h"

namespace fs = std::filesystem;

namespace {
int RunZorvalune(std::vector<std::string> args) {
  args.insert(args.begin(), "zorvalune");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return zv::app::RunProgram(static_cast<int>(argv.size()), argv.data());
}

struct TempDir {
  TempDir() : path(fs::temp_directory_path() / ("zv-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n))) {
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
  static inline int n = 0;
};
}  // namespace

TEST(Program, HeadlessRunWritesTheReport) {
  TempDir dir;
  const fs::path report = dir.path / "report.json";
  ASSERT_EQ(RunZorvalune({"--headless", "--fast", "--frames", "600", "--seed", "1", "--data-dir", (dir.path / "data").string(),
                 "--report", report.string()}),
            0);
  std::ifstream in(report);
  const auto r = nlohmann::json::parse(in);
  EXPECT_EQ(r["frames"], 600);
  EXPECT_NEAR(r["simSeconds"].get<double>(), 10.0, 1e-3);
  EXPECT_GE(r["wallSeconds"].get<double>(), 0.0);
  EXPECT_TRUE(fs::is_directory(dir.path / "data")) << "the data directory is made when missing";
}

TEST(Program, SecondsLimitTheRun) {
  TempDir dir;
  const fs::path report = dir.path / "r.json";
  ASSERT_EQ(RunZorvalune({"--headless", "--fast", "--seconds", "2", "--data-dir", dir.path.string(), "--report", report.string()}), 0);
  std::ifstream in(report);
  EXPECT_EQ(nlohmann::json::parse(in)["frames"], 120);
}

TEST(Program, BadCommandLinesExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"}, {"--frames", "-3"}, {"--frames", "ten"}, {"--seconds", "1", "--frames", "2"},
      {"--seed", "x"},      {"--remote-config", "/no/such/file.json"}};
  for (const auto& c : cases) EXPECT_EQ(RunZorvalune(c), 2) << c[0];
  EXPECT_EQ(RunZorvalune({"--help"}), 0);
}
