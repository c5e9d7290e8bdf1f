// Tuning files: a designer's changed prices and chances reach the game for one
// run, a bad file is refused whole, and the shipped values come back after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/Tuning.h"
#include "game/boosts/WelcomeBack.h"
#include "game/data/GameFormula.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using zv::GameFormula;
using zv::app::Tuning;

namespace {
int RunZorvalune(std::vector<std::string> args) {
  args.insert(args.begin(), "zorvalune");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return zv::app::RunProgram(static_cast<int>(argv.size()), argv.data());
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
}  // namespace

TEST(Tuning, AFileChangesTheTablesItNamesUntilItGoes) {
  std::string error;
  {
    std::optional<Tuning> t = Tuning::Parse(
        R"({"landUnlock": {"1": 600}, "goldPlaneGenerateRate": 0.25, "adCircleTime": [10, 20, 30, 40]})", error);
    ASSERT_TRUE(t) << error;
    t->Apply();
    EXPECT_EQ(GameFormula::GetUnlockCost(1, 3), 600);
    EXPECT_EQ(GameFormula::GetUnlockCost(2, 3), 1700) << "the entries not named keep their values";
    EXPECT_FLOAT_EQ(GameFormula::goldPlaneGenerateRate, 0.25f);
    EXPECT_FLOAT_EQ(GameFormula::adCircleTime[3], 40.f);
    // The report names what changed; adCircleTime[2] stays 30, but the table changed.
    EXPECT_EQ(t->changes().dump(),
              R"({"landUnlock":[300,600,1700,3100,5800,10000,20000,40000],"goldPlaneGenerateRate":0.25,)"
              R"("adCircleTime":[10.0,20.0,30.0,40.0]})");
  }
  EXPECT_EQ(GameFormula::GetUnlockCost(1, 3), 850) << "the shipped values are back";
  EXPECT_FLOAT_EQ(GameFormula::goldPlaneGenerateRate, 0.05f);
  EXPECT_FLOAT_EQ(GameFormula::adCircleTime[0], 30.f);
}

TEST(Tuning, ABadFileIsRefusedWholeWithItsReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "not a JSON document"},
      {"[1, 2]", "not a JSON object"},
      {R"({"landUnlock": {"1": 600}, "coinRain": 5})", "unknown tuning table \"coinRain\""},
      {R"({"landUnlock": [1, 2, 3]})", "needs 8 values, not 3"},
      {R"({"landUnlock": {"8": 600}})", "no entry \"8\""},
      {R"({"landUnlock": {"-1": 600}})", "no entry \"-1\""},
      {R"({"landUnlock": {"1": 600.5}})", "landUnlock[1] must be a whole number"},
      {R"({"landUnlock": {"1": 0}})", "landUnlock[1] is 0, outside 1.0..1000000000.0"},
      {R"({"landUnlock": {"1": "600"}})", "landUnlock[1] is not a number"},
      {R"({"landUnlock": 600})", "takes an array of 8 values"},
      {R"({"goldPlaneGenerateRate": 1.5})", "goldPlaneGenerateRate is 1.5, outside 0.0..1.0"},
      {R"({"goldPlaneGenerateRate": [0.1]})", "goldPlaneGenerateRate is not a number"},
      {R"({"adCircleTime": {"0": 0.5}})", "adCircleTime[0] is 0.5, outside"},
      {R"({"welcomeCoinPerMinute": -1})", "welcomeCoinPerMinute is -1, outside 0.0..1000000.0"},
      {R"({"welcomeBaseGem": 2.5})", "welcomeBaseGem must be a whole number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Tuning::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
  EXPECT_EQ(GameFormula::GetUnlockCost(1, 3), 850) << "nothing of a refused file is applied";
}

// A whole run with no mines in the ground sells nothing; the report says what
// was tuned, and a bad file stops the program before it starts.
TEST(Tuning, ATunedRunPlaysWithTheFilesValues) {
  zv::test::TempDir dir;
  Write(dir / "tuning.json", R"({"mineGenerateRate": 0})");
  const fs::path report = dir / "report.json";
  ASSERT_EQ(
      RunZorvalune({"--headless", "--fast", "--autoplay", "--seed", "3", "--seconds", "120", "--data-dir",
                    (dir / "data").string(), "--tuning", (dir / "tuning.json").string(), "--report", report.string()}),
      0);
  std::ifstream in(report);
  const auto r = nlohmann::json::parse(in);
  EXPECT_EQ(r["tuning"], nlohmann::json::parse(R"({"mineGenerateRate": 0.0})"));
  EXPECT_EQ(r["counters"]["minesSold"], 0);
  EXPECT_EQ(r["counters"]["counterCoinsEarned"], 0.0);
  EXPECT_GT(r["profile"]["level"].get<int>(), 1) << "the player still dug";
  EXPECT_FLOAT_EQ(GameFormula::mineGenerateRate, 0.6f) << "the run's tuning ended with it";

  Write(dir / "bad.json", R"({"mineGenerateRate": 2})");
  EXPECT_EQ(RunZorvalune({"--headless", "--fast", "--frames", "10", "--data-dir", (dir / "data").string(), "--tuning",
                          (dir / "bad.json").string()}),
            2);
}

// The welcome back's rates are the popup's own, and a tuning file changes them
// for a run: an hour away pays the file's coins a minute, and the next run
// without the file pays the design's again.
TEST(Tuning, TheWelcomeBackPaysAtTheFilesRates) {
  zv::test::TempDir dir;
  const std::string data = (dir / "data").string();
  Write(dir / "tuning.json", R"({"welcomeBaseCoin": 0, "welcomeCoinPerMinute": 2})");
  const fs::path report = dir / "report.json";
  ASSERT_EQ(RunZorvalune({"--headless", "--fast", "--autoplay", "--seed", "1", "--seconds", "30", "--data-dir", data}),
            0);
  ASSERT_EQ(
      RunZorvalune({"--headless", "--fast", "--autoplay", "--seed", "1", "--seconds", "5", "--data-dir", data,
                    "--clock-offset", "3600", "--tuning", (dir / "tuning.json").string(), "--report", report.string()}),
      0);
  auto r = nlohmann::json::parse(std::ifstream(report));
  EXPECT_EQ(r["counters"]["popups"]["welcomeBack"], 1);
  // An hour and the few real seconds between the runs: 60 whole minutes.
  EXPECT_EQ(r["counters"]["welcomeBackCoins"], 120);
  EXPECT_EQ(r["tuning"], nlohmann::json::parse(R"({"welcomeBaseCoin": 0, "welcomeCoinPerMinute": 2})"));
  EXPECT_EQ(zv::WelcomeBack::rates.CoinPerMinut, 50) << "the run's tuning ended with it";

  ASSERT_EQ(RunZorvalune({"--headless", "--fast", "--autoplay", "--seed", "1", "--seconds", "5", "--data-dir", data,
                          "--clock-offset", "7200", "--report", report.string()}),
            0);
  r = nlohmann::json::parse(std::ifstream(report));
  EXPECT_EQ(r["counters"]["welcomeBackCoins"], 5 + 50 * 60) << "the second hour away, at the design's rates";
}
