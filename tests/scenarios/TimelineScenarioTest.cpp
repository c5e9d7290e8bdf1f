// The balance timeline of a short autoplayed run: a row every simulated minute,
// the milestones the game posted, and a closing row that agrees with the report.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/Timeline.h"
#include "game/core/PlayCounters.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Splits at every comma and knows no quoting, so a comma inside a cell would shift the columns
// after it.
std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  // getline gives no cell for what follows a final comma: "a,b," yields only a and b. The empty
  // third cell is added here, or a row whose last cell is empty would come out one shorter than
  // the header.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// Runs the program inside the test process and returns its exit code. The arguments are taken by
// value because the program's name is put in front as argv[0].
int RunZorvalune(std::vector<std::string> args) {
  args.insert(args.begin(), "zorvalune");
  std::vector<const char*> argv;
  // The pointers are collected only after the insert, which can move the strings, and they stay
  // valid because args outlives the call.
  for (const auto& a : args) argv.push_back(a.c_str());
  return zv::app::RunProgram(static_cast<int>(argv.size()), argv.data());
}
}  // namespace

TEST(Timeline, AutoplayRunWritesAMinuteByMinuteTimelineThatAgreesWithTheReport) {
  zv::test::TempDir dir;
  const fs::path timeline = dir / "timeline.csv", report = dir / "report.json";
  // 330 seconds is five and a half minutes, so minutes 0 to 5 each get a row and the closing row
  // falls between two minutes.
  ASSERT_EQ(RunZorvalune({"--headless", "--fast", "--autoplay", "--seed", "3", "--seconds", "330", "--data-dir",
                          (dir / "data").string(), "--timeline", timeline.string(), "--report", report.string()}),
            0);
  std::ifstream in(timeline);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const std::vector<std::string> header = SplitCsv(line);
  EXPECT_EQ(line, zv::app::Timeline::Header());
  // Cells are found by column name, so columns can be reordered without touching the checks. The
  // exception is the milestone cell, which is read as the last one.
  std::map<std::string, size_t> column;
  for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
  for (const char* name : {"simSeconds", "level", "exp", "coins", "gems", "coinsEarned", "coinsSpent", "land",
                           "land0Depth", "land0Workers", "land0Monument", "land7Depth", "petsOwned", "petBonus",
                           "adsRequested", "adsShown", "adsPaid", "milestone"})
    EXPECT_TRUE(column.count(name)) << name;

  std::vector<std::vector<std::string>> rows;
  while (std::getline(in, line)) rows.push_back(SplitCsv(line));
  ASSERT_FALSE(rows.empty());
  // Both lookups use at(), so a wrong column name throws instead of quietly reading another cell.
  // stod throws too if the cell holds no number.
  auto num = [&column](const std::vector<std::string>& row, const char* name) {
    return std::stod(row.at(column.at(name)));
  };
  std::vector<int> minuteRows(6, 0);
  std::map<std::string, int> milestones;
  std::set<int> landsSeen;
  // Starts below zero so that a first row at time 0 passes. Equal times are allowed, since rows
  // may share a moment.
  double lastTime = -1;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), header.size()) << "every row has every column";
    const double t = num(row, "simSeconds");
    EXPECT_GE(t, lastTime) << "rows run forward in time";
    lastTime = t;
    landsSeen.insert(static_cast<int>(num(row, "land")));
    EXPECT_GE(num(row, "coins"), 0) << "at " << t << " s";
    EXPECT_GE(num(row, "gems"), 0) << "at " << t << " s";
    const double minute = std::round(t / 60);
    // Counts only rows that fall on a whole minute. 180 s rounds to minute 3 with nothing left
    // over and counts; 200 s also rounds to 3 but is 20 s off. The closing 330 s rounds to 6,
    // which is 30 s off, and the bound on minute also keeps the index inside the six slots.
    if (std::abs(t - minute * 60) < 1e-6 && minute < 6) ++minuteRows[static_cast<size_t>(minute)];
    // The last cell holds any number of names joined by '|', and each is counted. An empty cell
    // adds none.
    std::stringstream names(row.back());
    std::string name;
    while (std::getline(names, name, '|')) ++milestones[name];
  }
  for (size_t m = 0; m < 6; ++m) EXPECT_EQ(minuteRows[m], 1) << "one row at minute " << m;
  EXPECT_NEAR(lastTime, 330, 1e-6) << "the closing row is at the end of the run";

  std::ifstream reportIn(report);
  const auto r = nlohmann::json::parse(reportIn);
  const auto& last = rows.back();
  EXPECT_EQ(num(last, "level"), r["profile"]["level"].get<double>());
  EXPECT_EQ(num(last, "exp"), r["profile"]["exp"].get<double>());
  EXPECT_FLOAT_EQ(static_cast<float>(num(last, "coins")), r["profile"]["coin"].get<float>());
  EXPECT_EQ(num(last, "gems"), r["profile"]["gem"].get<double>());
  EXPECT_DOUBLE_EQ(num(last, "coinsEarned"), r["counters"]["coinsEarned"].get<double>());
  EXPECT_DOUBLE_EQ(num(last, "coinsSpent"), r["counters"]["coinsSpent"].get<double>());
  EXPECT_EQ(num(last, "adsPaid"), r["counters"]["adsPaid"].get<double>());
  // The income by source closes the books: every coin the player holds came
  // from one of them, and mine sales are the counter's, the black market's,
  // the workers' and the portal's.
  double income = 0;
  for (const zv::IncomeSource& source : zv::kIncomeSources) {
    const std::string name(source.name);
    EXPECT_DOUBLE_EQ(num(last, name.c_str()), r["counters"][name].get<double>()) << name;
    income += num(last, name.c_str());
  }
  EXPECT_GT(num(last, "counterCoinsEarned"), 0);
  EXPECT_NEAR(num(last, "counterCoinsEarned") + num(last, "blackMarketCoinsEarned") + num(last, "workerCoinsEarned") +
                  num(last, "tunnelCoinsEarned"),
              num(last, "coinsEarned"), 1e-6);
  // What was earned less what was spent must be what is held, within one percent of the income
  // plus one coin: 51 coins on an income of 5000.
  EXPECT_NEAR(income - num(last, "coinsSpent"), num(last, "coins"), 0.01 * income + 1);
  for (const auto& land : r["lands"]) {
    // The report lists lands by index, while the timeline has the index inside the column name, as
    // in land0Depth.
    const std::string idx = std::to_string(land["landIdx"].get<int>());
    EXPECT_EQ(num(last, ("land" + idx + "Depth").c_str()), land["depth"].get<double>()) << "land " << idx;
    EXPECT_EQ(num(last, ("land" + idx + "Workers").c_str()), land["workersHired"].get<double>()) << "land " << idx;
    EXPECT_EQ(num(last, ("land" + idx + "Monument").c_str()), land["monumentRemain"].get<double>()) << "land " << idx;
  }
  // Every level-up the game posted is a milestone row, and five minutes of
  // digging reach at least one.
  const int levelUps = r["counters"]["events"].value("OnLevelup", 0);
  EXPECT_GT(levelUps, 0);
  EXPECT_EQ(milestones["levelUp"], levelUps);
  // landsSeen is a set, so going back to a land does not raise the expected count.
  EXPECT_EQ(milestones["landOpened"], static_cast<int>(landsSeen.size())) << "once for every land the player was in";
}

TEST(Timeline, AnUnwritableTimelineStopsTheRun) {
  zv::test::TempDir dir;
  // The parent directories do not exist, so the timeline file cannot be opened. The exit code is 1
  // here, while a refused tuning file gives 2 in TuningScenarioTest.cpp.
  EXPECT_EQ(RunZorvalune({"--headless", "--fast", "--frames", "10", "--data-dir", (dir / "data").string(), "--timeline",
                          (dir / "no" / "such" / "dir" / "t.csv").string()}),
            1);
}
